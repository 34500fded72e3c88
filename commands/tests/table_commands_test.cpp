// The numbered table commands on a small page: each changes the table at the
// caret as its code says and undoes in one step; splits ask, commands without
// cells to work on say so, vertical tabs take rows where others take columns,
// a new tab or slide is titled and shares the width, and a new list item,
// tab or div column takes the caret.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/core/tables/table_commands.h"
#include "foundation/core/colours/colours.h"
#include "editor_fixture.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/name_prompts.h"

namespace vlm {
namespace {

using testing::CommandPage;

// Runs table commands through ExecuteTableCommand on a fresh page with a table of two rows and
// three columns, and reads the result back from the table. A test places the caret or selects
// cells first, because the command takes its table and cells from there. Cell texts such as b1 and
// c1 show where old cells have moved, and an empty text marks a new cell. Comparing the page's
// bytes with those kept beforehand shows that an undo restored the page or that a refused command
// left it alone.
std::string TableCellText(const richdoc::Table& table, int row, int col) {
  const richdoc::Document& doc = *table.cell(row, col).document;
  return doc.count() ? doc.item(0).text : "";
}

struct TableCommandCase {
  const char* name;
  int code;
  // Places the caret or the cell selection and returns false when that fails, which stops the test
  // before the command runs.
  std::function<bool(CommandPage&)> select;
  std::function<void(const richdoc::Table&)> expect;
};

TEST(TableCommands, EachCommandChangesTheTableAndUndoesInOneStep) {
  // The inner function runs long after this call has returned, so it holds its own copies of the
  // row and column.
  const auto caret = [](int row, int col) { return [row, col](CommandPage& p) { return p.CaretInCell(row, col); }; };
  const auto cells = [](int r1, int c1, int r2, int c2) {
    return [=](CommandPage& p) { return p.editor->SelectCells(p.TablePosition(), r1, c1, r2, c2); };
  };
  const TableCommandCase cases[] = {
      {"row above", kRowAbove, caret(0, 1),
       [](const richdoc::Table& t) {
         EXPECT_EQ(t.rowCount(), 3);
         // The old first row has moved down by one, so the new row is at the top.
         EXPECT_EQ(TableCellText(t, 1, 1), "b1");
       }},
      {"row below", kRowBelow, caret(0, 1),
       [](const richdoc::Table& t) {
         EXPECT_EQ(t.rowCount(), 3);
         // The first row stays in place and the second has moved to index 2, which puts the new
         // row between them.
         EXPECT_EQ(TableCellText(t, 2, 1), "b2");
       }},
      {"column left", kColumnLeft, caret(0, 1),
       [](const richdoc::Table& t) {
         EXPECT_EQ(t.colCount(), 4);
         EXPECT_EQ(TableCellText(t, 0, 2), "b1");
       }},
      {"column right", kColumnRight, caret(0, 1),
       [](const richdoc::Table& t) {
         EXPECT_EQ(t.colCount(), 4);
         EXPECT_EQ(TableCellText(t, 0, 3), "c1");
       }},
      {"delete rows", kDeleteRows, caret(0, 1),
       [](const richdoc::Table& t) { EXPECT_EQ(TableCellText(t, 0, 1), "b2"); }},
      {"delete columns", kDeleteColumns, cells(0, 0, 1, 1),
       [](const richdoc::Table& t) {
         // The selection covers columns 0 and 1, so c1 from column 2 moves to the front.
         EXPECT_EQ(t.colCount(), 1);
         EXPECT_EQ(TableCellText(t, 0, 0), "c1");
       }},
      {"merge", kMergeCells, cells(0, 0, 0, 1), [](const richdoc::Table& t) { EXPECT_EQ(t.cell(0, 0).colSpan, 2); }},
      {"merge in rows", kMergeInRows, cells(0, 0, 1, 1),
       [](const richdoc::Table& t) {
         // Each row joins its own two cells, so no cell begins in the second column any more. The
         // plain merge above works on one row only and keeps a span of 2.
         EXPECT_EQ(t.colCount(), 2);  // the emptied column goes
         EXPECT_EQ(t.rowCount(), 2);
       }},
      {"duplicate row", kDuplicateRows, caret(0, 0),
       [](const richdoc::Table& t) {
         EXPECT_EQ(t.rowCount(), 3);
         // The copy stands directly below its original, so c1 now appears in row 1 too.
         EXPECT_EQ(TableCellText(t, 1, 2), "c1");
       }},
      {"clear widths", kClearWidths, caret(1, 1),
       [](const richdoc::Table& t) { EXPECT_EQ(t.cell(0, 2).bestWidth, 0); }},
      {"clear heights", kClearHeights, caret(0, 0),
       [](const richdoc::Table& t) { EXPECT_EQ(t.cell(1, 0).bestHeight, 0); }},
      {"width 100%", kFullWidth, caret(0, 0), [](const richdoc::Table& t) { EXPECT_EQ(t.bestWidth, -100); }},
  };
  for (const TableCommandCase& row : cases) {
    SCOPED_TRACE(row.name);
    CommandPage page;
    ASSERT_TRUE(row.select(page));
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, row.code));
    row.expect(page.Table());
    ASSERT_TRUE(page.editor->Undo());
    EXPECT_EQ(page.Bytes(), page.stored);
    // An empty undo list after a single Undo proves that the command was recorded as one step.
    EXPECT_FALSE(page.editor->CanUndo());
  }
}

