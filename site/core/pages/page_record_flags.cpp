/*
 * Answers yes/no questions and decodes small numbers from the row a cursor stands on. Some answers
 * also depend on the project settings or the page settings store, so the same row can read
 * differently in another project.
 */
#include "site/core/pages/page_record_flags.h"

#include "foundation/core/text/numbers/number_text.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

namespace {

constexpr int kDefaultPageLevel = 55;  // monthly, priority 0.5

}  // namespace

bool IsPageInMenu(Dataset& page) { return !IsPageHiddenInMenu(page); }

bool IsPageHiddenInMenu(Dataset& page) {
  const Field field = page.FieldByName("W_NOTINMENU");
  return !field.IsNull() && field.AsBoolean();
}

bool IsPageLeftOutOfMenus(Dataset& page) { return IsPageHiddenInMenu(page) || IsPageUnwritten(page); }

bool IsPageUnwritten(Dataset& page) {
  const TWebIni* settings = WebIni();
  // Without loaded settings a page counts as written.
  if (settings == nullptr || settings->MYSQL_ENABLED) return false;
  const auto type = page.FindField("W_PAGETYPE");
  return type && IsListerPageType(type->AsInteger());
}

bool IsPageArchived(Dataset& page) { return OptionalTrue(page, "W_ARCHIVE"); }

bool IsPageProtected(Dataset& page) {
  if (!OptionalTrue(page, "W_PROTECT")) return false;
  // Only a protected shop gets as far as the settings store; an unset value reads as "false" and
  // keeps it protected.
  if (page.FieldByName("W_PAGETYPE").AsInteger() != page_type::kShop) return true;
  const int id = page.FieldByName("W_ID").AsInteger();
  return !ParseBoolExpr(pageSettingsStore().ReadPageSetting(id, "PROTECT_ONLY_CHECKOUT", "false"));
}

void countPriority(Dataset& page, int& priority, int& frequency) {
  int level = kDefaultPageLevel;
  if (const auto field = page.FindField("W_PAGELEVEL"); field && !field->IsNull()) level = field->AsInteger();
  if (level < 10) level = kDefaultPageLevel;
  // Tens hold the frequency, ones the priority: 55 gives 5 and 5. Priority 10 needs a second digit
  // and carries into the tens, so 60 is frequency 5, priority 10.
  if (level % 10 != 0) {
    frequency = level / 10;
    priority = level % 10;
  } else {
    priority = 10;
    frequency = (level - 10) / 10;
  }
}

int GetPageMobileState(Dataset& page, bool force) {
  const TWebIni* settings = WebIni();
  if (settings != nullptr && settings->TEMPLATE_RESPONSIVE && !force) return 0;
  const auto field = page.FindField("W_MOBILEON");
  if (!field || field->IsNull()) return 0;
  return field->AsBoolean() ? 1 : 2;
}

}  // namespace vlm
