// The page editor's context menu on blocks and lists, and the page tree's
// Add External Link, in the running program on the sample: a tab, slide,
// div column or list item inserted by a right click shows at once with the
// caret in it, is clicked, typed into and built, a list item taken two levels in builds
// as a list inside a list inside a list, HTML/Scripts opens the HTML code
// dialog, and an external link becomes a menu entry to a page framing its
// address.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "plugins/gui/widgets/html_code_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/grid_pick.h"
#include "program/tests/support/ribbon_button.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

namespace vlm {
namespace {

constexpr int kEnglishHomePage = 24;

// The visible entry of the page editor's context menu (or of its submenu).
QAction* ContextEntry(PageEditorHost& host, const QString& caption, const QString& submenu = {}) {
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  emit host.View().contextMenuRequested(QPoint(10, 10));
  // Looked up while the menu is open: the Lists submenu lends its entries only then.
  QMenu* in = menu;
  if (!submenu.isEmpty())
    for (QAction* action : menu->actions())
      if (action->menu() && QString(action->text()).remove('&') == submenu) in = action->menu();
  QAction* found = nullptr;
  for (QAction* action : in->actions())
    if (QString(action->text()).remove('&') == caption && action->isVisible() && action->isEnabled()) found = action;
  menu->hide();
  return found;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A dialog the next command opens is accepted as it stands.
void AcceptDialogAsItOpens() {
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
}

// A block of three tabs, slides, columns or list items, made with its
// button on the Tables and Layout bar; its properties dialog, when it opens
// one, is accepted as it opens.
std::optional<editor::Position> InsertBlockOfThree(MainWindow& window, editor::EditorCore& core, const char* button,
                                                   bool byRows) {
  AcceptDialogAsItOpens();
  QToolButton* opener = testing::RibbonButton(window, button);
  if (!opener) return std::nullopt;
  testing::PickGridSize(*opener, byRows ? 1 : 3, byRows ? 3 : 1);
  return core.TableAtCaret();
}

// Where a click lands in a cell of the table: beside the start of its text.
QPoint InCell(editor::PageEditorView& view, const editor::Position& table, int row, int col) {
  editor::Position start{table.path, 0, 0};
  start.path.push_back({table.item, row, col});
  return view.CaretRect(start).center() + QPoint(1, 0);
}

// Right click at a point of the page editor, then a click on the entry of
// the menu that opens; a dialog the entry opens is accepted.
bool ChooseFromContextMenu(editor::PageEditorView& view, QPoint at, const QString& caption) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
  auto* menu = view.findChild<QMenu*>("pop_editor");
  if (!menu || !menu->isVisible()) return false;
  QAction* entry = nullptr;
  for (QAction* action : menu->actions())
    if (QString(action->text()).remove('&') == caption && action->isVisible() && action->isEnabled()) entry = action;
  if (!entry) {
    menu->hide();
    return false;
  }
  AcceptDialogAsItOpens();
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  if (menu->isVisible()) entry->trigger();  // an offscreen menu may miss the click
  return true;
}

// The text of a cell of the table, its text runs joined.
std::string CellText(const editor::EditorCore& core, const editor::Position& table, int row, int col) {
  std::string text;
  for (const richdoc::Item& item : core.document().item(table.item).table->cell(row, col).document->items())
    text += item.text;
  return text;
}

TEST(BlockMenuCommandsGui, ANewTabSlideColumnOrListItemShowsAndIsTypedIntoAndBuilt) {
  const struct {
    const char* name;
    const char* button;  // on the Tables and Layout bar
    bool byRows;
    const char* insert;
    const char* remove;
    int row, col;            // the second one, right clicked
    int newRow, newCol;      // the new one beside it
    const char* title;       // the new one's title
    int typedRow, typedCol;  // the cell then clicked and typed into
    const char* built;       // that cell's text in the built page
    const char* mark;        // found once for each in the built page
  } cases[] = {
      {"tabs", "abtn_htabs", false, "Insert Tab", "Delete Tab", 0, 1, 0, 2, "tab 4", 0, 2, "tab 4 Tyres",
       "<li class=\"litab"},
      {"slides", "abtn_slidebar", false, "Insert Slide", "Delete Slide", 0, 1, 0, 2, "slide 4", 1, 2, "Tyres",
       "<div class=\"tb\">"},
      {"div columns", "abtn_div", false, "Insert Column", "Delete Columns", 0, 1, 0, 2, "", 0, 2, "Tyres", nullptr},
      {"list rows", "abtn_vlist", true, "Insert Row", "Delete Rows", 1, 0, 1, 0, "", 1, 0, "Tyres", nullptr},
      {"list rows asked", "abtn_vlist", true, "Insert Rows", "Delete Rows", 1, 0, 1, 0, "", 1, 0, "Tyres", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::GuiApplication();
    testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1366|768|\r\n"), true);
    testing::RecordingSink messages;
    const std::string web = program.App() + "data/demo/web/";
    int afterInsert = 0, afterDelete = 0;
    std::string title;
    bool titleOnOneLine = false;
    std::string builtPage;

    ProgramOptions options;
    options.ports.desktopDialogs = false;
    options.ports.desktopLaunchers = false;
    options.afterFirstShowing = [&](MainWindow& window) {
      const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
      MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
      QApplication::processEvents();
      PageEditorHost& host = *MainPageEditor();
      editor::EditorCore& core = host.Editor();
      editor::PageEditorView& view = host.View();
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      const std::optional<editor::Position> block = InsertBlockOfThree(window, core, c.button, c.byRows);
      ASSERT_TRUE(block);
      const auto count = [&] {
        const richdoc::Table& t = *core.document().item(block->item).table;
        return c.byRows ? t.rowCount() : t.colCount();
      };
      const auto cellEnd = [&](int row, int col) {
        editor::Position end{block->path, 0, 0};
        end.path.push_back({block->item, row, col});
        end.offset = static_cast<int>(CellText(core, *block, row, col).size());
        return end;
      };
      ASSERT_EQ(count(), 3);

      ASSERT_TRUE(ChooseFromContextMenu(view, InCell(view, *block, c.row, c.col), c.insert));
      afterInsert = count();
      title = CellText(core, *block, c.newRow, c.newCol);
      // The new one has the caret.
      const std::optional<editor::CellRange> edited = core.EditedCell();
      ASSERT_TRUE(edited);
      EXPECT_EQ(std::pair(edited->top, edited->left), std::pair(c.newRow, c.newCol)) << "the caret in the new one";
      // Away from it and back: a click just after the text of its cell puts the caret there.
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InCell(view, *block, c.row, c.col));
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InCell(view, *block, c.newRow, c.newCol));
      const editor::Position typedEnd = cellEnd(c.typedRow, c.typedCol);
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.CaretRect(typedEnd).center() + QPoint(2, 0));
      ASSERT_EQ(core.selection().caret, typedEnd) << "the click went elsewhere";
      QTest::keyClicks(&view, typedEnd.offset > 0 ? " Tyres" : "Tyres");
      view.UpdateLayout();
      // Seen whole, the title stands on one line: its tab has room.
      editor::Position titleStart = cellEnd(c.newRow, c.newCol);
      const editor::Position titleEnd = titleStart;
      titleStart.offset = 0;
      titleOnOneLine = view.CaretRect(titleStart).top() == view.CaretRect(titleEnd).top();
      window.Action("actBuild")->trigger();
      QApplication::processEvents();
      // Read before the delete: closing the project writes the edited page again.
      builtPage = LoadTextFile(web + "index.html");

      ASSERT_TRUE(ChooseFromContextMenu(view, InCell(view, *block, c.newRow, c.newCol), c.remove));
      afterDelete = count();
    };
    ASSERT_EQ(RunVellomar(options), 0);
    for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
    EXPECT_EQ(afterInsert, 4);
    EXPECT_EQ(afterDelete, 3);
    EXPECT_EQ(title, c.title);
    EXPECT_TRUE(titleOnOneLine);
    EXPECT_NE(builtPage.find(c.built), std::string::npos) << builtPage;
    if (c.mark) {
      EXPECT_EQ(Occurrences(builtPage, c.mark), 4) << builtPage;
    }
    SaveTextFile(web + "built_with_four.html", builtPage);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "built_with_four.html'");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  }
}

