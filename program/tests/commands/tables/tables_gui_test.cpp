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
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "commands/gui/tables/table_block_presets_dialog.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "commands/gui/tables/table_properties_dialog.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/testing/command_output.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/tables/cell_properties_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/commands/tables/table_steps.h"
#include "program/tests/support/sample_run.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

using testing::CellStart;
using testing::Child;
using testing::EditFromPopupMenu;
using testing::EditFromRibbon;
using testing::InsertPickedTable;
using testing::PopupMenuEntry;
using testing::RunOnSampleIndex;
using testing::SampleRun;
using CellDialog = props::Tweb_cellProperties_frm;

void SetText(QWidget& dialog, const char* edit, const QString& text) { Child<QLineEdit>(&dialog, edit)->setText(text); }
void Choose(QWidget& dialog, const char* list, const QString& entry) {
  Child<QComboBox>(&dialog, list)->setCurrentText(entry);
}

TEST(TablesGui, APickedTableIsEditedFromTheContextMenuAndBuilt) {
  RunOnSampleIndex([](SampleRun& run) {
    editor::EditorCore& core = run.host.Editor();
    const std::optional<editor::Position> picked = InsertPickedTable(run, 3, 2);
    ASSERT_TRUE(picked) << "the new table's first cell is selected";
    const editor::Position table = *picked;
    const auto tableNow = [&]() -> const richdoc::Table& { return *core.document().item(table.item).table; };
    EXPECT_EQ(tableNow().colCount(), 3);
    EXPECT_EQ(tableNow().rowCount(), 2);
    core.InsertText("Cell one");

    QAction* insertRow = PopupMenuEntry(run.host, "Table", "Insert Row");
    ASSERT_NE(insertRow, nullptr);
    insertRow->trigger();
    EXPECT_EQ(tableNow().rowCount(), 3);
    ASSERT_TRUE(core.SelectCells(table, 2, 0, 2, 1));
    QAction* merge = PopupMenuEntry(run.host, "Table", "Merge Cells");
    ASSERT_NE(merge, nullptr);
    merge->trigger();
    EXPECT_EQ(tableNow().cell(2, 0).colSpan, 2);

    ASSERT_TRUE(EditFromPopupMenu<CellDialog>(run.host, "", "Cell Properties", [](CellDialog& dialog) {
      // Pasted with its "#": the box's colour is the six digits.
      dialog.backgroundGroup->BgColor->setText("#FFCC88");
      dialog.borderGroup->BorderAll->setChecked(true);
      dialog.borderGroup->BorderSize->setText("1");
      dialog.borderGroup->BorderStyle->setCurrentText("solid");
      dialog.borderGroup->BorderColor->setText("336699");
    }));
    EXPECT_NE(tableNow().cell(2, 0).cellCss.find("solid"), std::string::npos) << tableNow().cell(2, 0).cellCss;

    ASSERT_TRUE(EditFromPopupMenu<Tfrm_tableProperties>(
        run.host, "Table", "Table Properties", [](Tfrm_tableProperties& dialog) {
          // The preview beside the settings shows the table as the page's build writes it.
          const std::string preview = dialog.PreviewPage();
          EXPECT_NE(preview.find("id=\"edtable\""), std::string::npos) << preview;
          EXPECT_NE(preview.find("Cell one"), std::string::npos) << preview;
          EXPECT_TRUE(std::filesystem::exists(dialog.PreviewFile()));
          SetText(dialog, "ed_width", "100%");
          Choose(dialog, "cb_bordertype", "Type I");
          SetText(dialog, "ed_caption", "Our table");
        }));
    EXPECT_EQ(tableNow().bestWidth, -100);

    const std::string html = run.BuildIndex();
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
    const std::string index = run.Web() + "index.html";
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  });
}

