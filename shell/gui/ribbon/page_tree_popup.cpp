/*
 * Fills a context menu with the window's tree actions and, when the view asks for a menu, prepares
 * the clicked node before showing it. The request runs from the view's signal through Prepare, and
 * the menu stays closed when that returns false.
 */
#include "shell/gui/ribbon/page_tree_popup.h"

#include <QMenu>

#include "shell/core/ribbon/page_commands.h"
#include "shell/gui/ribbon/page_tree_actions.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_item_model.h"
#include "site/gui/page_tree_view.h"

namespace vlm {

PageTreePopup::PageTreePopup(PageTreeView& view) : QObject(&view), view_(view), menu_(new QMenu(&view)) {
  setObjectName("PageTreePopup");
  menu_->setObjectName("pop_pagetree");
  // The window's tree actions, so keys and the menu run the same commands.
  const QWidget* window = view.window();
  // Names are looked up once, here, so the view must already sit in its window and the actions
  // must exist.
  for (const QString& name : PageTreePopupActionNames()) {
    if (name.isEmpty()) {
      menu_->addSeparator();
    } else if (QAction* action = window->findChild<QAction*>(name)) {
      menu_->addAction(action);
    }
  }
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    if (Prepare(position)) menu_->popup(view_.viewport()->mapToGlobal(position));
  });
}

bool PageTreePopup::Prepare(const QPoint& position) {
  const QModelIndex index = view_.indexAt(position);
  const PageTreeNode* node = index.isValid() ? view_.Model().NodeOf(index) : nullptr;
  TWeb_Tree* tree = MainWebTree();
  if (!node || !tree) return false;
  // PrepareTreePopup takes the node's absolute index in the web tree, not the view's model index.
  return PrepareTreePopup(tree->View().AbsoluteIndex(node));
}

PageTreePopup* AttachPageTreePopup(PageTreeView& view) { return new PageTreePopup(view); }

}  // namespace vlm
