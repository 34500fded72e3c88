/*
 * Walks the page table once in record order and hands the caller a filled IndexRecord for each
 * page that belongs in the index. WalkIndexRecords follows languages, categories and menu entries
 * from record to record, while ReadRecord turns the current row into values through the column
 * numbers and lists held in WalkContext. One IndexRecord serves the whole walk, so a reference
 * kept by a callback shows the next record's values later. The callbacks must leave the cursor
 * where it is, since the walk steps on from there.
 */
#include "generation/core/sitemaps/index_records.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "foundation/core/text/lists/field_lookup.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/html_charset.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/dataset_error.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/column_numbers.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

bool IsIndexedType(int type) {
  return type != page_type::kIntro && type != page_type::kFooter && type != page_type::kMenuSplitter &&
         !IsDetailPageType(type);
}

bool UsesDatabaseType(int type) { return IsScriptPageType(type); }

std::string ExternalLink(const std::string& address) {
  // Escaped ampersands are undone first, so an address that is already escaped is not escaped
  // twice.
  std::string link = ReplaceAll(ReplaceAll(address, "&amp;", "&"), "&", "&amp;");
  const bool hostLike = std::count(link.begin(), link.end(), '.') > 1;
  if (PosText("http", link) == 0 && hostLike && !link.starts_with("../")) link = "http://" + link;
  return link;
}

// The text as the index writes it, in place; most texts need no change.
void MakeIndexText(std::string& text) {
  if (text.find('|') != std::string::npos || text.find("*/") != std::string::npos) text = IndexText(text);
}

// The columns a walk reads, looked up by name once per walk: the walk reads
// about twenty of them for each of a site's records at every build.
class IndexColumns {
 public:
  explicit IndexColumns(Dataset& pages) : pages_(pages) {}

  // A column every page table has: a missing one throws, as FieldByName.
  FieldValue Required(int column, std::string_view name) {
    // A negative number marks a column the table lacks. Optional treats the same case as no value
    // instead of an error.
    if (column < 0) throw DatasetError("Field '" + std::string(name) + "' not found");
    return Field(pages_, column).Read();
  }
  std::optional<FieldValue> Optional(int column) {
    if (column < 0) return std::nullopt;
    return Field(pages_, column).Read();
  }
  // A value's text into Out, whose room is reused.
  static void Text(const FieldValue& value, std::string& out) {
    if (const std::string* text = value.AsValue().AsTextPtr())
      out.assign(*text);
    else
      out = value.AsString();
  }
  // Text of an optional column; "" when missing.
  void Text(int column, std::string& out) {
    if (const auto value = Optional(column))
      Text(*value, out);
    else
      out.clear();
  }
  // A Boolean column: Missing when the column does not exist, NullValue when null.
  bool Flag(int column, bool missing, bool nullValue) {
    const auto value = Optional(column);
    if (!value) return missing;
    return value->IsNull() ? nullValue : value->AsBoolean();
  }

  int Index(std::string_view name) const { return ColumnNumber(pages_, name); }

  // Declared before the column numbers, because members are initialised in this order and Index
  // reads pages_.
  Dataset& pages_;
  const int id = Index("W_ID"), type = Index("W_PAGETYPE"), language = Index("W_LANGUAGE"),
            category = Index("W_CATEGORY"), menuName = Index("W_MENUNAME"), menuLevel = Index("W_MENULEVEL"),
            specialPageId = Index("W_SPECIALPAGEID"), externLink = Index("W_EXTERNLINK"),
            notInMenu = Index("W_NOTINMENU"), archive = Index("W_ARCHIVE"), protect = Index("W_PROTECT"),
            hideInSitemap = Index("W_HIDEINSITEMAP"), hideInSearch = Index("W_HIDEINSEARCH"),
            robots = Index("W_ROBOTSMETA"), icon = Index("ICON"), mobileOn = Index("W_MOBILEON"),
            pageLevel = Index("W_PAGELEVEL"), frame = Index("W_FRAME"), menuHtml = Index("W_MENUHTML"),
            menuImage = Index("W_MENUIMAGE");
};

// What a walk works out once instead of for every record.
struct WalkContext {
  WalkContext(Dataset& pages, const TWebIni& settings)
      : columns(pages), settings(settings), editable(EditablePages(settings)), naming(ProjectNamingSettings()) {
    // The naming rules read the open project's list, as ProjectNamingSettings does.
    if (const TWebIni* project = WebIni())
      naming.isEditablePage = [ids = std::make_shared<const FieldLookup>(EditablePages(*project))](int id) {
        return ids->Contains(std::to_string(id));
      };
  }

  // The list TWebIni::IsEditablePage searches.
  static FieldLookup EditablePages(const TWebIni& settings) { return FieldLookup("|" + settings.EDITABLEPAGES); }

