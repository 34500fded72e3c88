// TWeb_Tree: the page tree over the page table. Level 0 holds the intro page
// and the languages, level 1 a language's footer and menus, level 2 the pages
// of a menu, level 3 their subpages and level 4 third-level pages and
// sub-records. A page node's tag is its W_ID; language and menu nodes carry -1.
#pragma once
#include <string>
#include <vector>

#include "site/core/tree/page_tree.h"

namespace vlm {

class Dataset;
class TWeb_Module;

namespace tree_image {
inline constexpr int kLanguage = 4;
inline constexpr int kFooter = 5;
inline constexpr int kMenu = 6;
inline constexpr int kIntroInMenu = 7;
inline constexpr int kIntroHidden = 8;
inline constexpr int kMenuSplitter = 57;
inline constexpr int kArchivedSelected = 58;
inline constexpr int kEntry = 59;
// Sub-records and entries: images 21 to 24, 53, 54 and 59.
bool IsDetailImage(int image);
}  // namespace tree_image

// A page's node: its icon follows the type, the menu visibility and the
// protection; an archived page shows its own selected image.
struct PageNodeOptions {
  int pageType = 0;
  int pageId = 0;  // the node's tag
  bool archived = false;
  bool isProtected = false;
  bool inMenu = true;
  bool asFirstChild = false;  // before the parent's other children
};

class TWeb_Tree {
 public:
  // An interactive controller follows the view's selection (TreeChange).
  TWeb_Tree(PageTree& view, bool interactive);
  ~TWeb_Tree();
  TWeb_Tree(const TWeb_Tree&) = delete;
  TWeb_Tree& operator=(const TWeb_Tree&) = delete;

  PageTree& View() { return view_; }

  std::string LanguageKey;   // of the current record, as stored
  std::string LanguageKeyW;  // the same decoded

  // Rebuilds the tree from the page table, repairing it on the way.
  void LoadFromTable();
  // Copies the other tree's nodes and selects the matching node.
  void CopyFrom(const PageTree& other);
  // Writes each page node's absolute index into its record's W_INDEX.
  void RenumberPages();
  // Re-creates the missing sub-records of shop and request pages.
  void RestoreSubPages();
  // Fills the current (new) record as the intro page.
  void InitIndexRecord();

  PageTreeNode* AddPageNode(PageTreeNode* parent, std::string text, const PageNodeOptions& page);
  PageTreeNode* AddLanguageNode(const std::string& text);
  PageTreeNode* AddChildNode(PageTreeNode* parent, std::string text, int image);
  PageTreeNode* AddFooterNode(int pageId, PageTreeNode* languageNode);
  PageTreeNode* AddIntroNode(int pageId, bool inMenu);
  void DeleteNodeById(int pageId);
  void SetPageIcon(int pageId, int image, bool archived);

  PageTreeNode* FindNodeById(int pageId) const;
  PageTreeNode* FindNodeByIndex(int absoluteIndex) const { return view_.NodeAt(absoluteIndex); }
  PageTreeNode* FindLanguageNode(const std::string& language) const;
  static PageTreeNode* FindChildNode(const PageTreeNode* node, const std::string& text);
  static PageTreeNode* FindChildOrSelf(PageTreeNode* node, const std::string& text);
  static PageTreeNode* FindChildById(const PageTreeNode* node, int pageId);
  static int GetFirstChildIdOf(const PageTreeNode* node, const std::string& text);

  void SelectPageById(int pageId);
  void SelectFirstPage();
  void SelectLanguage(const std::string& language);

  std::string GetNodePath(int pageId, const std::string& separator) const;
  std::string ListChildNames(const PageTreeNode* node) const;
  std::string ListChildPages(int absoluteIndex) const;
  std::string ListLanguages() const;
  std::string ListDetailPages(int pageId) const;

  static int GetNodeMenuLevel(const PageTreeNode* node);
  static std::string GetLanguageNameOf(const PageTreeNode* node);
  std::string GetSelectedLanguageName() const { return GetLanguageNameOf(view_.Selected()); }
  static std::string GetMenuNameOf(const PageTreeNode* node);
  std::string GetSelectedMenuName() const { return GetMenuNameOf(view_.Selected()); }
  int GetSelectedBlogType() const;
  bool SelectedHasChildren() const;
  bool SelectedHasSubpages() const;

  void MarkSubtreeChanged(int pageId);
  void MarkFamilyChanged(int pageId);

  // The selection handler: makes the selected node's record current.
  void TreeChange();

  // --- Editing in the tree (web_tree_drag.cpp, web_tree_rename.cpp,
  // web_tree_add.cpp). Only while a project is bound.
  // A press in the tree: a page being edited that the selected node shows is
  // posted and shown in the browse view. Nothing while an upload runs.
  void TreeMouseDown();
  // Whether a node may be dragged: not footers, the intro page, sub-records,
  // entries, nor anything at level 4 or deeper.
  static bool CanDrag(const PageTreeNode* node);
  // Whether Dragged may be dropped on Target (nullptr: the empty part of the
  // view), with Ctrl held or not.
  bool canDrop(const PageTreeNode* dragged, const PageTreeNode* target, bool ctrl) const;
  // Moves Dragged as a drop on Target does, and its records with it.
  void drop(PageTreeNode* dragged, PageTreeNode* target, bool ctrl);
  // Sets a column (a stored value) of the node's record and of every record
  // below it in the tree, posting each.
  void SetFieldOnSubtree(const PageTreeNode* node, const char* column, const std::string& value);
  // Whether a node may be renamed in place: every node but footers.
  static bool TreeEditing(const PageTreeNode* node);
  // An in-place rename of a menu, page or language to Text.
  void TreeEdited(PageTreeNode* node, const std::string& text);
  // Stores Text (encoded for the page) in the column of the node's record;
  // a renamed W_MENUNAME takes W_WAPPAGE, W_MENUTITLE and W_NAME along where
  // they equalled it. With Children the records below the node follow.
  void RenameRecords(const PageTreeNode* node, const char* column, const std::string& text, bool children);
  // Asks for a new language and creates it with its first page.
  void AddLanguage(TWeb_Module& module);
  // Asks for a new menu of the selected language and creates its first page.
  void AddMenu(TWeb_Module& module);

 private:
  void MarkNodeAndChildren(PageTreeNode* node);
  void AddLanguageFooters();
  void AddPageNodes(Dataset& pages);
  PageTreeNode* LanguageNodeFor(const std::string& decodedLanguage);
  void FollowLanguageSettings();

  PageTree& view_;
  bool interactive_;
};

// The main window's controller while a project is bound; nullptr otherwise.
TWeb_Tree* MainWebTree();
TWeb_Tree* SetMainWebTree(TWeb_Tree* tree);

// Holds the page editor off the table, KeepChangedFlags set, the table's
// controls disabled and its busy mark set, for renumbering and repairs.
class QuietTableScope {
 public:
  QuietTableScope();
  ~QuietTableScope();
  QuietTableScope(const QuietTableScope&) = delete;
  QuietTableScope& operator=(const QuietTableScope&) = delete;

 private:
  bool wasBusy_;
  bool keptFlags_;
};

}  // namespace vlm
