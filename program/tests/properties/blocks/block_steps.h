// The steps of the layout block tests in the running program: a block put in
// at the caret with its button's size picker and its properties set and
// taken with OK as the dialog opens (controls found by object name), a
// change cancelled, and text typed into a cell.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/gui/modal_responder.h"
#include "program/tests/support/grid_pick.h"
#include "program/tests/support/next_dialog.h"
#include "program/tests/support/ribbon_button.h"
#include "program/tests/support/sample_run.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"

namespace vlm {
class PageEditorHost;
}

namespace vlm::testing {

// Opening with the visible entry `caption` of the page editor's context
// menu (a failure recorded when there is none).
std::function<void()> FromPageMenu(PageEditorHost& host, const QString& caption);

// The page as it would be saved, to tell whether anything changed.
std::string PageDocumentText(const editor::EditorCore& core);

// Types `text` at the start of a cell of the block.
void TypeIntoCell(editor::EditorCore& core, const editor::Position& block, int row, int col, const std::string& text);

// Puts a block of cols x rows in at the caret with the button of the action
// `button`; `set` sets its properties dialog, which is taken with OK. The
// block the caret stays at, or nothing (a failure recorded) when no button,
// dialog or block came.
template <class Dialog>
std::optional<editor::Position> InsertBlock(
    SampleRun& run, const char* button, int cols, int rows, std::function<void(Dialog&)> set = [](Dialog&) {}) {
  QToolButton* opener = RibbonButton(run.window, button);
  if (!opener) {
    ADD_FAILURE() << "no button shows " << button;
    return std::nullopt;
  }
  bool answered = false;
  AnswerNextDialog<Dialog>(std::move(set), answered);
  PickGridSize(*opener, cols, rows);
  if (!answered) {
    ADD_FAILURE() << button << ": the new block opens no properties dialog";
    return std::nullopt;
  }
  const std::optional<editor::Position> block = run.host.Editor().TableAtCaret();
  if (!block) ADD_FAILURE() << button << ": the caret leaves the new block";
  return block;
}

// Opens a dialog with `open`, lets `change` change its controls, and
// presses Cancel: the page stays as it was.
template <class Dialog>
void ExpectCancelKeepsPage(SampleRun& run, const std::function<void()>& open, std::function<void(Dialog&)> change) {
  const std::string before = PageDocumentText(run.host.Editor());
  const char* kind = Dialog::staticMetaObject.className();
  bool changed = false;
  ModalResponder responder;
  responder
      .Then([&changed, change = std::move(change)](QWidget* dialog) {
        if (auto* shown = dynamic_cast<Dialog*>(dialog)) {
          change(*shown);
          changed = true;
        }
      })
      .Click("btn_Cancel");
  open();
  ASSERT_TRUE(changed) << kind << " opens";
  EXPECT_TRUE(responder.Done()) << "Cancel in " << kind;
  EXPECT_EQ(PageDocumentText(run.host.Editor()), before) << "Cancel in " << kind << " changed the page";
}

}  // namespace vlm::testing
