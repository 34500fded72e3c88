// The spell check from the page editor's context menu in the running
// program: the English page's dictionary finds a misspelt word, Change puts
// the chosen suggestion into the page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Puts a misspelt word at the start of the page and triggers the spelling action directly, without
// opening the menu. The responder's step runs while the action is still waiting on the dialog: it
// copies the shown word and the suggestion into locals of the callback, presses Change and closes
// the dialog if need be. The checks afterwards compare those copies and read the start of the
// document back from the editor.
TEST(SpellingGui, TheContextMenuChecksThePageAndChangesAWord) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    MainWebTree()->SelectPageById(24);
    QApplication::processEvents();
    editor::EditorCore& editor = MainPageEditor()->Editor();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    // The trailing space keeps Teh a word of its own; without it, text at the start of the page
    // would run on from it.
    ASSERT_TRUE(editor.InsertText("Teh "));
    QAction* spelling = window.findChild<QAction*>("Spelling1");
    ASSERT_NE(spelling, nullptr);
    std::string shownWord, firstSuggestion;
    {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "SpellDialog");
        shownWord = dialog->findChild<QLineEdit*>("ed_word")->text().toStdString();
        auto* suggestions = dialog->findChild<QListWidget*>("lst_suggestions");
        // The order of suggestions is up to the dictionary, so The is looked up by its text rather
        // than by row.
        for (int i = 0; i < suggestions->count(); ++i)
          if (suggestions->item(i)->text() == "The") suggestions->setCurrentRow(i);
        firstSuggestion = dialog->findChild<QLineEdit*>("ed_change")->text().toStdString();
        dialog->findChild<QPushButton*>("btn_change")->click();
        // Change may move on to another misspelt word and leave the dialog open, which would keep
        // the action from returning.
        if (dialog->isVisible()) dialog->findChild<QPushButton*>("btn_close")->click();
      });
      spelling->trigger();
      EXPECT_TRUE(responder.Done());
    }
    EXPECT_EQ(shownWord, "Teh");
    EXPECT_EQ(firstSuggestion, "The");
    // Four characters, T, h, e and the space, so the range runs from 0 to 4.
    ASSERT_TRUE(editor.SetSelection({{}, 0, 0}, {{}, 0, 4}));
    EXPECT_EQ(editor.SelectedText(), "The ");
    EXPECT_FALSE(messages.Contains("Dictionary is not"));
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
