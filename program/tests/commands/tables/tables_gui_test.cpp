// Tables in the running program on the sample: the Table button's picker
// puts a 3 x 2 table at the caret, the context menu adds a row and merges
// two cells, Cell Properties gives a cell a background and a border, Table
// Properties previews the table and makes it 100% wide and a "Type I" box,
// and the build writes all of it into the page (tidy -e clean). Table Blocks
// Presets is one window beside Table Properties, and a drop-down box works
// in a real browser.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "commands/gui/tables/grid_picker.h"
#include "commands/gui/tables/table_block_presets_dialog.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "commands/gui/tables/table_properties_dialog.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/tables/cell_properties_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/ribbon_button.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Fills the modal dialog the next command opens, then presses OK.
template <class Dialog>
void AnswerNextTableDialog(std::function<void(Dialog&)> fill, bool& answered) {
  QTimer::singleShot(0, [fill, &answered] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    fill(*dialog);
    answered = true;
    dialog->accept();
  });
}

// The entry of the editor's context menu, or of its submenu, that shows Caption.
QAction* EditorMenuEntry(QMenu* menu, const QString& submenu, const QString& caption) {
  const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
  for (QAction* action : menu->actions()) {
    if (submenu.isEmpty() && shown(action) == caption) return action->isVisible() ? action : nullptr;
    if (action->menu() && shown(action) == submenu && action->isVisible())
      for (QAction* entry : action->menu()->actions())
        if (shown(entry) == caption) return entry;
  }
  return nullptr;
}

QAction* TablesMenuEntry(PageEditorHost& host, const QString& submenu, const QString& caption) {
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  return EditorMenuEntry(menu, submenu, caption);
}

// Drags out cols x rows in the picker the button opened and releases there.
void PickTableSize(QToolButton& button, int cols, int rows) {
  button.click();
  auto* picker = button.findChild<GridPicker*>();
  ASSERT_NE(picker, nullptr);
  const QPoint at(GridPicker::kLine + (cols - 1) * (GridPicker::kCellWidth + GridPicker::kLine) + 4,
                  GridPicker::kLine + (rows - 1) * (GridPicker::kCellHeight + GridPicker::kLine) + 4);
  QMouseEvent move(QEvent::MouseMove, at, picker->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picker, &move);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
}

TEST(TablesGui, APickedTableIsEditedFromTheContextMenuAndBuilt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string index = program.App() + "data/demo/web/index.html";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));

    QToolButton* button = testing::RibbonButton(window, "abtn_table");
    ASSERT_NE(button, nullptr);
    PickTableSize(*button, 3, 2);
    const std::optional<editor::CellRange> first = core.SelectedCells();
    ASSERT_TRUE(first) << "the new table's first cell is selected";
    const editor::Position table = first->table;
    const auto tableNow = [&]() -> const richdoc::Table& { return *core.document().item(table.item).table; };
    EXPECT_EQ(tableNow().colCount(), 3);
    EXPECT_EQ(tableNow().rowCount(), 2);
    core.InsertText("Cell one");

    QAction* insertRow = TablesMenuEntry(host, "Table", "Insert Row");
    ASSERT_NE(insertRow, nullptr);
    insertRow->trigger();
    EXPECT_EQ(tableNow().rowCount(), 3);
    ASSERT_TRUE(core.SelectCells(table, 2, 0, 2, 1));
    QAction* merge = TablesMenuEntry(host, "Table", "Merge Cells");
    ASSERT_NE(merge, nullptr);
    merge->trigger();
    EXPECT_EQ(tableNow().cell(2, 0).colSpan, 2);

    bool cellAnswered = false;
    AnswerNextTableDialog<props::Tweb_cellProperties_frm>(
        [](props::Tweb_cellProperties_frm& dialog) {
          // Pasted with its "#": the box's colour is the six digits.
          dialog.backgroundGroup->BgColor->setText("#FFCC88");
          dialog.borderGroup->BorderAll->setChecked(true);
          dialog.borderGroup->BorderSize->setText("1");
          dialog.borderGroup->BorderStyle->setCurrentText("solid");
          dialog.borderGroup->BorderColor->setText("336699");
        },
        cellAnswered);
    QAction* cellProperties = TablesMenuEntry(host, "", "Cell Properties");
    ASSERT_NE(cellProperties, nullptr);
    cellProperties->trigger();
    ASSERT_TRUE(cellAnswered);
    EXPECT_NE(tableNow().cell(2, 0).cellCss.find("solid"), std::string::npos) << tableNow().cell(2, 0).cellCss;

    bool tableAnswered = false;
    AnswerNextTableDialog<Tfrm_tableProperties>(
        [](Tfrm_tableProperties& dialog) {
          // The preview beside the settings shows the table as the page's build writes it.
          const std::string preview = dialog.PreviewPage();
          EXPECT_NE(preview.find("id=\"edtable\""), std::string::npos) << preview;
          EXPECT_NE(preview.find("Cell one"), std::string::npos) << preview;
          EXPECT_TRUE(std::filesystem::exists(dialog.PreviewFile()));
          dialog.ed_width->setText("100%");
          dialog.cb_bordertype->setCurrentText("Type I");
          dialog.ed_caption->setText("Our table");
        },
        tableAnswered);
    QAction* tableProperties = TablesMenuEntry(host, "Table", "Table Properties");
    ASSERT_NE(tableProperties, nullptr);
    tableProperties->trigger();
    ASSERT_TRUE(tableAnswered);
    EXPECT_EQ(tableNow().bestWidth, -100);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(index);
    const size_t start = html.find("Cell one");
    ASSERT_NE(start, std::string::npos) << html;
    EXPECT_NE(html.find("colspan=\"2\"", start), std::string::npos) << html;
    EXPECT_NE(html.find("background: #ffcc88;", start), std::string::npos) << html;
    EXPECT_NE(html.find("1px solid #336699", start), std::string::npos) << html;
    const size_t box = html.find("class=\"topic_bg\"");
    ASSERT_NE(box, std::string::npos) << html;
    EXPECT_LT(box, start);
    EXPECT_NE(html.find("Our table", box), std::string::npos);
    EXPECT_NE(html.find("width:100%", box), std::string::npos) << html;
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Runs Steps in the program on the sample's index page once the Table
// button's picker has put a 3 x 2 table at the page's start, its first cell
// selected; Steps get the table's place and the built index page's file.
using PickedTableSteps =
    std::function<void(MainWindow&, PageEditorHost&, const editor::Position& table, const std::string& index)>;
