// Editing Tools ▸ Links ▸ Bookmark in the running program on the sample: a
// name typed with a blank becomes one word, the anchor reaches the built
// index page (tidy -e clean) and the project's bookmark list at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Drives one bookmark through three places in turn: the editor's caret, the project's list on
// disk, and the built page. The steps sit in a callback that runs inside RunVellomar, so the
// staged program, the message sink and the project path must outlive that call. The page is
// selected before the caret is set, and the build comes last because the HTML check reads its
// output.
TEST(BookmarkGui, ABookmarkAtTheCaretReachesThePageAndTheList) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost& host = *MainPageEditor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    // An empty path means the top level of the document: item 1, offset 1.
    ASSERT_TRUE(host.Editor().SetCaret({{}, 1, 1}));
    QAction* bookmark = window.findChild<QAction*>("act_web_bookmark");
    ASSERT_NE(bookmark, nullptr);
    {
      // The answers are queued before the trigger, because a modal dialog holds up the code that
      // opened it.
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "New Bookmark");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("edit_txtName_uni"), "my mark");
          })
          .Click("btnOk");
      bookmark->trigger();
      EXPECT_TRUE(responder.Done());
    }
    EXPECT_EQ(host.Editor().CurrentCheckpoint(), "my_mark");
    // Read before the build is triggered, so the entry cannot be owed to it.
    EXPECT_NE(testing::ReadFileBytes(project + "bookmarks.txt")
                  .find(std::to_string(testing::kSampleIndexPageId) + "|my_mark"),
              std::string::npos);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    EXPECT_NE(testing::ReadFileBytes(index).find("id=\"my_mark\""), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    // Tidy exits with 1 for warnings and 2 for errors, so warnings alone pass.
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    // The front message is read only when the check fails, thus never from an empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
