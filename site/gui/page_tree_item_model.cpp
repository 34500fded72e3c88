/*
 * Adapts the page tree to Qt's model interface without copying it: every valid index carries a
 * pointer to its node, and NodeOf and IndexOf translate between the two. Reads go straight to the
 * node, while a rename is passed to a callback and reaches the view through the reset that follows
 * a structure change. The tree must outlive the model.
 */
#include "site/gui/page_tree_item_model.h"

#include <QColor>
#include <QPixmap>

namespace vlm {

PageTreeItemModel::PageTreeItemModel(PageTree& tree, QObject* parent)
    : QAbstractItemModel(parent), iconProvider(PlaceholderTreeIcon), tree_(tree) {
  // The callback holds this model's pointer, so the destructor has to clear it. A reset makes all
  // earlier indexes invalid.
  tree_.onStructureChanged = [this] {
    beginResetModel();
    endResetModel();
  };
}

PageTreeItemModel::~PageTreeItemModel() { tree_.onStructureChanged = nullptr; }

QModelIndex PageTreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const PageTreeNode* owner = NodeOf(parent);
  // An invalid parent stands for the invisible top, whose children are the tree's roots.
  const auto& children = owner ? owner->children : tree_.Roots();
  if (row >= static_cast<int>(children.size())) return {};
  return createIndex(row, 0, children[static_cast<std::size_t>(row)].get());
}

QModelIndex PageTreeItemModel::parent(const QModelIndex& child) const {
  const PageTreeNode* node = NodeOf(child);
  return node ? IndexOf(node->parent) : QModelIndex();
}

int PageTreeItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const PageTreeNode* node = NodeOf(parent);
  return static_cast<int>(node ? node->children.size() : tree_.Roots().size());
}

QVariant PageTreeItemModel::data(const QModelIndex& index, int role) const {
  const PageTreeNode* node = NodeOf(index);
  if (!node) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromStdString(node->text);
    case Qt::DecorationRole:
      // The selected image follows the tree's own selection, not the view's current row.
      return iconProvider ? iconProvider(node == tree_.Selected() ? node->selectedImage : node->image) : QVariant();
    case kImageRole: return node->image;
    case kTagRole: return node->tag;
    default: return {};
  }
}

Qt::ItemFlags PageTreeItemModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractItemModel::flags(index);
  const PageTreeNode* node = NodeOf(index);
  // Without a rename handler the model stays read-only: no dragging, dropping or editing.
  if (!node || !onRename) return flags;
  flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  if (!canRename || canRename(node)) flags |= Qt::ItemIsEditable;
  return flags;
}

bool PageTreeItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  PageTreeNode* node = NodeOf(index);
  if (role != Qt::EditRole || !node || !onRename) return false;
  const std::string text = value.toString().toStdString();
  // Empty or unchanged text is refused, so no rename is queued for it.
  if (text.empty() || text == node->text) return false;
  // The rename rebuilds the model, which must not happen while the view is
  // still committing the editor's text.
  QMetaObject::invokeMethod(
      this,
      [this, node, text] {
        // The node may have left the tree before the queued call runs, so its position is looked
        // up again first.
        if (tree_.AbsoluteIndex(node) >= 0) onRename(node, text);
      },
      Qt::QueuedConnection);
  return true;
}

PageTreeNode* PageTreeItemModel::NodeOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<PageTreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex PageTreeItemModel::IndexOf(const PageTreeNode* node) const {
  if (!node) return {};
  // A root has no parent to ask, so its row is searched for among the roots; -1 gives an invalid
  // index.
  const int row = node->parent ? node->IndexInParent() : [&] {
    const auto& roots = tree_.Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == node) return static_cast<int>(i);
    return -1;
  }();
  return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<PageTreeNode*>(node));
}

QIcon PlaceholderTreeIcon(int image) {
  QPixmap square(kTreeIconSize, kTreeIconSize);
  // Steps of 37 degrees set neighbouring indexes apart: 1 gives hue 37, and 10 gives 370 % 360 =
  // 10.
  square.fill(QColor::fromHsv((image * 37) % 360, 160, 210));
  return QIcon(square);
}

}  // namespace vlm
