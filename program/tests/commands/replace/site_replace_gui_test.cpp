// The site replace in the running program: Ctrl+H replaces a word in the
// content of every page that holds it, and the next build writes the new
// word into those pages (tidy -e clean).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Selects a page, presses Ctrl+H and lets a queued responder fill in the dialog, so the whole
// replace runs inside that one key press. The prompter answers the confirming question and the
// sink collects the result message. A build then follows, and the test walks the written web
// folder, counts the files that hold the new word and runs tidy on each of those.
TEST(SiteReplaceGui, CtrlHReplacesAWordOnEveryPageAndTheBuildWritesIt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  testing::ScriptedPrompter prompter({mrYes});
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // A failed ASSERT returns from the callback early; the destructor closes the window on that
    // path too, so RunVellomar can end.
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    MainWebTree()->SelectPageById(24);
    QApplication::processEvents();
    {
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            auto* field = dialog->findChild<QComboBox*>("cb_field");
            // The field chosen here comes back in the question as <Page>, which is how the test
            // knows that the choice took effect.
            field->setCurrentIndex(field->findText("Page"));
            QTest::keyClicks(dialog->findChild<QPlainTextEdit*>("mm_search"), "Laufrad");
            QTest::keyClicks(dialog->findChild<QPlainTextEdit*>("mm_replace"), "Wheelset");
          })
          .Click("btn_Ok");
      // The steps must be queued before this line, because keyClick returns only after the modal
      // dialog has closed.
      QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
      EXPECT_TRUE(responder.Done());
    }
    ASSERT_GE(prompter.asked.size(), 1u);
    EXPECT_NE(prompter.asked[0].text.find("In all records in field <Page>"), std::string::npos);
    EXPECT_TRUE(messages.Contains("items replaced")) << (messages.messages.empty() ? "" : messages.messages[0].text);
    EXPECT_FALSE(messages.Contains("error"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    int pagesWithTheWord = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project + "web")) {
      if (entry.path().extension() != ".html") continue;
      const std::string html = testing::ReadFileBytes(entry.path().string());
      if (html.find("Wheelset") == std::string::npos) continue;
      ++pagesWithTheWord;
      const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + entry.path().string() + "\"");
      EXPECT_LT(tidy.exitCode, 2) << entry.path() << tidy.output;
    }
    // An exact count also fails when the word turns up in more pages than expected, not just in
    // fewer.
    EXPECT_EQ(pagesWithTheWord, 2);
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
