// The rules of the Page Settings ribbon page that need no window: which page
// types fix their file name or folder, what the sitemap boxes store, which
// keys the file-name box takes, which boxes a page type enables, and which
// record the page tree's pop-up acts on.
#pragma once
#include <optional>

namespace vlm {

struct PageTreeNode;

// Page types whose file name, or folder, the user cannot change.
bool HasFixedFileName(int pageType);
bool HasFixedFolder(int pageType);
// Types that show the ADMIN mode action.
bool IsAdminModeType(int pageType);
// Types whose protection the page protection dialog stores as settings.
bool IsSettingsProtectedType(int pageType);

// The sitemap change frequencies ("always" ... "never") and priorities (1 to 10).
inline constexpr int kFrequencyChoices = 7;
inline constexpr int kPriorityChoices = 10;
// W_PAGELEVEL of a frequency position (0 to 6) and a priority position (0 to
// 9): 10 x (frequency + 1) + (priority + 1); out-of-range positions are clamped.
int PageLevelOf(int frequencyPosition, int priorityPosition);

// A key typed into the file-name box: control characters, "-", ".", digits,
// "_" and "a" to "z" pass; "A" to "Z" become lower case; nothing else does.
std::optional<char> FilterFileNameKey(char key);

// The boxes of the page settings page that a page type enables.
struct PageSettingsBoxes {
  bool fileName = true;
  bool folder = true;
  bool metaBoxes = true;  // advanced settings, description, keywords, sitemap, background, robots
  bool adminMode = false;
};
PageSettingsBoxes BoxesForPageType(int pageType);

// The record the tree's pop-up acts on for a clicked node: the intro page for
// a language node, a menu's first page for a menu node, else the node's page.
// Nothing when the node names no record.
std::optional<int> TreePopupPageId(const PageTreeNode& node, int introPageId);

}  // namespace vlm