TEST(BlockMenuCommandsGui, TwoLevelsInMakeANestedListAndHtmlScriptsOpensItsDialog) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  std::string pageFile;
  bool htmlDialog = false;

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(kEnglishHomePage);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    core.SelectAll();
    core.DeleteSelection();
    for (const char* line : {"Wheels", "Spokes", "Nipples"}) {
      if (*line != 'W') core.InsertParagraphBreak(core.CurrentParaStyle());
      core.InsertText(line);
    }
    core.SelectAll();
    auto* lists = window.findChild<QMenu*>("pop_lists");
    ASSERT_NE(lists, nullptr);
    emit lists->aboutToShow();
    for (QAction* action : lists->actions())
      if (action->text() == "Bullets") action->trigger();
    ASSERT_TRUE(core.SetCaret({{}, core.document().count() - 1, 0}));
    for (int i = 0; i < 2; ++i) {
      QAction* in = ContextEntry(host, "Increase list level", "Lists");
      ASSERT_NE(in, nullptr);
      in->trigger();
    }
    QAction* html = ContextEntry(host, "HTML/Scripts");
    ASSERT_NE(html, nullptr);
    testing::ModalResponder responder;
    responder.Then([&](QWidget* dialog) {
      htmlDialog = qobject_cast<TfrmHtmlCode*>(dialog) != nullptr;
      static_cast<QDialog*>(dialog)->reject();
    });
    html->trigger();
    EXPECT_TRUE(responder.Done());
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    pageFile = program.App() + "data/demo/web/en/home.html";
  };
  ASSERT_EQ(RunVellomar(options), 0);
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  EXPECT_TRUE(htmlDialog);
  const std::string page = ExtractBetween(LoadTextFile(pageFile), "<!--page-->", "<!--/page-->");
  const std::string before = page.substr(0, page.find("Nipples"));
  ASSERT_NE(page.find("Nipples"), std::string::npos) << page;
  EXPECT_EQ(Occurrences(before, "<ul") - Occurrences(before, "</ul>"), 3) << page;
  EXPECT_EQ(Occurrences(page, "<ul"), Occurrences(page, "</ul>")) << page;
}