void WithAPickedTable(const PickedTableSteps& steps) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string index = program.App() + "data/demo/web/index.html";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    ASSERT_TRUE(host.Editor().SetCaret({{}, 0, 0}));
    QToolButton* button = testing::RibbonButton(window, "abtn_table");
    ASSERT_NE(button, nullptr);
    PickTableSize(*button, 3, 2);
    const std::optional<editor::CellRange> first = host.Editor().SelectedCells();
    ASSERT_TRUE(first);
    steps(window, host, first->table, index);
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// A new empty table can be entered: its empty cells are a line of normal
// text high, a click puts the caret into one and typing fills it, and the
// arrow key down moves on to the cell below.
TEST(TablesGui, ANewEmptyTablesCellsTakeTheCaretFromAClickAndTheArrowKeys) {
  WithAPickedTable([](MainWindow&, PageEditorHost& host, const editor::Position& table, const std::string&) {
    editor::EditorCore& core = host.Editor();
    editor::PageEditorView& view = host.View();
    const auto cellText = [&](int row, int col) {
      const richdoc::Document& cell = *core.document().item(table.item).table->cell(row, col).document;
      return cell.count() > 0 ? cell.item(0).text : std::string();
    };
    const std::vector<QRect> selected = view.SelectionRects();
    ASSERT_EQ(selected.size(), 1u);
    const editor::QtTextMeasurer measurer;
    const int line = editor::EmptyLineHeight(*core.document().item(table.item).table->cell(0, 0).document, measurer);
    EXPECT_GE(selected[0].height(), line);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, selected[0].center());
    EXPECT_FALSE(core.SelectedCells());
    ASSERT_EQ(core.selection().caret.path.size(), 1u);
    EXPECT_EQ(core.selection().caret.path[0].row, 0);
    EXPECT_EQ(core.selection().caret.path[0].col, 0);
    EXPECT_GE(view.CaretRect(core.selection().caret).height(), line);
    QTest::keyClicks(&view, "Wheels");
    EXPECT_EQ(cellText(0, 0), "Wheels");

    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_EQ(core.selection().caret.path.size(), 1u);
    EXPECT_EQ(core.selection().caret.path[0].row, 1);
    QTest::keyClicks(&view, "Tyres");
    EXPECT_EQ(cellText(1, 0), "Tyres");
  });
}

