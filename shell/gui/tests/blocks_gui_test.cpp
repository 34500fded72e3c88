// Layout blocks in the running program on the sample: the Div Block
// button's picker puts a two-column box at the caret and opens Div
// Properties on it, whose background and retractable effect the build
// writes into the page (tidy -e clean, no preview file left in web/);
// Cancel from the context menu leaves the page as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "commands/gui/tables/grid_picker.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "staged_program.h"

namespace vlm {
namespace {

// Runs `answer` on the modal dialog the next command opens.
template <class Dialog>
void AnswerNextBlockDialog(std::function<void(Dialog &)> answer,
                           bool &answered) {
  // The zero timer fires in the next event loop that runs, which is the modal dialog's own. It
  // must therefore be queued before the command that opens the dialog, and the caller's flag must
  // outlive it.
  QTimer::singleShot(0, [answer, &answered] {
    auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
    // A missing dialog, or one of another type, leaves the flag false, and the caller's check of
    // it reports the failure.
    if (!dialog)
      return;
    answered = true;
    answer(*dialog);
  });
}

QToolButton *RibbonButton(MainWindow &window, const char *name) {
  QAction *action = window.findChild<QAction *>(name);
  // The button is recognised by its default action. The test for a null action keeps buttons
  // without a default action from matching an unknown name.
  for (QToolButton *candidate : window.findChildren<QToolButton *>())
    if (action && candidate->defaultAction() == action)
      return candidate;
  return nullptr;
}

// Chooses `cols` columns in the one-row picker the button opened.
void PickBlockColumns(QToolButton &button, int cols) {
  button.click();
  auto *picker = button.findChild<GridPicker *>();
  // A failed assertion returns from this helper alone; the caller then stops at its own check that
  // the dialog was answered.
  ASSERT_NE(picker, nullptr);
  // Columns repeat every kCellWidth + kLine pixels after the first line. For 2 columns x is kLine
  // + (kCellWidth + kLine) + 4, four pixels inside the second cell; y stays in the first row.
  const QPoint at(
      GridPicker::kLine +
          (cols - 1) * (GridPicker::kCellWidth + GridPicker::kLine) + 4,
      GridPicker::kLine + 4);
  // The pointer is moved over the cell with no button held, so the picker sees the position before
  // the release arrives.
  QMouseEvent move(QEvent::MouseMove, at, picker->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picker, &move);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
}

QAction *PopupEntry(PageEditorHost &host, const QString &caption) {
  auto *menu = host.View().findChild<QMenu *>("pop_editor");
  // Emitting the signal stands in for a right click. The menu is hidden at once, as the caller
  // triggers the entry itself.
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  // Mnemonic ampersands are removed before the comparison, and a hidden entry counts as missing.
  for (QAction *action : menu->actions())
    if (QString(action->text()).remove('&') == caption && action->isVisible())
      return action;
  return nullptr;
}

// The whole scenario runs in a callback inside the running program, and its steps build on each
// other: the box is inserted and edited, text is typed into it, a cancelled edit is compared, and
// then the page is built. The typed text later serves as the landmark for finding the box in the
// HTML.
TEST(BlocksGui, ADivBoxIsInsertedEditedAndBuilt) {
  testing::GuiApplication();
  testing::StagedProgram program(
      testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow &window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    // Lets work queued by the page selection finish before the editor is used.
    QApplication::processEvents();
    PageEditorHost &host = *MainPageEditor();
    editor::EditorCore &core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));

    QToolButton *divButton = RibbonButton(window, "abtn_div");
    ASSERT_NE(divButton, nullptr);
    bool answered = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [](props::Tfrm_divProperties &dialog) {
          dialog.backgroundGroup->BgColor->setText("ffcc00");
          dialog.chb_retr->click();
          dialog.accept();
        },
        answered);
    // The dialog has to open and be accepted within this call, because the flag is checked right
    // after it.
    PickBlockColumns(*divButton, 2);
    ASSERT_TRUE(answered) << "the new box opens its properties";
    const std::optional<editor::Position> found = core.TableAtCaret();
    ASSERT_TRUE(found) << "the caret stays at the new box";
    const editor::Position box = *found;
    EXPECT_EQ(core.document().item(box.item).table->colCount(), 2);
    // A missing tag becomes an empty string, so the searches below fail with a message instead of
    // reading an empty optional.
    const std::string tag = core.ItemTag(box).value_or("");
    EXPECT_NE(tag.find("retr=TRUE"), std::string::npos) << tag;
    EXPECT_NE(tag.find("ffcc00"), std::string::npos) << tag;
    EXPECT_NE(tag.find("<c_2>"), std::string::npos) << tag;
    // The single path step names the box's item and its cell 0, 0, so the text lands inside the
    // first column and not beside the box.
    ASSERT_TRUE(core.SetCaret({{{box.item, 0, 0}}, 0, 0}));
    core.InsertText("Box text");

    // Cancel leaves the page as it was.
    const std::string before = richdoc::SaveVdoc(core.document());
    bool cancelled = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [](props::Tfrm_divProperties &dialog) {
          // The colour is changed before the reject so that the comparison can fail: an edit
          // applied by mistake would put 000000 where ffcc00 was.
          dialog.backgroundGroup->BgColor->setText("000000");
          dialog.reject();
        },
        cancelled);
    QAction *properties = PopupEntry(host, "Div Properties");
    ASSERT_NE(properties, nullptr);
    properties->trigger();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), before);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(web + "index.html");
    const size_t text = html.find("Box text");
    ASSERT_NE(text, std::string::npos) << html;
    // Searching backwards from the text finds the nearest opening div with such an id. The slice
    // up to the text then limits the style and class checks to this box.
    const size_t start = html.rfind("<div id=\"div_", text);
    ASSERT_NE(start, std::string::npos)
        << html.substr(text > 3000 ? text - 3000 : 0, 3600);
    const std::string boxHtml = html.substr(start, text - start);
    EXPECT_NE(boxHtml.find("background: #ffcc00;"), std::string::npos)
        << boxHtml;
    EXPECT_NE(boxHtml.find("class=\"div_"), std::string::npos) << boxHtml;
    // Searched in the whole page, since the script need not stand between the box's opening and
    // its text.
    EXPECT_NE(html.find(".rtable("), std::string::npos)
        << "the retractable box's script";
    const testing::CommandResult tidy =
        testing::RunCommand("tidy -e -q \"" + web + "index.html\"");
    // Tidy exits with 1 for warnings and 2 for errors, so warnings pass here.
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_FALSE(std::filesystem::exists(web + "nfx.html"));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

} // namespace
} // namespace vlm
