// The page editor's commands through its context menu in the running
// program on the sample: Table ▸ Insert Row and Merge Cells, a picture's
// Alignment and Clear, and Paste as Text each change the page in one undo
// step, and a build writes what they did into the pages (tidy -e clean).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

constexpr int kHomePageWithPicture = 24;  // a picture in a paragraph of its own
constexpr int kPricesPageWithTable = 27;  // a table of two columns and five rows

// The context menu's entry, as the menu shows it for the caret's object.
QAction* ContextMenuEntry(PageEditorHost& host, const QString& submenu, const QString& caption) {
  // The menu has to be asked for before it is read: the request makes it fit the caret's object,
  // and the entries' visibility is looked at afterwards. It is hidden at once, as the test
  // triggers the actions directly.
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  // Captions carry a mark for the keyboard shortcut, so "&Left" has to compare equal to "Left".
  const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
  for (QAction* action : menu->actions()) {
    // A hidden entry at the top level counts as not offered and gives null. Inside a submenu only
    // the submenu itself has to be visible.
    if (submenu.isEmpty() && shown(action) == caption) return action->isVisible() ? action : nullptr;
    if (action->menu() && shown(action) == submenu && action->isVisible())
      for (QAction* entry : action->menu()->actions())
        if (shown(entry) == caption) return entry;
  }
  return nullptr;
}

// Presses the entry and checks that one undo takes the page back.
void PressEntryAndUndoOnce(PageEditorHost& host, const QString& submenu, const QString& caption) {
  SCOPED_TRACE(caption.toStdString());
  editor::EditorCore& core = host.Editor();
  // Undo and redo may move the caret, so the place is kept and set again at the end; the next
  // command then starts from the same object.
  const editor::Selection where = core.selection();
  const std::string page = richdoc::SaveVdoc(core.document());
  QAction* entry = ContextMenuEntry(host, submenu, caption);
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  const std::string changed = richdoc::SaveVdoc(core.document());
  // Without a change the undo below would take back some earlier step and prove nothing.
  ASSERT_NE(changed, page);
  ASSERT_TRUE(core.Undo());
  EXPECT_EQ(richdoc::SaveVdoc(core.document()), page);
  // The redo leaves the command's result in the page, which the caller's checks and the later
  // build rely on.
  EXPECT_TRUE(core.Redo());
  EXPECT_EQ(richdoc::SaveVdoc(core.document()), changed);
  core.SetSelection(where.anchor, where.caret);
}

// Looks at the page's top level only, not inside table cells, and gives -1 when no table is there.
int FirstTableItemOf(const richdoc::Document& doc) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).table) return i;
  return -1;
}

void ExpectTidyAccepts(const std::string& file) {
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  // tidy returns 0 for a clean page, 1 for warnings and 2 for errors, so warnings are let through.
  EXPECT_LT(tidy.exitCode, 2) << file << "\n" << tidy.output;
}

// Each command works on what the one before left behind, and one build at the end writes both
// pages. A failure early on can therefore show up again in the checks of the built files.
TEST(EditorCommandsGui, TablePictureAndPasteCommandsChangeThePageAndTheSite) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();

    MainWebTree()->SelectPageById(kPricesPageWithTable);
    QApplication::processEvents();
    const int table = FirstTableItemOf(core.document());
    ASSERT_GE(table, 0);
    const int rows = core.document().item(table).table->rowCount();
    // The caret goes into the table's row 1, column 0, because Insert Row is offered for a caret
    // in a cell.
    ASSERT_TRUE(core.SetCaret({{{table, 1, 0}}, 0, 0}));
    PressEntryAndUndoOnce(host, "Table", "Insert Row");
    EXPECT_EQ(core.document().item(table).table->rowCount(), rows + 1);
    // Selects row 1 from column 0 to column 1, the whole width of the table, so the merged cell
    // spans 2 columns.
    ASSERT_TRUE(core.SelectCells({{}, table, 0}, 1, 0, 1, 1));
    PressEntryAndUndoOnce(host, "Table", "Merge Cells");
    EXPECT_EQ(core.document().item(table).table->cell(1, 0).colSpan, 2);

    MainWebTree()->SelectPageById(kHomePageWithPicture);
    QApplication::processEvents();
    int picture = -1;
    for (int i = 0; i < core.document().count() && picture < 0; ++i)
      if (core.document().item(i).kind == richdoc::ItemKind::Picture) picture = i;
    ASSERT_GE(picture, 0);
    ASSERT_TRUE(core.SetCaret({{}, picture, 0}));
    PressEntryAndUndoOnce(host, "Alignment", "Left");
    // Right replaces the Left set just before, which is why the built page is searched for
    // float:right.
    PressEntryAndUndoOnce(host, "Alignment", "Right");
    PressEntryAndUndoOnce(host, "Clear", "Both");
    QGuiApplication::clipboard()->setText("Pasted as text.");
    ASSERT_TRUE(core.SetCaret({{}, 1, 0}));
    PressEntryAndUndoOnce(host, "", "Paste as Text");
    EXPECT_NE(editor::EditorDocumentText(core.document()).find("Pasted as text."), std::string::npos);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string prices = testing::ReadFileBytes(web + "en/prices.html");
    EXPECT_NE(prices.find("colspan=\"2\""), std::string::npos) << prices;
    const std::string home = testing::ReadFileBytes(web + "en/home.html");
    EXPECT_NE(home.find("float:right;"), std::string::npos) << home;
    EXPECT_NE(home.find("clear: both;"), std::string::npos) << home;
    EXPECT_NE(home.find("Pasted as text."), std::string::npos) << home;
    ExpectTidyAccepts(web + "en/prices.html");
    ExpectTidyAccepts(web + "en/home.html");
    // Closing the window ends the event loop, which lets RunVellomar return its exit code.
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
