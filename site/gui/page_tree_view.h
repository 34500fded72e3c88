// The main window's page tree: a QTreeView over the page tree model. Picking
// a node selects it in the tree (whose controller then moves the page table);
// a selection made by the program shows in the view. Nodes open and close as
// their expanded flags say.
#pragma once
#include <QTreeView>

#include "site/gui/page_tree_item_model.h"

namespace vlm {

class PageTreeView : public QTreeView {
  Q_OBJECT
 public:
  explicit PageTreeView(PageTree& tree, QWidget* parent = nullptr);
  ~PageTreeView() override;

  PageTreeItemModel& Model() { return model_; }

 private:
  void ShowTreeState();
  void ShowSelection();
  void PickNode(const QModelIndex& current);

  PageTree& tree_;
  PageTreeItemModel model_;
  bool showing_ = false;
};

}  // namespace vlm