  const std::string& InterfaceLanguage(int languageIndex) {
    // The code is asked for only when an index is new. The returned reference stays valid as the
    // map grows, since an unordered_map does not move its elements.
    auto [at, added] = interfaceLanguages.try_emplace(languageIndex);
    if (added) at->second = settings.GetInterfaceLanguageCode(languageIndex);
    return at->second;
  }

  IndexColumns columns;
  const TWebIni& settings;
  FieldLookup editable;
  PageNamingSettings naming;
  std::unordered_map<int, std::string> interfaceLanguages;
  std::string external, folder;  // room reused from record to record
};

// The file part of the link to the record the cursor stands on.
void ReadPageLink(Dataset& pages, WalkContext& walk, const IndexRecord& r, std::string& link) {
  IndexColumns& c = walk.columns;
  IndexColumns::Text(c.Required(c.menuImage, "W_MENUIMAGE"), walk.folder);
  const std::string folder = ScriptFolderOf(r.pageType, walk.folder);
  link.clear();
  // A page with a script folder is linked as "../" plus that folder; without one the link is the
  // file name alone.
  if (!folder.empty()) {
    link += "../";
    link += folder;
  }
  if (IsBlogEntryType(r.pageType)) {
    // The entry links to its blog, found by stepping back over the entries.
    link += GetPageLinkFileName(pages, &pages);
    return;
  }
  PageNameRecord name;
  name.id = r.id;
  name.type = r.pageType;
  // The table may lack this column and W_PROTECT; the name record then keeps its defaults.
  if (c.specialPageId >= 0) name.fileName = Trim(c.Required(c.specialPageId, "W_SPECIALPAGEID").AsString());
  if (c.protect >= 0) name.isProtected = c.Required(c.protect, "W_PROTECT").AsBoolean();
  link += PageLinkFileName(name, walk.naming);
}

int PriorityIndex(IndexColumns& c) {
  const auto field = c.Optional(c.pageLevel);
  // A missing or null level, or one below 10, counts as 55. The last digit then gives an index
  // from 0 to 9: 55 gives 4, 21 gives 0 and 10 gives 9.
  int level = field && !field->IsNull() ? field->AsInteger() : 55;
  if (level < 10) level = 55;
  const int digit = level % 10;
  return digit == 0 ? 9 : digit - 1;
}

// The values of the record the cursor stands on, into R (its texts' room is
// reused); RawCategory gets W_CATEGORY as stored.
void ReadRecord(Dataset& pages, WalkContext& walk, IndexRecord& r, std::string& rawCategory) {
  IndexColumns& c = walk.columns;
  const TWebIni& settings = walk.settings;
  r.id = c.Required(c.id, "W_ID").AsInteger();
  r.pageType = c.Required(c.type, "W_PAGETYPE").AsInteger();
  c.Text(c.menuName, r.menuName);
  MakeIndexText(r.menuName);
  // Kept as stored because WalkIndexRecords compares it to find where a category starts; only the
  // copy in the record is rewritten for the index.
  c.Text(c.category, rawCategory);
  r.category = rawCategory;
  MakeIndexText(r.category);
  c.Text(c.language, r.language);
  r.menuLevel = c.Required(c.menuLevel, "W_MENULEVEL").AsInteger();
  c.Text(c.specialPageId, r.specialPageId);
  MakeIndexText(r.specialPageId);
  c.Text(c.externLink, walk.external);
  r.external = !walk.external.empty();
  // ReadPageLink needs the id and page type set above. The fields below are read from the same
  // record, so building the link has to leave the cursor on it.
  if (r.external)
    r.link = ExternalLink(walk.external);
  else
    ReadPageLink(pages, walk, r, r.link);
  MakeIndexText(r.link);
  const FieldValue notInMenu = c.Required(c.notInMenu, "W_NOTINMENU");
  r.hiddenInMenu = !notInMenu.IsNull() && notInMenu.AsBoolean();
  r.isProtected = c.Flag(c.protect, false, false);
  // The order of these flags matters, as each falls back on earlier ones. A missing or null
  // W_HIDEINSITEMAP follows the menu flag; a missing W_HIDEINSEARCH does too, but a null one hides
  // the page if it is hidden in the sitemap or protected.
  r.hiddenInSitemap = c.Flag(c.hideInSitemap, r.hiddenInMenu, r.hiddenInMenu);
  r.hiddenInSearch = c.Flag(c.hideInSearch, r.hiddenInMenu, r.hiddenInSitemap || r.isProtected);
  if (IsListerPageType(r.pageType) && !settings.MYSQL_ENABLED)
    r.hiddenInMenu = r.hiddenInSitemap = r.hiddenInSearch = true;  // the build writes no script for it
  PageSettingsStore& store = pageSettingsStore();
  // The record is reused, so a text set for some page types only is emptied first; otherwise a
  // page would show the value of the one before. A login page without a stored section gets its
  // own id.
  r.loginSection.clear();
  if (r.pageType == page_type::kLogin)
    r.loginSection = IndexText(store.ReadPageSetting(r.id, "LOGINSECTION", std::to_string(r.id)));
  r.checkoutProtection.clear();
  if (r.pageType == page_type::kShop && r.isProtected &&
      ParseBoolExpr(store.ReadPageSetting(r.id, "PROTECT_ONLY_CHECKOUT", "false")))
    r.checkoutProtection = "PP";
  c.Text(c.robots, r.robots);
  if (settings.UNICODE2) {
    r.charset = "UTF-8";
    r.codePage = 0;
  } else {
    const int charset = GetPageCharset(pages);
    r.charset = GetHtmlCharset(charset);
    r.codePage = CharsetToCodePage(charset);
  }
  const auto icon = c.Optional(c.icon);
  r.icon = icon && !icon->IsNull() ? icon->AsInteger() : 0;
  // Only a positive icon number is taken as the login page; zero and negative numbers give 0.
  r.loginPage = r.icon > 0 ? r.icon : 0;
  r.usesDatabase = UsesDatabaseType(r.pageType) && settings.MYSQL_ENABLED;
  r.userDependent =
      r.pageType == page_type::kOnlineEditable && ParseBoolExpr(store.ReadPageSetting(r.id, "USER_DEP", "false"));
  r.editableOnline = walk.editable.Contains(std::to_string(r.id));
  const auto mobile = c.Optional(c.mobileOn);
  // Three states: 0 when the column is missing or null, 1 when it is true and 2 when it is false.
  r.mobile = !mobile || mobile->IsNull() ? 0 : (mobile->AsBoolean() ? 1 : 2);
  r.priorityIndex = PriorityIndex(c);
  c.Text(c.frame, r.frame);
  c.Text(c.menuHtml, r.menuHtml);
}

}  // namespace