// With only a caret in one cell the same command cleared the width of another cell in the table.
// Selected cells limit it to themselves, so the unselected third cell keeps its 100.
TEST(TableCommands, ClearingWidthsOfASelectionKeepsTheOtherCells) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SelectCells(page.TablePosition(), 0, 0, 0, 1));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kClearWidths));
  EXPECT_EQ(page.Table().cell(0, 1).bestWidth, 0);
  EXPECT_EQ(page.Table().cell(0, 2).bestWidth, 100);
}

TEST(TableCommands, SelectCurrentTableSelectsEveryCellAndLeavesThePage) {
  CommandPage page;
  ASSERT_TRUE(page.CaretInCell(1, 2));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kSelectTable));
  EXPECT_EQ(page.editor->SelectedCells(), (editor::CellRange{page.TablePosition(), 0, 0, 1, 2}));
  // Selecting is not an edit, so the stored form of the page stays the same.
  EXPECT_EQ(page.Bytes(), page.stored);
}

TEST(TableCommands, SplitsAskForTheNumberOfParts) {
  struct SplitCommandCase {
    const char* answer;
    int code;
    // One cell split into 3 columns adds two to the table's three, giving 5, and a split into 2
    // rows turns two rows into 3. An answer that is no number, a 1 or a cancelled prompt leaves
    // the table at 2 by 3.
    int rows, cols;
  } cases[] = {{"3", kSplitIntoColumns, 2, 5},
               {"2", kSplitIntoRows, 3, 3},
               {"x", kSplitIntoColumns, 2, 3},
               {"1", kSplitIntoRows, 2, 3},
               {"", kSplitIntoRows, 2, 3}};  // "" is a cancelled prompt
  for (const SplitCommandCase& c : cases) {
    SCOPED_TRACE(c.answer);
    CommandPage page;
    // The scripted answers must be in place before the command runs, since it asks in the middle
    // of its work.
    testing::ScriptedNamePrompter prompts({testing::NameAnswer(c.answer)});
    ASSERT_TRUE(page.CaretInCell(0, 1));
    ExecuteTableCommand(*page.editor, c.code);
    // Exactly one question must have been asked; the entries read below would not exist otherwise.
    ASSERT_EQ(prompts.titles.size(), 1u);
    EXPECT_EQ(prompts.titles[0],
              c.code == kSplitIntoColumns ? "Columns (in each selected cell):" : "Rows (in each selected cell):");
    EXPECT_EQ(prompts.defaults[0], "2");
    EXPECT_EQ(page.Table().rowCount(), c.rows);
    EXPECT_EQ(page.Table().colCount(), c.cols);
  }
}