// The context menu's commands act on the cell that was right-clicked, not
// on the one that held the caret: Cell Properties colours that cell only.
TEST(TablesGui, CellPropertiesFromARightClickActOnTheClickedCell) {
  WithAPickedTable([](MainWindow& window, PageEditorHost& host, const editor::Position& table,
                      const std::string& index) {
    editor::EditorCore& core = host.Editor();
    editor::PageEditorView& view = host.View();
    const auto cellAt = [&](int row, int col) {
      editor::DocPath path = table.path;
      path.push_back({table.item, row, col});
      return editor::Position{path, 0, 0};
    };
    ASSERT_TRUE(core.SetCaret(cellAt(1, 1)));
    core.InsertText("Milk");
    ASSERT_TRUE(core.SetCaret(cellAt(0, 0)));
    core.InsertText("Bread");
    ASSERT_EQ(core.selection().caret.path.back().row, 0) << "the caret stays in \"Bread\"";

    auto* menu = view.findChild<QMenu*>("pop_editor");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.CaretRect(cellAt(1, 1)).center());
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    QAction* cellProperties = EditorMenuEntry(menu, "", "Cell Properties");
    ASSERT_NE(cellProperties, nullptr);
    bool answered = false;
    AnswerNextTableDialog<props::Tweb_cellProperties_frm>(
        [](props::Tweb_cellProperties_frm& dialog) { dialog.backgroundGroup->BgColor->setText("33CC33"); }, answered);
    cellProperties->trigger();
    ASSERT_TRUE(answered);
    const auto green = [&](int row, int col) {
      return QString::fromStdString(core.document().item(table.item).table->cell(row, col).cellCss)
          .contains("33cc33", Qt::CaseInsensitive);
    };
    EXPECT_TRUE(green(1, 1));
    EXPECT_FALSE(green(0, 0));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(index);
    const size_t bread = html.find("Bread"), milk = html.find("Milk"), colour = html.find("#33cc33");
    ASSERT_NE(milk, std::string::npos) << html;
    ASSERT_NE(colour, std::string::npos) << html;
    EXPECT_LT(bread, colour) << "the cell of \"Milk\" is green, not the one of \"Bread\"";
    EXPECT_LT(colour, milk);
    EXPECT_EQ(html.find("#33cc33", colour + 1), std::string::npos) << html;
  });
}

// A cell's background picture keeps how it repeats and where it lies when
// Cell Properties opens on it again, also after the page was left and loaded
// anew.
TEST(TablesGui, CellPropertiesReopenWithTheCellsBackgroundRepeatAndPosition) {
  WithAPickedTable([](MainWindow&, PageEditorHost& host, const editor::Position& table, const std::string&) {
    editor::EditorCore& core = host.Editor();
    const auto caretInFirstCell = [&] {
      editor::DocPath path = table.path;
      path.push_back({table.item, 0, 0});
      ASSERT_TRUE(core.SetCaret(editor::Position{path, 0, 0}));
    };
    caretInFirstCell();
    const auto open = [&](std::function<void(props::Tweb_cellProperties_frm&)> look) {
      QAction* cellProperties = TablesMenuEntry(host, "", "Cell Properties");
      ASSERT_NE(cellProperties, nullptr);
      bool answered = false;
      AnswerNextTableDialog<props::Tweb_cellProperties_frm>(look, answered);
      cellProperties->trigger();
      ASSERT_TRUE(answered);
    };
    open([](props::Tweb_cellProperties_frm& dialog) {
      dialog.backgroundGroup->BgImage->setText("cellbg.png");
      dialog.backgroundGroup->bgRepeat->setCurrentText("no-repeat");
      dialog.backgroundGroup->bgPosition->setCurrentText("left");
    });
    const auto shows = [&](const char* when) {
      SCOPED_TRACE(when);
      QString repeat, position, picture;
      open([&](props::Tweb_cellProperties_frm& dialog) {
        repeat = dialog.backgroundGroup->bgRepeat->currentText();
        position = dialog.backgroundGroup->bgPosition->currentText();
        picture = dialog.backgroundGroup->BgImage->text();
      });
      EXPECT_EQ(repeat, "no-repeat");
      EXPECT_EQ(position, "left");
      EXPECT_TRUE(picture.endsWith("cellbg.png")) << picture.toStdString();
    };
    shows("reopened at once");
    MainWebTree()->SelectPageById(24);  // another page of the sample
    QApplication::processEvents();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    caretInFirstCell();
    shows("reopened after the page was loaded again");
  });
}

