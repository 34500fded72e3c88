// The internal-link picker's rules, without widgets: the nodes it adds to a
// copy of the page tree (hidden layers of the edited page, bookmarks, the
// admin links of online-editable pages), which nodes may be picked, and the
// link text a picked node gives as seen from the edited page.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWeb_Tree;
class Tdm;
struct PageTreeNode;

namespace picker_image {
inline constexpr int kBookmark = 1;
inline constexpr int kAdminLink = 2;
inline constexpr int kHiddenLayer = 3;
}  // namespace picker_image

struct LinkPickerState {
  int CurrentPageType = 0;
  std::string CurrentFolder;  // the edited page's folder: "" for the root, else "name/"
  int CurrentPageId = 0;
  bool MobileBookmarks = false;
  int SelectedPageId = 0;     // in: the page to preselect; out: the page linked to
  std::string HiddenDivName;  // the picked hidden layer
  std::string BookmarkName;   // in: the bookmark to preselect; out: the picked one
  bool PageLinkMode = false;
  bool FeedMode = false;
  std::string PreselectLanguage;  // used when no page is preselected
  std::string NodeCaption;
  std::string LanguageName;
  // "<W_ID>TRUE</W_ID>" entries from ListPageProtection; while it is set,
  // a page node may be picked only when its page is protected.
  std::string ProtectionList;
};

// Hidden layers ("id|name" lines) become children of the edited page's node,
// each name once; bookmarks ("pageId|escaped name" lines of the bookmark
// list) children of their page's node, names decoded for the page text;
// every online-editable page under a menu gets an "admin link" child.
void AddHiddenDivNodes(TWeb_Tree& tree, int currentPageId, const std::string& list);
void AddBookmarkNodes(TWeb_Tree& tree, const std::string& bookmarks);
void AddAdminLinkNodes(TWeb_Tree& tree);
// Selects the preselected page (and its bookmark child), else the language.
void PreselectLinkPickerNode(const LinkPickerState& state, TWeb_Tree& tree);

// "<W_ID>TRUE</W_ID>" or "...FALSE..." for every record of the page table,
// in table order, from W_PROTECT (FALSE when the table has no such column).
std::string ListPageProtection(const Dataset& pages);

// Whether the node may be picked in the picker's mode.
bool LinkPickerAllows(const LinkPickerState& state, const PageTreeNode& node);
// Takes the picked node's page, bookmark, layer and caption into the state.
void LinkPickerSelected(LinkPickerState& state, const PageTreeNode& node);

// The link of the picked node ("" for none), relative to the edited page's
// folder, or to "rnd/" for a randomizer block. PageId receives the page.
std::string GetSelectedLink(LinkPickerState& state, Tdm& module, const PageTreeNode* node, bool randomizer,
                            int& pageId);
// The picked link with its layer call or bookmark anchor: a bookmark of the
// edited page is "#name" alone.
std::string FinishPickedLink(const LinkPickerState& state, const std::string& link);

}  // namespace vlm