TEST(TableCommands, InsertRowsOrColumnsTakesTheDialogsChoice) {
  const struct {
    const char* name;
    // The values are rows instead of columns, before instead of after, and how many. An empty
    // choice stands for a cancelled dialog.
    std::optional<RowsOrColumnsChoice> choice;
    const char* tag;
    int rows, cols;
    const char* movedCell;  // what stands at (0, 1) afterwards
  } cases[] = {
      {"two rows below", RowsOrColumnsChoice{true, false, 2}, "", 4, 3, "b1"},
      {"one row above", RowsOrColumnsChoice{true, true, 1}, "", 3, 3, ""},
      {"two columns left", RowsOrColumnsChoice{false, true, 2}, "", 2, 5, ""},
      {"a column right in a list", RowsOrColumnsChoice{false, false, 1}, "%type=ul&", 2, 4, "b1"},
      {"cancelled", std::nullopt, "", 2, 3, "b1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), c.tag));
    // Setting the tag changes the page's bytes, so the state to return to is taken again here.
    page.stored = page.Bytes();
    ASSERT_TRUE(page.CaretInCell(0, 1));
    std::vector<bool> listModes;
    // The command asks through this callback, which notes whether it was called in list mode and
    // then gives the prepared choice.
    const bool changed = ExecuteTableCommand(*page.editor, kInsertRowsOrColumns, false, [&](bool listMode) {
      listModes.push_back(listMode);
      return c.choice;
    });
    ASSERT_EQ(listModes.size(), 1u);
    EXPECT_EQ(listModes[0], std::string(c.tag) == "%type=ul&");
    EXPECT_EQ(changed, c.choice.has_value());
    EXPECT_EQ(page.Table().rowCount(), c.rows);
    EXPECT_EQ(page.Table().colCount(), c.cols);
    EXPECT_EQ(TableCellText(page.Table(), 0, 1), c.movedCell);
    // A cancelled dialog leaves no step of this command to undo.
    if (changed) {
      page.editor->Undo();
      EXPECT_EQ(page.Bytes(), page.stored) << "one undo step";
    }
  }
}

TEST(TableCommands, ANewTabOrSlideIsTitledSharesTheWidthAndTakesTheCaret) {
  const struct {
    const char* tag;
    const char* prefix;
  } strips[] = {{"%type=tab&", "tab "}, {"%type=scr&", "slide "}};
  for (const auto& strip : strips) {
    SCOPED_TRACE(strip.tag);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), strip.tag));
    // Gives the neighbouring title cell a height of its own, so the check further down can tell a
    // copied cell shape from a default one.
    page.editor->ModifyTable(page.TablePosition(), [](richdoc::Table& t) { t.cell(0, 1).bestHeight = 25; });
    const std::string before = page.Bytes();
    // Reads the second row, the cells below the titles, and looks the table up anew each time
    // because the commands change it.
    const auto pageWidths = [&page] {
      std::vector<int> widths;
      for (const richdoc::Cell& cell : page.Table().rows[1].cells) widths.push_back(cell.bestWidth);
      return widths;
    };
    const std::string first = std::string(strip.prefix) + "1", second = std::string(strip.prefix) + "2";

    ASSERT_TRUE(page.CaretInCell(0, 1));
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, kColumnRight));
    ASSERT_EQ(page.Table().colCount(), 4);
    EXPECT_EQ(TableCellText(page.Table(), 0, 2), first);
    EXPECT_EQ(page.Table().cell(0, 2).bestHeight, 25) << "shaped like its neighbour";
    // A negative width is a percentage, as the full-width command stores -100. Four columns share
    // 100, so each gets -25; with five it is -20.
    EXPECT_EQ(pageWidths(), std::vector<int>(4, -25));
    // The caret stands behind the last character of the new title, at offset 5 for "tab 1" and 7
    // for "slide 1".
    const editor::Position titleEnd{{{testing::kTableItem, 0, 2}}, 0, static_cast<int>(first.size())};
    EXPECT_EQ(page.editor->selection().caret, titleEnd);

    // The next one takes the next free number; Delete takes the one at the caret.
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, kColumnLeft));
    // The caret was in the new column 2, so a column to its left takes index 2 and pushes the
    // first title to 3.
    EXPECT_EQ(TableCellText(page.Table(), 0, 2), second);
    EXPECT_EQ(TableCellText(page.Table(), 0, 3), first);
    EXPECT_EQ(pageWidths(), std::vector<int>(5, -20));
    // No caret is set here: it already stands in the column just added, and that is the one
    // deleted.
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, kDeleteColumns));
    EXPECT_EQ(TableCellText(page.Table(), 0, 2), first);
    EXPECT_EQ(pageWidths(), std::vector<int>(4, -25)) << "the rest share the width again";

    // Two insertions and one deletion make three steps, and title, widths and caret move add none
    // of their own.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(page.editor->Undo());
    EXPECT_EQ(page.Bytes(), before) << "one undo step each";
  }
}

