// The page tree as plain data: nodes with a UTF-8 text, an image index, a
// selected image index, a tag (the page's W_ID, -1 for language and menu
// nodes), children and an expanded flag. A view shows it through observers;
// the tree knows nothing of windows.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlm {

struct PageTreeNode {
  std::string text;
  int image = 0;
  int selectedImage = 0;
  int tag = -1;
  bool expanded = false;
  PageTreeNode* parent = nullptr;
  std::vector<std::unique_ptr<PageTreeNode>> children;

  // 0 for a top-level node.
  int Level() const;
  int IndexInParent() const;
  PageTreeNode* FirstChild() const { return children.empty() ? nullptr : children.front().get(); }
  bool HasChildren() const { return !children.empty(); }
};

class PageTree {
 public:
  PageTree();
  ~PageTree();
  PageTree(const PageTree&) = delete;
  PageTree& operator=(const PageTree&) = delete;

  const std::vector<std::unique_ptr<PageTreeNode>>& Roots() const { return roots_; }
  bool Empty() const { return roots_.empty(); }

  // A new node as the last (or first) child of Parent; top-level for nullptr.
  PageTreeNode* Add(PageTreeNode* parent, std::string text, int image, int tag, bool asFirst = false);
  // Moves the node with its children under Parent (top-level for nullptr),
  // before Before (one of Parent's children), or last when Before is none.
  // A node never moves into itself or below itself.
  void Move(PageTreeNode* node, PageTreeNode* parent, PageTreeNode* before);
  // Removes the node with its children; a removed selection leaves none.
  void Remove(PageTreeNode* node);
  void Clear();

  // Every node in pre-order; a node's absolute index is its position here.
  std::vector<PageTreeNode*> Nodes() const;
  int AbsoluteIndex(const PageTreeNode* node) const;   // -1 for none
  PageTreeNode* NodeAt(int absoluteIndex) const;       // nullptr outside
  PageTreeNode* Next(const PageTreeNode* node) const;  // pre-order successor

  PageTreeNode* Selected() const { return selected_; }
  // Selecting another node tells the selection observer.
  void Select(PageTreeNode* node);
  void SetExpanded(PageTreeNode* node, bool expanded);

  // One line per node: level, text, image and tag, indented by level.
  std::string Dump() const;

  // Called after nodes were added, removed or changed; the view rebuilds.
  std::function<void()> onStructureChanged;
  // Called after the selection changed, whoever changed it: first the tree's
  // controller, then the view that shows the selection.
  std::function<void()> onSelectionChanged;
  std::function<void()> onSelectionShown;
  // Structure notices are held back while a bulk change runs.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  void Changed();

 private:
  std::vector<std::unique_ptr<PageTreeNode>>& SiblingsOf(PageTreeNode* parent) {
    return parent ? parent->children : roots_;
  }
  bool Contains(const PageTreeNode* subtree, const PageTreeNode* node) const;
  void SelectionGone();

  std::vector<std::unique_ptr<PageTreeNode>> roots_;
  PageTreeNode* selected_ = nullptr;
  int updating_ = 0;
  bool pending_ = false;
};

}  // namespace vlm
