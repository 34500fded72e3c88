// The page tree as a Qt item model: one column, the node's text, its icon by
// image index (the selected image when selected) and its tag. The model
// resets whenever the tree reports a change.
#pragma once
#include <QAbstractItemModel>
#include <QIcon>
#include <functional>

#include "site/core/tree/page_tree.h"

namespace vlm {

class PageTreeItemModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  static constexpr int kImageRole = Qt::UserRole + 1;
  static constexpr int kTagRole = Qt::UserRole + 2;

  explicit PageTreeItemModel(PageTree& tree, QObject* parent = nullptr);
  ~PageTreeItemModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override;
  // With editing on, nodes may be dragged and, as the check allows, renamed.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A rename typed in the view goes to onRename, which changes the tree.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  PageTreeNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const PageTreeNode* node) const;
  PageTree& Tree() { return tree_; }

  // The picture of an image index; a drawn placeholder until the shell
  // brings its image list.
  std::function<QIcon(int image)> iconProvider;
  // Set while the view edits in place: which nodes may be renamed, and the
  // rename itself (run after the editor closed).
  std::function<bool(const PageTreeNode*)> canRename;
  std::function<void(PageTreeNode*, const std::string&)> onRename;

 private:
  PageTree& tree_;
};

// A small square in a colour of its own for each image index.
QIcon PlaceholderTreeIcon(int image);
// The size the tree's icons are drawn at; a drag starts on the icon.
inline constexpr int kTreeIconSize = 16;

}  // namespace vlm
