// Drag and drop and in-place rename in the page tree view; the rules and the
// changes to the records are the controller's.
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include "foundation/core/ports/key_state.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

namespace vlm {

// Until this is called the controller is null and the drag handlers refuse everything. Setting
// onRename is also what makes the model offer its drag, drop and edit flags. The controller is
// kept by pointer and must outlive its use here.
void PageTreeView::EnableEditing(TWeb_Tree& controller) {
  controller_ = &controller;
  model_.canRename = [](const PageTreeNode* node) { return TWeb_Tree::TreeEditing(node); };
  model_.onRename = [this](PageTreeNode* node, const std::string& text) {
    if (controller_) controller_->TreeEdited(node, text);
  };
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Scrolling near the edges is done by the drag itself, one line per move.
  setAutoScroll(false);
  hoverTimer_.setSingleShot(true);
  hoverTimer_.setInterval(kHoverDelayMs);
  connect(&hoverTimer_, &QTimer::timeout, this, [this] {
    // The hovered node may have been opened or have left the tree during the delay, so both are
    // checked before opening it.
    if (hoverNode_ && !hoverNode_->expanded && tree_.AbsoluteIndex(hoverNode_) >= 0) {
      tree_.SetExpanded(hoverNode_, true);
      setExpanded(model_.IndexOf(hoverNode_), true);
    }
  });
}

PageTreeNode* PageTreeView::NodeAt(const QPoint& position) const { return model_.NodeOf(indexAt(position)); }

void PageTreeView::mousePressEvent(QMouseEvent* event) {
  if (controller_) {
    // The controller hears of the press before the base class handles it, which may change the
    // current row and so pick a node.
    controller_->TreeMouseDown();
    const QModelIndex index = indexAt(event->position().toPoint());
    const QRect row = visualRect(index);
    // With a row starting at 20 and icons 16 wide, a left press at x below 20 + 16 + 4 = 40 counts
    // as on the icon.
    pressOnIcon_ = index.isValid() && event->button() == Qt::LeftButton &&
                   event->position().x() < row.left() + iconSize().width() + 4;
  }
  QTreeView::mousePressEvent(event);
}

// Only records what is being dragged; startDrag runs the drag itself. The node is the tree's
// selected one, and any earlier drag is forgotten even when this one is refused.
bool PageTreeView::BeginDrag() {
  dragged_ = nullptr;
  PageTreeNode* selected = tree_.Selected();
  if (!controller_ || !TWeb_Tree::CanDrag(selected)) return false;
  dragged_ = selected;
  hoverNode_ = nullptr;
  return true;
}

void PageTreeView::startDrag(Qt::DropActions) {
  if (!pressOnIcon_ || !BeginDrag()) return;
  auto* data = new QMimeData;
  // The drop handlers test only for this format and take the node from dragged_, so the number is
  // never read back here.
  data->setData(kDragFormat, QByteArray::number(tree_.AbsoluteIndex(dragged_)));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
  // exec returns only when the drag is over, so this also clears up after a cancelled one. After a
  // drop it is a harmless repeat.
  EndDrag();
}

void PageTreeView::dragEnterEvent(QDragEnterEvent* event) {
  if (controller_ && dragged_ && event->mimeData()->hasFormat(kDragFormat))
    event->acceptProposedAction();
  else
    event->ignore();
}

void PageTreeView::ScrollNearEdge(const QPoint& position) {
  QScrollBar* bar = verticalScrollBar();
  // In a viewport 300 high, y below 15 scrolls one step up and y above 285 one step down.
  if (position.y() < kScrollMargin)
    bar->setValue(bar->value() - bar->singleStep());
  else if (position.y() > viewport()->height() - kScrollMargin)
    bar->setValue(bar->value() + bar->singleStep());
}

void PageTreeView::Hover(PageTreeNode* node) {
  if (!node) {
    hoverTimer_.stop();
    hoverNode_ = nullptr;
    return;
  }
  // The timer restarts only on a new node, so moving within one row does not put off its opening.
  if (node != hoverNode_) {
    hoverNode_ = node;
    hoverTimer_.start();
  }
}

void PageTreeView::dragMoveEvent(QDragMoveEvent* event) {
  if (!controller_ || !dragged_ || !event->mimeData()->hasFormat(kDragFormat)) {
    event->ignore();
    return;
  }
  const QPoint position = event->position().toPoint();
  // Scrolling comes first, so the target is the row under the pointer afterwards.
  ScrollNearEdge(position);
  PageTreeNode* target = NodeAt(position);
  Hover(target);
  if (controller_->canDrop(dragged_, target, IsKeyDown(VK_CONTROL)))
    event->acceptProposedAction();
  else
    event->ignore();
}

void PageTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
  Hover(nullptr);
  QTreeView::dragLeaveEvent(event);
}

void PageTreeView::dropEvent(QDropEvent* event) {
  hoverTimer_.stop();
  if (!controller_ || !dragged_ || !event->mimeData()->hasFormat(kDragFormat)) {
    event->ignore();
    return;
  }
  // Both nodes are fetched before EndDrag clears dragged_ and before the controller's change can
  // rebuild the rows.
  PageTreeNode* dragged = dragged_;
  PageTreeNode* target = NodeAt(event->position().toPoint());
  EndDrag();
  // The drop rebuilds the model; Qt must not move rows of its own.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  controller_->drop(dragged, target, IsKeyDown(VK_CONTROL));
}

void PageTreeView::EndDrag() {
  dragged_ = nullptr;
  hoverNode_ = nullptr;
  hoverTimer_.stop();
}

}  // namespace vlm
