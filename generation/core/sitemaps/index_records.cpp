#include "generation/core/sitemaps/index_records.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/html_charset.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

std::string Text(Dataset& pages, std::string_view column) {
  auto field = pages.FindField(column);
  return field ? field->AsString() : std::string();
}

// A boolean column: Missing when the column does not exist, NullValue when null.
bool Flag(Dataset& pages, std::string_view column, bool missing, bool nullValue) {
  auto field = pages.FindField(column);
  if (!field) return missing;
  return field->IsNull() ? nullValue : field->AsBoolean();
}

bool IsIndexedType(int type) {
  return type != page_type::kIntro && type != page_type::kFooter && type != page_type::kMenuSplitter &&
         !IsDetailPageType(type);
}

bool UsesDatabaseType(int type) {
  switch (type) {
    case 20: case 136: case 137: case 138: case 143: case 144: case 147: case 181: case 190:
      return true;
    default:
      return false;
  }
}

std::string ExternalLink(const std::string& address) {
  std::string link = ReplaceAll(ReplaceAll(address, "&amp;", "&"), "&", "&amp;");
  const bool hostLike = std::count(link.begin(), link.end(), '.') > 1;
  if (PosText("http", link) == 0 && hostLike && !link.starts_with("../")) link = "http://" + link;
  return link;
}

std::string PageLink(Dataset& pages) {
  const std::string folder = GetPageScriptFolder(pages, true);
  return (folder.empty() ? "" : "../" + folder) + GetPageLinkFileName(pages, &pages);
}

int PriorityIndex(Dataset& pages) {
  auto field = pages.FindField("W_PAGELEVEL");
  int level = field && !field->IsNull() ? field->AsInteger() : 55;
  if (level < 10) level = 55;
  const int digit = level % 10;
  return digit == 0 ? 9 : digit - 1;
}

// The values of the record the cursor stands on.
IndexRecord ReadRecord(Dataset& pages, const TWebIni& settings) {
  IndexRecord r;
  r.id = PageIdOf(pages);
  r.pageType = PageTypeOf(pages);
  r.menuName = IndexText(Text(pages, "W_MENUNAME"));
  r.category = IndexText(Text(pages, "W_CATEGORY"));
  r.language = Text(pages, "W_LANGUAGE");
  r.menuLevel = pages.FieldByName("W_MENULEVEL").AsInteger();
  r.specialPageId = IndexText(Text(pages, "W_SPECIALPAGEID"));
  const std::string external = Text(pages, "W_EXTERNLINK");
  r.external = !external.empty();
  r.link = IndexText(r.external ? ExternalLink(external) : PageLink(pages));
  r.hiddenInMenu = IsPageHiddenInMenu(pages);
  r.isProtected = Flag(pages, "W_PROTECT", false, false);
  r.hiddenInSitemap = Flag(pages, "W_HIDEINSITEMAP", r.hiddenInMenu, r.hiddenInMenu);
  r.hiddenInSearch = Flag(pages, "W_HIDEINSEARCH", r.hiddenInMenu, r.hiddenInSitemap || r.isProtected);
  PageSettingsStore& store = pageSettingsStore();
  if (r.pageType == page_type::kLogin)
    r.loginSection = IndexText(store.ReadPageSetting(r.id, "LOGINSECTION", std::to_string(r.id)));
  if (r.pageType == page_type::kShop && r.isProtected &&
      ParseBoolExpr(store.ReadPageSetting(r.id, "PROTECT_ONLY_CHECKOUT", "false")))
    r.checkoutProtection = "PP";
  r.robots = Text(pages, "W_ROBOTSMETA");
  r.charset = settings.UNICODE2 ? "UTF-8" : GetHtmlCharset(GetPageCharset(pages));
  if (!settings.UNICODE2) r.codePage = CharsetToCodePage(GetPageCharset(pages));
  auto icon = pages.FindField("ICON");
  r.icon = icon && !icon->IsNull() ? icon->AsInteger() : 0;
  r.loginPage = r.icon > 0 ? r.icon : 0;
  r.usesDatabase = UsesDatabaseType(r.pageType) && settings.MYSQL_ENABLED;
  if (r.pageType == page_type::kOnlineEditable)
    r.userDependent = ParseBoolExpr(store.ReadPageSetting(r.id, "USER_DEP", "false"));
  r.editableOnline = settings.IsEditablePage(r.id);
  auto mobile = pages.FindField("W_MOBILEON");
  r.mobile = !mobile || mobile->IsNull() ? 0 : (mobile->AsBoolean() ? 1 : 2);
  r.priorityIndex = PriorityIndex(pages);
  r.frame = Text(pages, "W_FRAME");
  r.menuHtml = Text(pages, "W_MENUHTML");
  return r;
}

}  // namespace

std::string IndexText(const std::string& text) { return ReplaceAll(ReplaceAll(text, "|", "&#124;"), "*/", "*&#47;"); }

void WalkIndexRecords(Dataset& pages, const TWebIni& settings, const IndexWalk& walk) {
  pages.SetFiltered(false);
  pages.First();
  while (!pages.Eof() && pages.FieldByName("W_LANGUAGE").AsString().empty()) pages.Next();
  if (pages.Eof()) return;
  IndexLanguage language{pages.FieldByName("W_LANGUAGE").AsString(), PageIdOf(pages)};
  int languageIndex = 1;
  std::string lastCategory, lastCategoryLanguage;
  bool anyCategory = false;
  int categoryFirstId = 0, menuEntryId = 0;
  std::string menuEntryName;
  while (!pages.Eof()) {
    const int type = PageTypeOf(pages);
    if (IsIndexedType(type) && !IsPageArchived(pages)) {
      IndexRecord record = ReadRecord(pages, settings);
      record.interfaceLanguage = settings.GetInterfaceLanguageCode(languageIndex);
      const std::string rawCategory = pages.FieldByName("W_CATEGORY").AsString();
      if (!anyCategory || rawCategory != lastCategory || record.language != lastCategoryLanguage) {
        anyCategory = true;
        lastCategory = rawCategory;
        lastCategoryLanguage = record.language;
        categoryFirstId = record.id;
        record.startsCategory = true;
      }
      if (record.menuLevel == 0 || (record.menuLevel == 1 && settings.USESUBSUBINMENU)) {
        menuEntryId = record.id;
        menuEntryName = record.menuName;
      }
      record.categoryFirstId = categoryFirstId;
      record.menuEntryId = menuEntryId;
      record.menuEntryName = menuEntryName;
      walk.onRecord(record);
    }
    pages.Next();
    const std::string next = pages.Eof() ? std::string() : pages.FieldByName("W_LANGUAGE").AsString();
    if (pages.Eof() || next != language.name) {
      if (walk.onLanguageEnd) walk.onLanguageEnd(language);
      if (pages.Eof()) break;
      language = {next, PageIdOf(pages)};
      ++languageIndex;
    }
  }
}

}  // namespace vlm
