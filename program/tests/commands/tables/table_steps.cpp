#include "program/tests/commands/tables/table_steps.h"

#include <QToolButton>

#include "editor/gui/view/page_editor_view.h"
#include "program/tests/support/grid_pick.h"
#include "program/tests/support/ribbon_button.h"

namespace vlm::testing {

std::optional<editor::Position> InsertPickedTable(SampleRun& run, int cols, int rows) {
  QToolButton* button = RibbonButton(run.window, "abtn_table");
  if (!button) return std::nullopt;
  PickGridSize(*button, cols, rows);
  const std::optional<editor::CellRange> first = run.host.Editor().SelectedCells();
  if (!first) return std::nullopt;
  return first->table;
}

editor::Position CellStart(const editor::Position& table, int row, int col) {
  editor::DocPath path = table.path;
  path.push_back({table.item, row, col});
  return editor::Position{path, 0, 0};
}

QAction* MenuEntry(QMenu& menu, const QString& submenu, const QString& caption) {
  const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
  for (QAction* action : menu.actions()) {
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
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  return MenuEntry(*menu, submenu, caption);
}

}  // namespace vlm::testing
