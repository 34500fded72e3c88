/*
 * Reads menu-related values from the page record a cursor stands on, without moving the cursor.
 * The two Field helpers absorb missing columns, and most other readers are built on them.
 * W_MENUTITLE carries two values at once, which CategoryTitleOf and PageTitleOf take apart.
 */
#include "generation/core/menus/menu_record.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kCategoryTitleStart = "<category_title>";
constexpr const char* kCategoryTitleEnd = "</category_title>";

}  // namespace

std::string FieldTextOrEmpty(Dataset& pages, const char* column) {
  const auto field = pages.FindField(column);
  return field ? field->AsString() : std::string();
}

int FieldIntOrZero(Dataset& pages, const char* column) {
  const auto field = pages.FindField(column);
  // The null test comes before AsInteger, so a null and a missing column both give 0.
  return field && !field->IsNull() ? field->AsInteger() : 0;
}

int MenuLevelOf(Dataset& pages) { return FieldIntOrZero(pages, "W_MENULEVEL"); }

std::string CategoryTitleOf(Dataset& pages) {
  return ExtractBetweenCS(FieldTextOrEmpty(pages, "W_MENUTITLE"), kCategoryTitleStart, kCategoryTitleEnd, "", true);
}

std::string PageTitleOf(Dataset& pages) {
  const std::string title = FieldTextOrEmpty(pages, "W_MENUTITLE");
  // "<category_title>Tip</category_title>Home" gives "Home" here and "Tip" in CategoryTitleOf. A
  // title without the block is returned unchanged.
  const std::string block = ExtractBetweenWithMarkersCS(title, kCategoryTitleStart, kCategoryTitleEnd, true);
  return block.empty() ? title : ReplaceFirst(title, block, "");
}

int LoginPageOf(Dataset& pages) { return FieldIntOrZero(pages, "Icon"); }

int LoginPageIfProtected(Dataset& pages) {
  const auto field = pages.FindField("W_PROTECT");
  // Icon may hold a page id while protection is off, so W_PROTECT decides first.
  return field && !field->IsNull() && field->AsBoolean() ? LoginPageOf(pages) : 0;
}

bool PassesMenuItemTest(Dataset& pages, const TWebIni& settings, const std::string& language) {
  // Only level 1 depends on SUBSUBINMENU; levels 0 and 2 pass that part of the test. W_LANGUAGE is
  // read with FieldByName, as a column the table is expected to have.
  return !IsPageLeftOutOfMenus(pages) && SameTextAscii(pages.FieldByName("W_LANGUAGE").AsString(), language) &&
         (MenuLevelOf(pages) != 1 || settings.SUBSUBINMENU);
}

}  // namespace vlm