TEST(TableCommands, TheCaretGoesIntoANewListItemOrDivColumn) {
  const struct {
    const char* name;
    const char* tag;
    int code;
    bool keepBlockParams;
    // The cell the caret starts in, and the cell it must be in afterwards.
    editor::CellStep from, to;
  } cases[] = {
      {"list item above", "%type=ul&", kRowAbove, false, {testing::kTableItem, 1, 1}, {testing::kTableItem, 1, 1}},
      {"list item below", "%type=ul&", kRowBelow, false, {testing::kTableItem, 0, 1}, {testing::kTableItem, 1, 1}},
      {"div column", "%type=div&", kColumnRight, true, {testing::kTableItem, 0, 1}, {testing::kTableItem, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), c.tag));
    ASSERT_TRUE(page.editor->SetCaret({{c.from}, 0, 0}));
    // The third argument is switched on for the div column only.
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, c.code, c.keepBlockParams));
    EXPECT_EQ(page.editor->selection().caret, (editor::Position{{c.to}, 0, 0}));
    // For an item above, the new row takes over the index of the old one, so both positions are
    // (1, 1). Only the empty text proves that the caret is in the new cell.
    EXPECT_EQ(TableCellText(page.Table(), c.to.row, c.to.col), "") << "the new cell";
  }
}

// A merge needs selected cells and a caret alone is not enough, whereas the row, column and split
// commands need just a caret inside a cell.
TEST(TableCommands, WithoutCellsToWorkOnACommandSaysSoAndChangesNothing) {
  const struct {
    const char* name;
    int code;
    bool caretInCell;  // else on the table item itself
    const char* said;
  } cases[] = {
      {"merge", kMergeCells, true, "Please select the cells to merge."},
      {"merge in rows", kMergeInRows, true, "Please select the cells to merge."},
      {"insert a row", kRowAbove, false, "Please click into a cell of the table first."},
      {"delete columns", kDeleteColumns, false, "Please click into a cell of the table first."},
      {"split", kSplitIntoRows, false, "Please click into a cell of the table first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandPage page;
    // Must exist before the command runs, so that it catches the message.
    testing::RecordingSink messages;
    // Placing the caret on the table item leaves it at page level, beside the table's content and
    // in none of its cells.
    ASSERT_TRUE(c.caretInCell ? page.CaretInCell(0, 0) : page.editor->SetCaret(page.TablePosition()));
    EXPECT_FALSE(ExecuteTableCommand(*page.editor, c.code));
    EXPECT_TRUE(messages.Contains(c.said));
    EXPECT_EQ(page.Bytes(), page.stored);
  }
}

TEST(TableCommands, TheCaretDecidesTheTable) {
  // In a cell of a nested table the nested table grows; outside any table nothing happens.
  CommandPage page;
  // The path goes into cell (1, 0) of the outer table, then to item 1 of that cell, which is the
  // nested table, and into its first cell.
  ASSERT_TRUE(page.editor->SetCaret({{{testing::kTableItem, 1, 0}, {1, 0, 0}}, 0, 0}));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kRowBelow));
  const richdoc::Table& inner = *page.Table().cell(1, 0).document->item(1).table;
  EXPECT_EQ(inner.rowCount(), 2);
  // The outer table still has its two rows, so the innermost table around the caret was the one to
  // grow.
  EXPECT_EQ(page.Table().rowCount(), 2);

  CommandPage outside;
  ASSERT_TRUE(outside.editor->SetCaret({{}, testing::kPictureItem, 0}));
  EXPECT_FALSE(ExecuteTableCommand(*outside.editor, kRowAbove));
  EXPECT_EQ(outside.Bytes(), outside.stored);
}

