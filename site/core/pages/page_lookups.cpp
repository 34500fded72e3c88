/*
 * Finds pages by id, link or file name and turns them into addresses or list lines. The Tdm
 * overloads hand over the shared cursor tabWeb_clone; the real work moves a cursor to a row and
 * reads the fields there. LocateId and the two lists first switch a leftover filter off, since it
 * would hide rows, while FirstMatch filters for a single search. Callers must not count on the
 * cursor's position afterwards.
 */
#include "site/core/pages/page_lookups.h"

#include <climits>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// The filter goes off before the table is tested for being open, so it is off on failure too. A
// closed table and an unknown id both give false.
bool LocateId(Dataset& lookup, int id) {
  lookup.SetFiltered(false);
  return lookup.Active() && LocatePage(lookup, id);
}

bool IsListedType(int type) {
  using namespace page_type;
  if (IsSubRecordType(type)) return false;
  return type != kIntro && type != kFooter && type != kMenuSplitter && type != kSearch && type != kErrorPage;
}

std::string PageLine(Dataset& cursor) {
  return std::to_string(PageIdOf(cursor)) + "|" + cursor.FieldByName("W_CATEGORY").AsString() + "/" +
         cursor.FieldByName("W_MENUNAME").AsString() + " [../" + GetPageScriptFolder(cursor, true) +
         GetPageLinkFileName(cursor, &cursor) + "]\r\n";
}

// An index page is addressed by its folder when the project asks for it.
std::string HideIndexFile(std::string url, const TWebIni& settings) {
  // Without the "../" prefix a root index page is the bare file name; cutting it would leave an
  // empty address, so COMPANYURL stands in when set.
  if (url == "index.html" || url == "index.php") return settings.COMPANYURL.empty() ? url : settings.COMPANYURL;
  // "../shop/index.html" becomes "../shop/": the cut keeps the slash.
  for (std::string_view index : {"/index.html", "/index.php"})
    if (const size_t at = url.find(index); at != std::string::npos) return url.substr(0, at + 1);
  return url;
}

int FirstMatch(Dataset& lookup, const std::string& fileName, const std::string& folder) {
  const RowPredicate sameName = FieldEquals("W_SPECIALPAGEID", Value(fileName), true);
  const RowPredicate sameFolder = FieldEquals("W_MENUIMAGE", Value(folder), true);
  FilterScope filter =
      lookup.ScopedFilter([&](const RecordView& record) { return sameName(record) && sameFolder(record); });
  return lookup.IsEmpty() ? 0 : PageIdOf(lookup);
}

}  // namespace

int GetMainPageId(Tdm& module, int pageType, int id) { return GetMainPageId(module.tabWeb_clone, pageType, id); }

int GetMainPageId(Dataset& lookup, int pageType, int id) {
  if (IsBlogEntryType(pageType)) {
    if (!LocateId(lookup, id)) return id;
    StepBackToBlog(lookup);
    return PageIdOf(lookup);
  }
  // Type 183 has distance 5, so id 105 gives 100; a type with distance 0 gives its own id back.
  // The table is not consulted.
  return id - MainRecordDistance(pageType);
}

std::string ListPages(Tdm& module) {
  Dataset& lookup = module.tabWeb_clone;
  std::string lines;
  if (!lookup.Active()) return lines;
  lookup.SetFiltered(false);
  for (lookup.First(); !lookup.Eof(); lookup.Next())
    if (IsListedType(PageTypeOf(lookup))) lines += PageLine(lookup);
  return lines;
}

std::string ListPagesByLoginId(Tdm& module, int loginId) {
  Dataset& lookup = module.tabWeb_clone;
  std::string lines;
  if (!lookup.Active() || !lookup.HasField("ICON")) return lines;
  lookup.SetFiltered(false);
  for (lookup.First(); !lookup.Eof(); lookup.Next()) {
    const Field icon = lookup.FieldByName("ICON");
    // A null ICON matches no login, not even id 0.
    if (!icon.IsNull() && icon.AsInteger() == loginId) lines += PageLine(lookup);
  }
  return lines;
}

std::string GetPageUrlById(Tdm& module, bool prefixFlag, bool scriptFlag, int id) {
  return GetPageUrlById(module.tabWeb_clone, prefixFlag, scriptFlag, id);
}

std::string GetPageUrlById(Dataset& lookup, bool prefixFlag, bool scriptFlag, int id) {
  if (!LocateId(lookup, id)) return {};
  std::string folder, file, query;
  if (IsBlogEntryType(PageTypeOf(lookup))) {
    // Taken before the cursor steps back: afterwards the same column would hold the blog's own
    // menu name.
    query = lookup.FieldByName("W_MENUNAME").AsString();
    StepBackToBlog(lookup);
    file = BlogScriptFileName(ReadPageNameRecord(lookup), ProjectNamingSettings());
    if (file.empty()) return {};
    folder = GetPageScriptFolder(lookup, true);
  } else {
    folder = scriptFlag ? GetPageScriptFolder(lookup, true) : GetPageFolder(lookup, true);
    file = GetPageFileName(lookup, &lookup, scriptFlag);
  }
  std::string url = (prefixFlag ? "../" : "") + folder + file;
  // Index hiding comes before the query is added, since its cut would drop everything behind the
  // file name.
  if (const TWebIni* settings = WebIni(); settings != nullptr && settings->HIDEINDEXURL)
    url = HideIndexFile(std::move(url), *settings);
  if (!query.empty()) url += "?" + query;
  return url;
}

int FindPageIdByLink(Tdm& module, std::string_view link) {
  const PageLinkParts parts = SplitPageLink(link, true);
  // 0 marks "not a number", so "12.html" gives 12 at once, without a check that the page exists,
  // while "0.html" goes on to the file search.
  if (const int id = ParseInt(RemoveFileExt(parts.fileName), 0); id != 0) return id;
  if (parts.fileName.empty()) return 0;
  return FindPageIdByFile(module, parts.fileName, parts.folderName.empty() ? "documents" : parts.folderName);
}

int FindPageIdByFile(Tdm& module, std::string_view fileName, std::string_view folder) {
  Dataset& lookup = module.tabWeb_clone;
  if (fileName.empty() || SameTextAscii(fileName, "i.html") || !lookup.Active()) return 0;
  const std::string folderValue = SameTextAscii(folder, "web") ? "--root--" : std::string(folder);
  const std::string name(fileName);
  const std::string bare = RemoveFileExt(name);
  // "My_Page.html" is tried as itself, as "My_Page" and as "My Page"; the first hit wins, so an
  // exact name goes before a looser one.
  for (const std::string& candidate : {name, bare, ReplaceAll(bare, "_", " ")})
    if (const int id = FirstMatch(lookup, candidate, folderValue)) return id;
  return 0;
}

int ResolvePageId(Tdm& module, std::string_view reference, std::string_view folder) {
  // INT_MIN marks failure here, so that "0" still counts as an id.
  if (const int id = ParseInt(reference, INT_MIN); id != INT_MIN) return id;
  return FindPageIdByFile(module, reference, folder);
}

}  // namespace vlm
