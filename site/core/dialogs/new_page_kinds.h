// The page kinds the New Page dialog offers, the kind sets its rules test,
// and the layout presets each kind lists.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct PageKindItem {
  std::string caption;
  int code = 0;  // the page type; -1 for a separator
};

inline constexpr const char* kKindSeparator = "--------------------------------------------";

// Blank, HTML editor and (with MySQL) online-editable pages, the live pages,
// the wizard's page kinds (codes from 200), then "Saved (Blank) Page
// Layouts" and "Menu Splitter" as the last two items.
std::vector<PageKindItem> BuildPageKinds(bool mysqlEnabled, const std::string& wizardPageTypes);

// Kinds whose file name is fixed, whose folder is "documents", that need a
// MySQL host.
bool IsFileNameFixedKind(int code);
bool IsFolderFixedKind(int code);
bool IsHostNeedingKind(int code);

// The page name a kind's caption proposes: "(…)" parts removed twice, "Home"
// and "Biography" for captions holding them, "menu splitter" for 145.
std::string ProposedPageName(const std::string& caption, int code, bool savedLayoutsItem);

// The layout presets offered for a kind (file names with extension), sorted
// for kinds above 0. SavedLayouts lists the user's own blank layouts.
std::vector<std::string> LayoutsForKind(int code, bool savedLayouts);

// Tree icons a click may choose as the new page's place: menus, pages and
// login pages.
bool IsPlaceIcon(int icon);

}  // namespace vlm