// A new empty table can be entered: its empty cells are a line of normal
// text high, a click puts the caret into one and typing fills it, and the
// arrow key down moves on to the cell below.
TEST(TablesGui, ANewEmptyTablesCellsTakeTheCaretFromAClickAndTheArrowKeys) {
  RunOnSampleIndex([](SampleRun& run) {
    const std::optional<editor::Position> table = InsertPickedTable(run, 3, 2);
    ASSERT_TRUE(table);
    editor::EditorCore& core = run.host.Editor();
    editor::PageEditorView& view = run.host.View();
    const auto cellText = [&](int row, int col) {
      const richdoc::Document& cell = *core.document().item(table->item).table->cell(row, col).document;
      return cell.count() > 0 ? cell.item(0).text : std::string();
    };
    const std::vector<QRect> selected = view.SelectionRects();
    ASSERT_EQ(selected.size(), 1u);
    const editor::QtTextMeasurer measurer;
    const int line = editor::EmptyLineHeight(*core.document().item(table->item).table->cell(0, 0).document, measurer);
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
  RunOnSampleIndex([](SampleRun& run) {
    const std::optional<editor::Position> table = InsertPickedTable(run, 3, 2);
    ASSERT_TRUE(table);
    editor::EditorCore& core = run.host.Editor();
    editor::PageEditorView& view = run.host.View();
    ASSERT_TRUE(core.SetCaret(CellStart(*table, 1, 1)));
    core.InsertText("Milk");
    ASSERT_TRUE(core.SetCaret(CellStart(*table, 0, 0)));
    core.InsertText("Bread");
    ASSERT_EQ(core.selection().caret.path.back().row, 0) << "the caret stays in \"Bread\"";

    auto* menu = view.findChild<QMenu*>("pop_editor");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.CaretRect(CellStart(*table, 1, 1)).center());
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    ASSERT_TRUE(testing::EditWith<CellDialog>(testing::MenuEntry(*menu, "", "Cell Properties"), [](CellDialog& dialog) {
      dialog.backgroundGroup->BgColor->setText("33CC33");
    }));
    const auto green = [&](int row, int col) {
      return QString::fromStdString(core.document().item(table->item).table->cell(row, col).cellCss)
          .contains("33cc33", Qt::CaseInsensitive);
    };
    EXPECT_TRUE(green(1, 1));
    EXPECT_FALSE(green(0, 0));

    const std::string html = run.BuildIndex();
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
  RunOnSampleIndex([](SampleRun& run) {
    const std::optional<editor::Position> table = InsertPickedTable(run, 3, 2);
    ASSERT_TRUE(table);
    editor::EditorCore& core = run.host.Editor();
    ASSERT_TRUE(core.SetCaret(CellStart(*table, 0, 0)));
    ASSERT_TRUE(EditFromPopupMenu<CellDialog>(run.host, "", "Cell Properties", [](CellDialog& dialog) {
      dialog.backgroundGroup->BgImage->setText("cellbg.png");
      dialog.backgroundGroup->bgRepeat->setCurrentText("no-repeat");
      dialog.backgroundGroup->bgPosition->setCurrentText("left");
    }));
    const auto shows = [&](const char* when) {
      SCOPED_TRACE(when);
      QString repeat, position, picture;
      ASSERT_TRUE(EditFromPopupMenu<CellDialog>(run.host, "", "Cell Properties", [&](CellDialog& dialog) {
        repeat = dialog.backgroundGroup->bgRepeat->currentText();
        position = dialog.backgroundGroup->bgPosition->currentText();
        picture = dialog.backgroundGroup->BgImage->text();
      }));
      EXPECT_EQ(repeat, "no-repeat");
      EXPECT_EQ(position, "left");
      EXPECT_TRUE(picture.endsWith("cellbg.png")) << picture.toStdString();
    };
    shows("reopened at once");
    MainWebTree()->SelectPageById(24);  // another page of the sample
    QApplication::processEvents();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ASSERT_TRUE(core.SetCaret(CellStart(*table, 0, 0)));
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
  const PresetDialogs savedDialogs = CurrentPresetDialogs();
  SetPresetDialogs({{}, [](const std::string&, const std::string&) { return std::string("my box"); }});
  const auto stage = [](testing::StagedProgram& program) {
    program.root.Write("app/webtemplates/templatesuser.ini", "vandel21|\r\n");
    program.root.Write("app/presets/blocks.ini", "[TEMPLATES]\r\n[END]\r\n");
  };
  RunOnSampleIndex(
      [](SampleRun& run) {
        ASSERT_TRUE(InsertPickedTable(run, 2, 2));
        QAction* manage = BlocksMenuEntry(run.window, "Manage Table Blocks");
        ASSERT_NE(manage, nullptr);
        manage->trigger();
        QPointer<Tfrm_framedtables> presets = TableBlockPresetsWindow();
        ASSERT_FALSE(presets.isNull());
        EXPECT_TRUE(presets->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window blocks nothing";
        EXPECT_EQ(Child<QComboBox>(presets.data(), "cb_templates")->currentText(), "vandel21");
        Child<QPushButton>(presets.data(), "btn_Cancel")->click();
        EXPECT_FALSE(presets->isVisible());
        manage->trigger();
        EXPECT_EQ(TableBlockPresetsWindow(), presets.data()) << "shown again, not made again";
        EXPECT_TRUE(presets->isVisible());
        auto* styles = Child<QComboBox>(presets.data(), "cb_styles");
        styles->setCurrentIndex(styles->findText("v4"));

        run.window.activateWindow();  // the user goes back to the page
        QApplication::processEvents();
        ASSERT_TRUE(EditFromPopupMenu<Tfrm_tableProperties>(
            run.host, "Table", "Table Properties", [&](Tfrm_tableProperties& dialog) {
              auto* kinds = Child<QComboBox>(&dialog, "cb_bordertype");
              kinds->setCurrentText("Type II");
              EXPECT_EQ(kinds->findText("my box"), -1);
              // A click as the window system delivers it, which a window blocked
              // by Table Properties would not get.
              QWidget* button = Child<QPushButton>(presets.data(), "btn_saveas");
              QTest::mouseClick(presets->windowHandle(), Qt::LeftButton, {},
                                button->mapTo(presets.data(), button->rect().center()));
              EXPECT_EQ(kinds->findText("my box"), 4) << "the new preset among the box kinds";
              EXPECT_EQ(kinds->currentText(), "Type II");
              EXPECT_TRUE(presets->isVisible());
            }));
        EXPECT_NE(LoadPreset("blocks.ini", "my box", run.Web() + "extimages/").find("vandel21"), std::string::npos);
        EXPECT_EQ(TableBlockPresetsWindow(), nullptr) << "Table Properties frees the window as it closes";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(presets.isNull());
        manage->trigger();
        ASSERT_NE(TableBlockPresetsWindow(), nullptr);
        EXPECT_TRUE(TableBlockPresetsWindow()->isVisible());
        FreeTableBlockPresets();
      },
      {.stage = stage});
  SetPresetDialogs(savedDialogs);
}

// Two drop-down boxes, one shown open and one closed, on the built page in
// the browser engine: opening the closed one by its caption closes the
// other (the site script runs before the box opens).
TEST(TablesGui, OpeningADropDownBoxOnTheBuiltPageClosesTheOther) {
  const auto checkBuiltPage = [](const std::string& web) {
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
  };
  RunOnSampleIndex(
      [](SampleRun& run) {
        editor::EditorCore& core = run.host.Editor();
        const std::pair<const char*, const char*> boxes[] = {{"Open box", "drop-down(initial open)"},
                                                             {"Closed box", "drop-down(initial closed)"}};
        for (const auto& [caption, effect] : boxes) {
          ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
          EXPECT_TRUE(EditFromRibbon<Tfrm_tableProperties>(run.window, "abtn_blocks",
                                                           [caption, effect](Tfrm_tableProperties& dialog) {
                                                             SetText(dialog, "ed_caption", caption);
                                                             Choose(dialog, "cb_effects", effect);
                                                           }))
              << caption;
        }
        run.BuildIndex();
      },
      {.files = testing::SampleFiles::ShippedData, .afterEnd = checkBuiltPage});  // the site script
}

}  // namespace
}  // namespace vlm
