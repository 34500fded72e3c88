// Table edits keep spans consistent and cell contents where they belong.
#include <gtest/gtest.h>

#include "document/core/table_ops.h"

namespace vlm::richdoc {
namespace {

// Each cell holds one text naming its place "r,c"; covered cells read "-".
std::unique_ptr<Table> NamedGrid(int rows, int cols) {
  auto table = std::make_unique<Table>(rows, cols, std::make_shared<StyleSheet>());
  // Row and column are joined without a separator, so "12" is row 1, column 2; names stay unique
  // only while both indices are below 10.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) table->cell(r, c).document->Append(TextItem(std::to_string(r) + std::to_string(c)));
  return table;
}

// The grid as text: rows separated by "/", cells by " ", spans as "name:rsxcs".
std::string Shape(const Table& t) {
  std::string out;
  for (int r = 0; r < t.rowCount(); ++r) {
    if (r) out += "/";
    for (int c = 0; c < t.colCount(); ++c) {
      if (c) out += " ";
      const Cell& cell = t.cell(r, c);
      if (cell.covered) {
        out += "-";
        continue;
      }
      // All texts of a cell run together, which is how a merge shows: "00011011" is the content of
      // four cells, taken row by row.
      std::string text;
      for (const Item& item : cell.document->items()) text += item.text;
      out += text.empty() ? "." : text;
      if (cell.rowSpan > 1 || cell.colSpan > 1)
        out += ":" + std::to_string(cell.rowSpan) + "x" + std::to_string(cell.colSpan);
    }
  }
  return out;
}

TEST(richdocTableOps, MergeUnmergeAndCleanup) {
  auto t = NamedGrid(3, 3);
  // Three rows from row 1 would need a fourth row; the refusal must leave the grid unmerged for
  // the next call.
  EXPECT_FALSE(MergeCells(*t, 1, 1, 3, 1));  // leaves the table
  ASSERT_TRUE(MergeCells(*t, 0, 0, 2, 2));
  EXPECT_EQ(Shape(*t), "00011011:2x2 - 02/- - 12/20 21 22");
  EXPECT_FALSE(MergeCells(*t, 1, 1, 2, 2));  // cuts through the span
  // The cell named is a covered one, yet the span that owns it is split. Only the row flag is set,
  // so each row keeps a 1x2 span and the text stays in the upper one.
  UnmergeCell(*t, 1, 1, true, false);
  EXPECT_EQ(Shape(*t), "00011011:1x2 - 02/.:1x2 - 12/20 21 22");
  UnmergeCell(*t, 0, 0, true, true);
  EXPECT_EQ(Shape(*t), "00011011 . 02/.:1x2 - 12/20 21 22");

  auto rowMerge = NamedGrid(2, 2);
  ASSERT_TRUE(MergeCells(*rowMerge, 0, 0, 2, 2));
  // After the full merge no cell starts in row 1 or column 1, so both go and the span shrinks to a
  // plain cell.
  RemoveEmptyRowsAndColumns(*rowMerge);
  EXPECT_EQ(Shape(*rowMerge), "00011011");
}

TEST(richdocTableOps, RowsAndColumnsFollowSpans) {
  struct Case {
    const char* name;
    void (*edit)(Table&);
    const char* shape;
  };
  // Every case starts from "00:2x1 01/- 11". A row inserted at 1 falls inside the span and
  // stretches it to 3, while one at 2 falls after it. Deleting the span's first row moves its
  // content down to the row that remains.
  const Case cases[] = {
      {"insert row inside a span", [](Table& t) { InsertRows(t, 1, 1); }, "00:3x1 01/- ./- 11"},
      {"insert row after a span", [](Table& t) { InsertRows(t, 2, 1); }, "00:2x1 01/- 11/. ."},
      {"delete the span's first row", [](Table& t) { DeleteRows(t, 0, 1); }, "00 11"},
      {"delete every row the span covers", [](Table& t) { DeleteRows(t, 0, 2); }, ""},
      {"insert column", [](Table& t) { InsertColumns(t, 1, 2); }, "00:2x1 . . 01/- . . 11"},
      {"delete column with the span", [](Table& t) { DeleteColumns(t, 0, 1); }, "01/11"},
      {"duplicate both rows", [](Table& t) { DuplicateRows(t, 0, 2); }, "00:2x1 01/- 11/00:2x1 01/- 11"},
      {"duplicate a row cutting the span", [](Table& t) { DuplicateRows(t, 1, 1); }, "00:2x1 01/- 11/. 11"},
  };
  for (const Case& c : cases) {
    auto t = NamedGrid(2, 2);
    ASSERT_TRUE(MergeCells(*t, 0, 0, 2, 1));
    // The merge joined the texts to "0010"; resetting them to "00" keeps the expected shapes
    // short.
    t->cell(0, 0).document->Clear();
    t->cell(0, 0).document->Append(TextItem("00"));
    c.edit(*t);
    EXPECT_EQ(Shape(*t), c.shape) << c.name;
  }
}

TEST(richdocTableOps, SplitAddsLinesAndWidensNeighbours) {
  auto t = NamedGrid(2, 2);
  // Three parts need two new columns, so the cell below widens to three columns to keep the grid
  // rectangular.
  SplitCellVertically(*t, 0, 1, 3);
  EXPECT_EQ(Shape(*t), "00 01 . ./10 11:1x3 - -");
  SplitCellHorizontally(*t, 1, 0, 2);
  EXPECT_EQ(Shape(*t), "00 01 . ./10 11:2x3 - -/. - - -");
  auto merged = NamedGrid(1, 4);
  ASSERT_TRUE(MergeCells(*merged, 0, 0, 1, 4));
  SplitCellVertically(*merged, 0, 0, 2);  // wide enough: no new columns
  EXPECT_EQ(Shape(*merged), "00010203:1x2 - .:1x2 -");
  // A split into zero parts must change nothing.
  SplitCellVertically(*merged, 0, 2, 0);
  EXPECT_EQ(Shape(*merged), "00010203:1x2 - .:1x2 -");
}

TEST(richdocTableOps, CellDocumentsKnowTheirTable) {
  Document page;
  page.Append(TableItem(1, 1, page.styles()));
  Table& outer = *page.item(0).table;
  InsertRows(outer, 1, 1);
  // This cell was created after the table joined the page, so the insertion itself has to link it
  // to table, page and style sheet.
  Document& cellDoc = *outer.cell(1, 0).document;
  EXPECT_EQ(cellDoc.ownerTable(), &outer);
  EXPECT_EQ(cellDoc.parentDocument(), &page);
  EXPECT_EQ(cellDoc.styles(), page.styles());
}

}  // namespace
}  // namespace vlm::richdoc
