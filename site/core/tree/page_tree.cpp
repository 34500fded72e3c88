/*
 * Holds the page tree: each node is owned by its parent's child list, or by the root list, and
 * points back up to its parent. Edits change those lists and then report through Changed(), which
 * holds the notice back while an update is open. The selection is a plain pointer into the tree,
 * so removals clear it before the node is destroyed. Absolute indexes count nodes depth first,
 * parents before children.
 */
#include "site/core/tree/page_tree.h"

#include <algorithm>

namespace vlm {

int PageTreeNode::Level() const {
  int level = 0;
  for (const PageTreeNode* up = parent; up; up = up->parent) ++level;
  return level;
}

// A top-level node gives -1 as well, not its place among the roots.
int PageTreeNode::IndexInParent() const {
  if (!parent) return -1;
  for (std::size_t i = 0; i < parent->children.size(); ++i)
    if (parent->children[i].get() == this) return static_cast<int>(i);
  return -1;
}

PageTree::PageTree() = default;
PageTree::~PageTree() = default;

PageTreeNode* PageTree::Add(PageTreeNode* parent, std::string text, int image, int tag, bool asFirst) {
  auto node = std::make_unique<PageTreeNode>();
  node->text = std::move(text);
  node->image = node->selectedImage = image;
  node->tag = tag;
  node->parent = parent;
  // Taken before the move empties the local pointer. The address holds through later moves, until
  // the node or an ancestor is removed.
  PageTreeNode* added = node.get();
  auto& siblings = SiblingsOf(parent);
  siblings.insert(asFirst ? siblings.begin() : siblings.end(), std::move(node));
  Changed();
  return added;
}

// A node counts as inside its own subtree, which lets Move refuse a node as its own parent as well
// as any descendant.
bool PageTree::Contains(const PageTreeNode* subtree, const PageTreeNode* node) const {
  for (const PageTreeNode* up = node; up; up = up->parent)
    if (up == subtree) return true;
  return false;
}

void PageTree::Move(PageTreeNode* node, PageTreeNode* parent, PageTreeNode* before) {
  if (!node || node == before || (parent && Contains(node, parent))) return;
  auto& from = SiblingsOf(node->parent);
  const auto at = std::find_if(from.begin(), from.end(), [&](const auto& n) { return n.get() == node; });
  if (at == from.end()) return;
  std::unique_ptr<PageTreeNode> moving = std::move(*at);
  from.erase(at);
  auto& to = SiblingsOf(parent);
  // Searched after the erase, which may have shifted this same list: moving A before C in A, B, C
  // finds C in B, C and gives B, A, C. A null or unlisted "before" appends.
  auto place = std::find_if(to.begin(), to.end(), [&](const auto& n) { return n.get() == before; });
  moving->parent = parent;
  to.insert(place, std::move(moving));
  Changed();
}

void PageTree::Remove(PageTreeNode* node) {
  if (!node) return;
  // Asked while the nodes still exist, as the check climbs their parent pointers; removing an
  // ancestor of the selected node also ends the selection.
  const bool selectionGone = selected_ && Contains(node, selected_);
  if (selectionGone) selected_ = nullptr;
  auto& siblings = SiblingsOf(node->parent);
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == node; }),
                 siblings.end());
  Changed();
  // Sent after the structure notice, and not held back by an open update.
  if (selectionGone) SelectionGone();
}

void PageTree::Clear() {
  const bool hadSelection = selected_ != nullptr;
  selected_ = nullptr;
  roots_.clear();
  Changed();
  if (hadSelection) SelectionGone();
}

std::vector<PageTreeNode*> PageTree::Nodes() const {
  std::vector<PageTreeNode*> out;
  std::function<void(const std::vector<std::unique_ptr<PageTreeNode>>&)> walk = [&](const auto& list) {
    for (const auto& node : list) {
      out.push_back(node.get());
      walk(node->children);
    }
  };
  walk(roots_);
  return out;
}

int PageTree::AbsoluteIndex(const PageTreeNode* node) const {
  if (!node) return -1;
  const auto nodes = Nodes();
  const auto it = std::find(nodes.begin(), nodes.end(), node);
  return it == nodes.end() ? -1 : static_cast<int>(it - nodes.begin());
}

PageTreeNode* PageTree::NodeAt(int absoluteIndex) const {
  const auto nodes = Nodes();
  return absoluteIndex >= 0 && absoluteIndex < static_cast<int>(nodes.size()) ? nodes[absoluteIndex] : nullptr;
}

// Gives the same order as Nodes() without building the list; collapsed children are visited too. A
// node without children climbs until some ancestor has a next sibling: with A holding A1 and A2,
// then B, the one after A2 is B.
PageTreeNode* PageTree::Next(const PageTreeNode* node) const {
  if (!node) return nullptr;
  if (node->HasChildren()) return node->FirstChild();
  for (const PageTreeNode* up = node; up; up = up->parent) {
    const auto& siblings = up->parent ? up->parent->children : roots_;
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
      if (siblings[i].get() == up) return siblings[i + 1].get();
  }
  return nullptr;
}

void PageTree::Select(PageTreeNode* node) {
  if (node == selected_) return;
  // Set before the handlers run, so they see the new selection.
  selected_ = node;
  if (onSelectionChanged) onSelectionChanged();
  if (onSelectionShown) onSelectionShown();
}

void PageTree::SelectionGone() {
  if (onSelectionChanged) onSelectionChanged();
  if (onSelectionShown) onSelectionShown();
}

void PageTree::SetExpanded(PageTreeNode* node, bool expanded) {
  if (!node || node->expanded == expanded) return;
  node->expanded = expanded;
  Changed();
}

void PageTree::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (onStructureChanged) onStructureChanged();
}

void PageTree::EndUpdate() {
  // Only the outermost end reports, once for all changes: two Adds inside nested updates give one
  // notice. An end without an open update does nothing.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    Changed();
  }
}

std::string PageTree::Dump() const {
  std::string out;
  for (const PageTreeNode* node : Nodes()) {
    const int level = node->Level();
    // A level 1 node "News" with image 2 and tag 7 gives "1", three spaces, then "News [2] #7".
    out += std::to_string(level) + " " + std::string(static_cast<std::size_t>(level) * 2, ' ') + node->text + " [" +
           std::to_string(node->image) + "] #" + std::to_string(node->tag) + "\n";
  }
  return out;
}

}  // namespace vlm
