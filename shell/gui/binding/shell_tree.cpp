/*
 * Builds a fresh controller and view for each load over one PageTree that stays in place, and
 * registers the controller as the main web tree.
 */
#include "shell/gui/binding/shell_tree.h"

#include <QLayout>
#include <QWidget>

#include "shell/gui/ribbon/page_tree_popup.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

namespace vlm {

ShellProjectTree::~ShellProjectTree() { DestroyTree(); }

void ShellProjectTree::LoadFromTable(TProject&) {
  DestroyTree();
  controller_ = std::make_unique<TWeb_Tree>(tree_, true);
  SetMainWebTree(controller_.get());
  if (host_) {
    view_ = new PageTreeView(tree_, host_);
    view_->setObjectName("PageTreeView");
    view_->EnableEditing(*controller_);
    AttachPageTreePopup(*view_);
    host_->layout()->addWidget(view_);
  }
  controller_->LoadFromTable();
}

// The view goes first, as it was built over tree_ and the controller. Another controller's
// registration is left alone.
void ShellProjectTree::DestroyTree() {
  delete view_.data();
  if (MainWebTree() == controller_.get()) SetMainWebTree(nullptr);
  controller_.reset();
  tree_.Clear();
}

}  // namespace vlm