TEST(TableCommands, VerticalTabsGrowAndShrinkByRows) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), "%type=vtab&"));
  ASSERT_TRUE(page.CaretInCell(0, 1));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kColumnRight));
  // The column command adds a row here, going from 2 to 3, and the column count stays at 3.
  EXPECT_EQ(page.Table().rowCount(), 3);
  EXPECT_EQ(page.Table().colCount(), 3);
  ASSERT_TRUE(page.CaretInCell(0, 1));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kDeleteColumns));
  EXPECT_EQ(page.Table().rowCount(), 2);
  EXPECT_EQ(page.Table().colCount(), 3);
}

TEST(TableCommands, DeletingEveryRowDeletesTheTable) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SelectAllCells(page.TablePosition()));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kDeleteRows));
  // Once the last row is gone the table item itself must leave the page, so no item of that kind
  // may remain at the top level.
  for (int i = 0; i < page.editor->document().count(); ++i)
    EXPECT_NE(page.editor->document().item(i).kind, richdoc::ItemKind::Table);
}

TEST(TableCommands, AnAccordionGrowsAndShrinksByATabAndItsSlide) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), "%type=hul&"));
  ASSERT_TRUE(page.CaretInCell(1, 1));
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kColumnRight));
  // Tab and slide are added as a pair of columns, which takes the count from 3 to 5.
  EXPECT_EQ(page.Table().colCount(), 5);
  EXPECT_EQ(TableCellText(page.Table(), 0, 3), "tab(3)");
  EXPECT_EQ(TableCellText(page.Table(), 0, 4), "slide(3)");
  EXPECT_EQ(page.Table().cell(0, 4).bestWidth, 100) << "shaped like the first column";

  ASSERT_TRUE(page.CaretInCell(0, 3));  // an odd column: its pair starts one before
  ASSERT_TRUE(ExecuteTableCommand(*page.editor, kDeleteColumns));
  // The caret in column 3 selects the pair 2 and 3. Columns 0, 1 and 4 remain, so b1 keeps its
  // place and slide(3) moves from column 4 to column 2.
  EXPECT_EQ(page.Table().colCount(), 3);
  EXPECT_EQ(TableCellText(page.Table(), 0, 1), "b1");
  EXPECT_EQ(TableCellText(page.Table(), 0, 2), "slide(3)");
}

// Inserting, deleting or copying a row changes which rows are odd and even below it. After a row
// is put above the first, the old first row is second and must be dark; after the first is
// deleted, the old second row must be light.
TEST(TableCommands, AListsRowsTakeTheColourOfTheirPlaceAgain) {
  // Odd rows (the first, third ...) light, even rows dark.
  const std::string tag = "%type=ul&[1]&bg_color=e2e2e2&applyto=4&[/1]&[2]&bg_color=c0c0c0&applyto=3&[/2]";
  const struct {
    const char* name;
    int code;
    int rows;
  } cases[] = {
      {"row above", kRowAbove, 3},
      {"delete rows", kDeleteRows, 1},
      {"duplicate rows", kDuplicateRows, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), tag));
    // The tag is part of the stored page, so the comparison after the undo needs the bytes taken
    // with the tag in place.
    page.stored = page.Bytes();
    ASSERT_TRUE(page.CaretInCell(0, 0));
    ASSERT_TRUE(ExecuteTableCommand(*page.editor, c.code));
    ASSERT_EQ(page.Table().rowCount(), c.rows);
    // The index starts at 0, so an even index is an odd row in the list's own count and takes the
    // light colour.
    for (int row = 0; row < c.rows; ++row)
      EXPECT_EQ(page.Table().cell(row, 0).color, HtmlToColor(row % 2 == 0 ? "e2e2e2" : "c0c0c0")) << row;
    // The recolouring belongs to the same step as the row change, so one Undo takes back both.
    page.editor->Undo();
    EXPECT_EQ(page.Bytes(), page.stored) << "one undo step";
  }
}

}  // namespace
}  // namespace vlm