TEST(BlockMenuCommandsGui, AddExternalLinkPutsAMenuEntryToAPageFramingTheAddress) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  testing::ScriptedNamePrompter names({testing::NameAnswer("Cycle routes", "https://routes.example.org/")});
  std::string link;
  int linkPage = 0;

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(kEnglishHomePage);
    QApplication::processEvents();
    // The tree's pop-up opens on the selected page, as a right click there opens it.
    auto* tree = window.findChild<PageTreeView*>("PageTreeView");
    ASSERT_NE(tree, nullptr);
    emit tree->customContextMenuRequested(tree->visualRect(tree->currentIndex()).center());
    auto* menu = window.findChild<QMenu*>("pop_pagetree");
    ASSERT_NE(menu, nullptr);
    menu->hide();
    QAction* add = nullptr;
    for (QAction* action : menu->actions())
      if (action->objectName() == "act_addexternallink") add = action;
    ASSERT_TRUE(add && add->isVisible() && add->isEnabled());
    add->trigger();
    Dataset& pages = dm().tabWeb;
    link = pages.FieldByName("W_EXTERNLINK").AsString();
    linkPage = pages.FieldByName("W_ID").AsInteger();
    EXPECT_EQ(pages.FieldByName("W_MENUNAME").AsString(), "Cycle routes");
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  EXPECT_EQ(names.titles, std::vector<std::string>{"External Link"});
  EXPECT_EQ(link, "https://routes.example.org/");
  const std::string home = LoadTextFile(program.App() + "data/demo/web/en/home.html");
  // The menu leads to the link's own page, which frames the address.
  const std::string entry = ExtractBetween(home, "<li id=\"mi" + std::to_string(linkPage) + "\">", "</li>");
  ASSERT_NE(entry.find(">Cycle routes</a>"), std::string::npos) << home;
  const std::string target = ExtractBetween(entry, "href=\"../en/", "\"");
  ASSERT_FALSE(target.empty()) << entry;
  const std::string linkPageFile = LoadTextFile(program.App() + "data/demo/web/en/" + target);
  EXPECT_NE(linkPageFile.find("src=\"https://routes.example.org/\""), std::string::npos) << linkPageFile;
}

}  // namespace
}  // namespace vlm
