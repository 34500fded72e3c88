// The project notes in the running program: Project Notes opens the notes
// window on an empty editor, Ok writes notes.rtf into the project folder,
// and the window shows the saved notes when opened again; notes typed and
// not saved are offered for saving when the project closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

TEST(ProjectNotesGui, OkWritesTheNotesAndTheyComeBack) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::ScriptedPrompter prompter({}, mrNo);
  const std::string notes = program.App() + "data/demo/notes.rtf";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    QAction* command = window.Action("actProjectNotes");
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    auto* notesWindow = window.findChild<QDialog*>("frm_flash_text_edit");
    ASSERT_NE(notesWindow, nullptr);
    EXPECT_EQ(notesWindow->windowTitle(), "Project notes [demo]");
    auto* editor = notesWindow->findChild<QTextEdit*>("rich_editor");
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    QTest::keyClicks(editor, "Call the printer");
    notesWindow->findChild<QPushButton*>("btn_Ok")->click();
    EXPECT_FALSE(notesWindow->isVisible());
    ASSERT_TRUE(IsFile(notes));

    editor->clear();
    command->trigger();
    EXPECT_EQ(editor->toPlainText(), "Call the printer");
    QTest::keyClicks(editor, " today");  // not saved: closing the project asks
  };
  ASSERT_EQ(RunVellomar(options), 0);
  bool asked = false;
  for (const PromptRequest& question : prompter.asked) asked |= question.text == "Project notes are not saved! Save?";
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace vlm
