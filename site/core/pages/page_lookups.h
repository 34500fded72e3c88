// Look-ups of pages by id, link or file name, on the data module's look-up
// cursor (tabWeb_clone), so the current page never moves. Every look-up
// leaves the look-up cursor's filter off.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class Dataset;
class Tdm;

// The W_ID of a sub-record's main record: blog and photoblog entries step
// back over their run of entries to their blog; the parts of shops, catalogs,
// forms, newsletters and photoblogs lie at a fixed distance before their
// main record. Other types, and entries that are not in the table, give Id.
int GetMainPageId(Tdm& module, int pageType, int id);
// The same through Lookup, a cursor of the page table it may move.
int GetMainPageId(Dataset& lookup, int pageType, int id);

// One line per page that can be linked to ("id|menu/name [../folder/link]",
// CRLF), in W_INDEX order; sub-records, the intro page, footers, menu
// splitters, the search and the error page are left out. Texts as stored.
std::string ListPages(Tdm& module);
// The same lines for every record protected by that login (ICON), of any type.
std::string ListPagesByLoginId(Tdm& module, int loginId);
// A login page's start page (LOGINID) until one is chosen: the first page it protects.
inline constexpr const char* kFirstProtectedPage = "-1";

// The relative address of a page: its folder and file name (or, with
// ScriptFlag, its script folder and script), "../" in front with PrefixFlag.
// A blog entry gives its blog's script with "?" and the entry's W_MENUNAME.
// With HIDEINDEXURL an index page is addressed by its folder. "" for an
// unknown id.
std::string GetPageUrlById(Tdm& module, bool prefixFlag, bool scriptFlag, int id);
// The same through Lookup, a cursor of the page table it may move.
std::string GetPageUrlById(Dataset& lookup, bool prefixFlag, bool scriptFlag, int id);

// The page a link points to: a file named by a number is that W_ID; else the
// file in the link's folder ("documents" when none). 0 when none.
int FindPageIdByLink(Tdm& module, std::string_view link);
// The record whose W_SPECIALPAGEID and W_MENUIMAGE match (ASCII case
// ignored): tried with the name, without its extension, and then with "_"
// read as blanks. The folder "web" stands for the root; "i.html" gives 0.
int FindPageIdByFile(Tdm& module, std::string_view fileName, std::string_view folder);
// A reference that reads as a number is the W_ID; else FindPageIdByFile.
int ResolvePageId(Tdm& module, std::string_view reference, std::string_view folder);

}  // namespace vlm