QAction* BlocksMenuEntry(MainWindow& window, const QString& caption) {
  auto* menu = window.findChild<QMenu*>("mi_blocks");
  if (!menu) return nullptr;
  emit menu->aboutToShow();  // the menu lists the presets anew
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

// "Manage Table Blocks" shows one window that blocks nothing; closing it
// hides it and the menu shows the same window again. It stays usable while
// Table Properties is open: a box preset saved in it is offered among
// Table Properties' box kinds at once, the chosen kind kept. Closing Table
// Properties frees it, and the menu then makes a new one.
TEST(TablesGui, TheBlockPresetsWindowWorksBesideTableProperties) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  program.root.Write("app/webtemplates/templatesuser.ini", "vandel21|\r\n");
  program.root.Write("app/presets/blocks.ini", "[TEMPLATES]\r\n[END]\r\n");
  testing::RecordingSink messages;
  const PresetDialogs savedDialogs = CurrentPresetDialogs();
  SetPresetDialogs({{}, [](const std::string&, const std::string&) { return std::string("my box"); }});

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    ASSERT_TRUE(host.Editor().SetCaret({{}, 0, 0}));
    QToolButton* tableButton = testing::RibbonButton(window, "abtn_table");
    ASSERT_NE(tableButton, nullptr);
    PickTableSize(*tableButton, 2, 2);

    QAction* manage = BlocksMenuEntry(window, "Manage Table Blocks");
    ASSERT_NE(manage, nullptr);
    manage->trigger();
    QPointer<Tfrm_framedtables> presets = TableBlockPresetsWindow();
    ASSERT_FALSE(presets.isNull());
    EXPECT_TRUE(presets->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window blocks nothing";
    EXPECT_EQ(presets->cb_templates->currentText(), "vandel21");
    presets->btn_Cancel->click();
    EXPECT_FALSE(presets->isVisible());
    manage->trigger();
    EXPECT_EQ(TableBlockPresetsWindow(), presets.data()) << "shown again, not made again";
    EXPECT_TRUE(presets->isVisible());
    presets->cb_styles->setCurrentIndex(presets->cb_styles->findText("v4"));

    window.activateWindow();  // the user goes back to the page
    QApplication::processEvents();
    bool answered = false;
    AnswerNextTableDialog<Tfrm_tableProperties>(
        [&](Tfrm_tableProperties& dialog) {
          dialog.cb_bordertype->setCurrentText("Type II");
          EXPECT_EQ(dialog.cb_bordertype->findText("my box"), -1);
          // A click as the window system delivers it, which a window blocked
          // by Table Properties would not get.
          QWidget* button = presets->btn_saveas;
          QTest::mouseClick(presets->windowHandle(), Qt::LeftButton, {},
                            button->mapTo(presets.data(), button->rect().center()));
          EXPECT_EQ(dialog.cb_bordertype->findText("my box"), 4) << "the new preset among the box kinds";
          EXPECT_EQ(dialog.cb_bordertype->currentText(), "Type II");
          EXPECT_TRUE(presets->isVisible());
        },
        answered);
    QAction* tableProperties = TablesMenuEntry(host, "Table", "Table Properties");
    ASSERT_NE(tableProperties, nullptr);
    tableProperties->trigger();
    ASSERT_TRUE(answered);
    EXPECT_NE(LoadPreset("blocks.ini", "my box", program.App() + "data/demo/web/extimages/").find("vandel21"),
              std::string::npos);
    EXPECT_EQ(TableBlockPresetsWindow(), nullptr) << "Table Properties frees the window as it closes";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(presets.isNull());
    manage->trigger();
    ASSERT_NE(TableBlockPresetsWindow(), nullptr);
    EXPECT_TRUE(TableBlockPresetsWindow()->isVisible());
    FreeTableBlockPresets();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  SetPresetDialogs(savedDialogs);
}

// Two drop-down boxes, one shown open and one closed, on the built page in
// the browser engine: opening the closed one by its caption closes the
// other (the site script runs before the box opens).
TEST(TablesGui, OpeningADropDownBoxOnTheBuiltPageClosesTheOther) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"),
                                 /*withShippedData=*/true);  // the site script
  testing::RecordingSink messages;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    editor::EditorCore& core = MainPageEditor()->Editor();
    const std::pair<const char*, const char*> boxes[] = {{"Open box", "drop-down(initial open)"},
                                                         {"Closed box", "drop-down(initial closed)"}};
    for (const auto& [caption, effect] : boxes) {
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      bool answered = false;
      AnswerNextTableDialog<Tfrm_tableProperties>(
          [caption, effect](Tfrm_tableProperties& dialog) {
            dialog.ed_caption->setText(caption);
            dialog.cb_effects->setCurrentText(effect);
          },
          answered);
      window.findChild<QAction*>("abtn_blocks")->trigger();
      ASSERT_TRUE(answered) << caption;
    }
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const QString open =
      "Array.prototype.filter.call(document.querySelectorAll('details'),function(d){return d.open;})"
      ".map(function(d){return d.querySelector('summary').textContent.trim();}).join(',')";
  const QString answer =
      testing::RunOnBuiltIndex(web, {{0, open},
                                     {0,
                                      "Array.prototype.filter.call(document.querySelectorAll('summary'),function(s){"
                                      "return s.textContent.trim()=='Closed box';})[0].click();''"},
                                     {100, open}});
  EXPECT_EQ(answer.toStdString(), "Open box||Closed box");
}

}  // namespace
}  // namespace vlm
