/*
 * Looks up menu entries by the caption a user reads, either in a given menu or in the editor's
 * pop-up menu after asking for it to open.
 */
#include "program/tests/support/page_menu.h"

#include <QAction>
#include <QMenu>

#include "editor/gui/view/page_editor_view.h"
#include "shell/gui/page_editor/page_editor_host.h"

namespace vlm::testing {

QAction* MenuEntry(QMenu& menu, const QString& submenu, const QString& caption) {
  const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
  for (QAction* action : menu.actions()) {
    // The first entry with the caption decides: if it is hidden, the answer is null and later ones
    // are not tried.
    if (submenu.isEmpty() && shown(action) == caption) return action->isVisible() ? action : nullptr;
    if (action->menu() && shown(action) == submenu && action->isVisible())
      for (QAction* entry : action->menu()->actions())
        if (shown(entry) == caption) return entry;
  }
  return nullptr;
}

QAction* PopupMenuEntry(PageEditorHost& host, const QString& submenu, const QString& caption) {
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  if (!menu) return nullptr;
  // The request goes out before the lookup, so the entries are read as they stand after opening.
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  return MenuEntry(*menu, submenu, caption);
}

}  // namespace vlm::testing
