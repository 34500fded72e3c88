// The page editor's context menu on blocks and lists, and the page tree's
// Add External Link, in the running program on the sample: a tab inserted
// into three tabs builds into four, a list item taken two levels in builds
// as a list inside a list inside a list, HTML/Scripts opens the HTML code
// dialog, and an external link becomes a menu entry to a page framing its
// address.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "commands/gui/tables/grid_picker.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "plugins/gui/widgets/html_code_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/tests/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

namespace vlm {
namespace {

// Drives menu commands of the full program and checks both the live document and the files a build
// writes. Each test stages its own program and does its work in the afterFirstShowing callback,
// which runs inside RunVellomar and ends by closing the window. Inside it a page is selected
// first, then edited or extended, then built. What the later checks need is copied into locals
// outside the callback, so that they can run without a window or an editor.
constexpr int kEnglishHomePage = 24;

// The visible entry of the page editor's context menu (or of its submenu).
QAction* ContextEntry(PageEditorHost& host, const QString& caption, const QString& submenu = {}) {
  // The signal is emitted by hand in place of a right click. The entries depend on where the caret
  // is, so the caller sets the caret before this call.
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  emit host.View().contextMenuRequested(QPoint(10, 10));
  // Looked up while the menu is open: the Lists submenu lends its entries only then.
  QMenu* in = menu;
  // Captions are compared without the ampersands that mark mnemonics. If no submenu has the name,
  // the search stays in the top menu.
  if (!submenu.isEmpty())
    for (QAction* action : menu->actions())
      if (action->menu() && QString(action->text()).remove('&') == submenu) in = action->menu();
  QAction* found = nullptr;
  // A hidden or disabled entry counts as absent, so null means that the command is not offered
  // here. Of two matches the later one wins.
  for (QAction* action : in->actions())
    if (QString(action->text()).remove('&') == caption && action->isVisible() && action->isEnabled()) found = action;
  menu->hide();
  return found;
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(BlockMenuCommandsGui, ATabInsertedThroughTheContextMenuBuildsIntoFourTabs) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  const std::string web = program.App() + "data/demo/web/";
  int tabsAfterInsert = 0, tabsAfterDelete = 0;
  std::string builtPage;

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // Closes the window however the callback ends. A failed ASSERT returns from the lambda alone,
    // and RunVellomar would otherwise keep waiting on the open window.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    // Three tabs from the Tabs button's picker; their properties dialog is accepted as it opens.
    QTimer::singleShot(0, [] {
      // Queued before the click because the modal dialog holds up the code below until it is
      // closed. If another widget or none is modal, the cast gives null and nothing is accepted.
      auto* dialog = dynamic_cast<props::Tfrm_tabsProperties*>(QApplication::activeModalWidget());
      if (dialog) dialog->accept();
    });
    QToolButton* tabsButton = nullptr;
    for (QToolButton* candidate : window.findChildren<QToolButton*>())
      if (candidate->defaultAction() && candidate->defaultAction()->objectName() == "abtn_htabs") tabsButton = candidate;
    ASSERT_NE(tabsButton, nullptr);
    tabsButton->click();
    auto* picker = tabsButton->findChild<GridPicker*>();
    ASSERT_NE(picker, nullptr);
    // Skips the leading line and two cells with their lines, then goes 4 pixels into the third
    // cell; vertically it stays in the first row. The picker thus reads three columns by one row.
    const QPoint third(GridPicker::kLine + 2 * (GridPicker::kCellWidth + GridPicker::kLine) + 4, GridPicker::kLine + 4);
    // The pointer has to reach the cell before the button is released there, so a move with no
    // button held is sent first.
    QMouseEvent move(QEvent::MouseMove, third, picker->mapToGlobal(third), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picker, &move);
    QTest::mouseRelease(picker, Qt::LeftButton, {}, third);
    // A tab set is held as a table with one column per tab, so colCount is the number of tabs. The
    // position's item index is reused below to address cells inside it.
    const std::optional<editor::Position> tabs = core.TableAtCaret();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(core.document().item(tabs->item).table->colCount(), 3);

    // The path names the table's item, row 0 and column 2, which is the third and last tab.
    ASSERT_TRUE(core.SetCaret({{{tabs->item, 0, 2}}, 0, 0}));
    QAction* insert = ContextEntry(host, "Insert Tab");
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    tabsAfterInsert = core.document().item(tabs->item).table->colCount();
    // The new tab comes after the caret's one: inserting at column 2 of three gives column 3 of
    // four.
    ASSERT_TRUE(core.SetCaret({{{tabs->item, 0, 3}}, 0, 0}));
    core.InsertText("Tyres");  // the new tab's title
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    // Read before Delete Tab: closing the project writes the edited page again.
    builtPage = LoadTextFile(web + "index.html");

    // Delete Tab works on the tab that holds the caret, so the caret goes back into the added
    // column and the count falls from 4 to 3.
    ASSERT_TRUE(core.SetCaret({{{tabs->item, 0, 3}}, 0, 0}));
    QAction* remove = ContextEntry(host, "Delete Tab");
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    tabsAfterDelete = core.document().item(tabs->item).table->colCount();
    EXPECT_EQ(ContextEntry(host, "Insert Slide"), nullptr) << "slide commands belong to slide bars";
  };
  ASSERT_EQ(RunVellomar(options), 0);
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  EXPECT_EQ(tabsAfterInsert, 4);
  EXPECT_EQ(tabsAfterDelete, 3);
  // The search text leaves the class name open at its end, so it finds every class attribute that
  // begins with htab; four tabs must give exactly four.
  EXPECT_EQ(Occurrences(builtPage, "class=\"htab"), 4) << builtPage;
  EXPECT_NE(builtPage.find("Tyres"), std::string::npos);
  // Tidy needs a file, and index.html may have been written again when the project closed, so the
  // text kept from the build is saved under a name of its own.
  SaveTextFile(web + "built_with_four_tabs.html", builtPage);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "built_with_four_tabs.html'");
  // Tidy exits with 1 for warnings and 2 for errors, so warnings pass.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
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
    // The sample's own content is removed first, so that the three typed lines are all the text
    // the list is made from.
    core.SelectAll();
    core.DeleteSelection();
    for (const char* line : {"Wheels", "Spokes", "Nipples"}) {
      // Only the first line begins with W, so a break goes in before the second and third: three
      // paragraphs, with no empty one at the end.
      if (*line != 'W') core.InsertParagraphBreak(core.CurrentParaStyle());
      core.InsertText(line);
    }
    core.SelectAll();
    auto* lists = window.findChild<QMenu*>("pop_lists");
    ASSERT_NE(lists, nullptr);
    // Emitted without opening the menu, so that whatever prepares its entries on showing has run
    // before they are searched.
    emit lists->aboutToShow();
    for (QAction* action : lists->actions())
      if (action->text() == "Bullets") action->trigger();
    // Only the last paragraph, "Nipples", is to move in; the selection of all three would take the
    // others along.
    ASSERT_TRUE(core.SetCaret({{}, core.document().count() - 1, 0}));
    // The entry is looked up afresh for each step, since the submenu holds its entries only while
    // the menu is open. Bullets gives level one, and two steps make it three.
    for (int i = 0; i < 2; ++i) {
      QAction* in = ContextEntry(host, "Increase list level", "Lists");
      ASSERT_NE(in, nullptr);
      in->trigger();
    }
    QAction* html = ContextEntry(host, "HTML/Scripts");
    ASSERT_NE(html, nullptr);
    testing::ModalResponder responder;
    // The answer is set up before the trigger, which does not return until the dialog closes. The
    // type is noted for the check after the run, and the reject ends the dialog.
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
  // Cut down to the page's own content, so that lists in the surrounding template, such as menus,
  // do not count.
  const std::string page = ExtractBetween(LoadTextFile(pageFile), "<!--page-->", "<!--/page-->");
  const std::string before = page.substr(0, page.find("Nipples"));
  ASSERT_NE(page.find("Nipples"), std::string::npos) << page;
  // Lists opened but not yet closed before the word give its depth. Three opening tags and no
  // closing one give 3; a list closed earlier cancels itself out.
  EXPECT_EQ(Occurrences(before, "<ul") - Occurrences(before, "</ul>"), 3) << page;
  EXPECT_EQ(Occurrences(page, "<ul"), Occurrences(page, "</ul>")) << page;
}

TEST(BlockMenuCommandsGui, AddExternalLinkPutsAMenuEntryToAPageFramingTheAddress) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  // Supplies the name and address when the command prompts for them; the prompter also records the
  // prompt's title, which is checked after the run.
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
    // The fields are read from the dataset's current record, so this relies on the command leaving
    // it on the page just added.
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
  // Takes the file name out of the entry's link: from href="../en/routes.html" it would be
  // routes.html, which is then opened in the same folder.
  const std::string target = ExtractBetween(entry, "href=\"../en/", "\"");
  ASSERT_FALSE(target.empty()) << entry;
  const std::string linkPageFile = LoadTextFile(program.App() + "data/demo/web/en/" + target);
  EXPECT_NE(linkPageFile.find("src=\"https://routes.example.org/\""), std::string::npos) << linkPageFile;
}

}  // namespace
}  // namespace vlm
