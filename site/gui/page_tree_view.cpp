#include "site/gui/page_tree_view.h"

#include <exception>
#include <string>

#include "foundation/core/ports/message_sink.h"

namespace vlm {

PageTreeView::PageTreeView(PageTree& tree, QWidget* parent) : QTreeView(parent), tree_(tree), model_(tree) {
  setModel(&model_);
  setHeaderHidden(true);
  setIconSize(QSize(kTreeIconSize, kTreeIconSize));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  connect(&model_, &QAbstractItemModel::modelReset, this, &PageTreeView::ShowTreeState);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { PickNode(current); });
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (PageTreeNode* node = model_.NodeOf(index)) node->expanded = true;
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (PageTreeNode* node = model_.NodeOf(index)) node->expanded = false;
  });
  tree_.onSelectionShown = [this] { ShowSelection(); };
  ShowTreeState();
}

PageTreeView::~PageTreeView() { tree_.onSelectionShown = nullptr; }

void PageTreeView::ShowTreeState() {
  showing_ = true;
  for (PageTreeNode* node : tree_.Nodes()) setExpanded(model_.IndexOf(node), node->expanded);
  showing_ = false;
  ShowSelection();
}

void PageTreeView::ShowSelection() {
  showing_ = true;
  const QModelIndex index = model_.IndexOf(tree_.Selected());
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  } else {
    selectionModel()->clearSelection();
  }
  showing_ = false;
}

void PageTreeView::focusInEvent(QFocusEvent* event) {
  // Gaining the focus without a current row (the window active again after
  // a dialog), the view makes its first row current. That is no pick of the
  // user's and would open another page than the one being edited: the
  // tree's own selection is shown instead, and a row made current by the
  // focus alone opens nothing.
  if (!currentIndex().isValid()) ShowSelection();
  showing_ = true;
  QTreeView::focusInEvent(event);
  showing_ = false;
}

void PageTreeView::PickNode(const QModelIndex& current) {
  if (showing_) return;
  PageTreeNode* node = model_.NodeOf(current);
  if (!node) return;
  // The pick is where the page's opening starts from the user: what it cannot
  // read (a table file another program wrote into) is told here, the edits
  // in memory kept, instead of ending the program.
  try {
    if (!pickFilter)
      tree_.Select(node);
    else if (!pickFilter(node))
      ShowSelection();
  } catch (const std::exception& e) {
    ShowMessage(std::string("The page could not be opened: ") + e.what(), kIconError);
  }
}

}  // namespace vlm
