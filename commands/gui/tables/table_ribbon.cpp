#include "commands/gui/tables/table_ribbon.h"

#include <QAction>
#include <QToolButton>

#include "commands/core/tables/table_inserts.h"
#include "commands/gui/tables/grid_picker.h"
#include "editor/core/edit/editor_core.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

void OpenTablePicker(QToolButton* opener) {
  if (AppState() != kProjectBound || !MainPageEditor()) return;
  IsReadyForEditing();  // for its side effects: the page view goes back to
                        // editing
  auto* picker = new GridPicker(opener, GridPicker::Shape::Grid, [](int cols, int rows, bool shift) {
    PageEditorHost* host = MainPageEditor();
    if (!host || AppState() != kProjectBound) return;
    InsertPickedTable(host->Editor(), cols, rows, shift);
    host->View().CaretMoved();
  });
  picker->Open();
}

}  // namespace

void InstallTableRibbon(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Tables and Layout") : nullptr;
  if (!group) return;
  auto* table = new QAction("Table", &window);
  table->setObjectName("abtn_table");
  table->setToolTip("Insert a table: drag out its size (Shift: a scrollable table)");
  QToolButton* button = group->AddAction(table);
  QObject::connect(table, &QAction::triggered, &window, [button] { OpenTablePicker(button); });
}

}  // namespace vlm
