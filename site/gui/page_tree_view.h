// The main window's page tree: a QTreeView over the page tree model. Picking
// a node selects it in the tree (whose controller then moves the page table);
// a selection made by the program shows in the view. Nodes open and close as
// their expanded flags say.
#pragma once
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "site/gui/page_tree_item_model.h"

namespace vlm {

class TWeb_Tree;

class PageTreeView : public QTreeView {
  Q_OBJECT
 public:
  explicit PageTreeView(PageTree& tree, QWidget* parent = nullptr);
  ~PageTreeView() override;

  PageTreeItemModel& Model() { return model_; }

  // The main window's tree: nodes are dragged and dropped and renamed in
  // place by the controller's rules (Ctrl read from the key-state port).
  void EnableEditing(TWeb_Tree& controller);
  // Starts dragging the selected node when the rules let it move; false
  // when they do not. A drag started by the mouse comes here too.
  bool BeginDrag();
  // The node a drag is hovering over, and the timer that opens it.
  const PageTreeNode* HoverNode() const { return hoverNode_; }
  const QTimer& HoverTimer() const { return hoverTimer_; }
  // When set, a node the user picks is only selected when this returns true
  // (selecting it itself); a refused pick leaves the selection as it was.
  std::function<bool(PageTreeNode*)> pickFilter;

  static constexpr const char* kDragFormat = "application/x-vellomar-page-node";
  static constexpr int kScrollMargin = 15;
  static constexpr int kHoverDelayMs = 1000;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ShowTreeState();
  void ShowSelection();
  void PickNode(const QModelIndex& current);

  PageTreeNode* NodeAt(const QPoint& position) const;
  void ScrollNearEdge(const QPoint& position);
  void Hover(PageTreeNode* node);
  void EndDrag();

  PageTree& tree_;
  PageTreeItemModel model_;
  bool showing_ = false;
  TWeb_Tree* controller_ = nullptr;
  PageTreeNode* dragged_ = nullptr;
  PageTreeNode* hoverNode_ = nullptr;
  bool pressOnIcon_ = false;
  QTimer hoverTimer_;
};

}  // namespace vlm