// The replacements contain neither of the two sequences, so text that has already been through
// here passes a second time unchanged.
std::string IndexText(const std::string& text) { return ReplaceAll(ReplaceAll(text, "|", "&#124;"), "*/", "*&#47;"); }

void WalkIndexRecords(Dataset& pages, const TWebIni& settings, const IndexWalk& walk) {
  // Without a filter the walk sees the whole table. Neither the filter nor the cursor's position
  // is restored at the end.
  pages.SetFiltered(false);
  pages.First();
  WalkContext context(pages, settings);
  IndexColumns& c = context.columns;
  auto languageOf = [&] { return c.Required(c.language, "W_LANGUAGE").AsString(); };
  while (!pages.Eof() && languageOf().empty()) pages.Next();
  // Leading records without a language are passed over; if there are no others, no callback is
  // called.
  if (pages.Eof()) return;
  IndexLanguage language{languageOf(), c.Required(c.id, "W_ID").AsInteger()};
  int languageIndex = 1;
  std::string lastCategory, lastCategoryLanguage, rawCategory;
  bool anyCategory = false;
  int categoryFirstId = 0, menuEntryId = 0;
  IndexRecord record;
  std::string next;
  while (!pages.Eof()) {
    const int type = c.Required(c.type, "W_PAGETYPE").AsInteger();
    // A record left out here still reaches the language check below, so the end of a language is
    // reported even when its last page is not indexed.
    if (IsIndexedType(type) && !c.Flag(c.archive, false, false)) {
      ReadRecord(pages, context, record, rawCategory);
      record.interfaceLanguage = context.InterfaceLanguage(languageIndex);
      record.startsCategory = false;
      // The language is compared too, so a category of the same name starts anew in the next
      // language. The flag lets the first indexed record start a category even if its texts equal
      // the empty start values.
      if (!anyCategory || rawCategory != lastCategory || record.language != lastCategoryLanguage) {
        anyCategory = true;
        lastCategory = rawCategory;
        lastCategoryLanguage = record.language;
        categoryFirstId = record.id;
        record.startsCategory = true;
      }
      // Deeper records keep the entry above them: ids 5, 6 and 7 with levels 0, 2 and 2 all get
      // menu entry 5. The entry's name lives on in the reused record, so ReadRecord must not clear
      // it.
      if (record.menuLevel == 0 || (record.menuLevel == 1 && settings.USESUBSUBINMENU)) {
        menuEntryId = record.id;
        record.menuEntryName = record.menuName;
      }
      record.categoryFirstId = categoryFirstId;
      record.menuEntryId = menuEntryId;
      walk.onRecord(record);
    }
    pages.Next();
    // Read only while a record is left; at the end of the table the check below closes the last
    // language without it.
    if (!pages.Eof()) next = languageOf();
    if (pages.Eof() || next != language.name) {
      if (walk.onLanguageEnd) walk.onLanguageEnd(language);
      if (pages.Eof()) break;
      // The cursor already stands on the first record of the new language, whose id is stored with
      // the name. Languages are counted by change, so one that returns after another gets a new
      // index.
      language = {next, c.Required(c.id, "W_ID").AsInteger()};
      ++languageIndex;
    }
  }
}

}  // namespace vlm
