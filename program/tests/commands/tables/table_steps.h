// The steps the tables tests take in the running program on the sample: a
// table put at the caret with the Table button's picker, the start of one
// of its cells, and a dialog opened from an entry of the page editor's
// pop-up menu or from a ribbon button, filled and confirmed with OK.
#pragma once
#include <QAction>
#include <QString>
#include <functional>
#include <optional>

#include "editor/core/edit/editor_core.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/next_dialog.h"
#include "program/tests/support/page_menu.h"
#include "program/tests/support/sample_run.h"
#include "shell/gui/window/main_window.h"

namespace vlm::testing {

// A cols x rows table put at the caret by the Table button's picker: the
// new table's place (its first cell selected), none when no table came.
std::optional<editor::Position> InsertPickedTable(SampleRun& run, int cols, int rows);

// The start of a cell of the table, as a place for the caret.
editor::Position CellStart(const editor::Position& table, int row, int col);

// Triggers the entry, fills the Dialog it opens and presses OK; false when
// there was no entry or it opened no such dialog.
template <class Dialog>
bool EditWith(QAction* entry, std::function<void(Dialog&)> fill) {
  if (!entry) return false;
  bool answered = false;
  AnswerNextDialog<Dialog>(std::move(fill), answered);
  entry->trigger();
  return answered;
}

template <class Dialog>
bool EditFromPopupMenu(PageEditorHost& host, const QString& submenu, const QString& caption,
                       std::function<void(Dialog&)> fill) {
  return EditWith<Dialog>(PopupMenuEntry(host, submenu, caption), std::move(fill));
}

template <class Dialog>
bool EditFromRibbon(MainWindow& window, const char* action, std::function<void(Dialog&)> fill) {
  return EditWith<Dialog>(window.findChild<QAction*>(action), std::move(fill));
}

}  // namespace vlm::testing
