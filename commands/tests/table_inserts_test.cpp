// New tables from the table picker: a grid table of the chosen size with
// equal columns, a scrollable table whose header's merged row holds the
// tagged body table, and the selection moved into the first cell; each one
// undo step.
#include "commands/core/tables/table_inserts.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vlm {
namespace {

using testing::CommandPage;

TEST(TableInserts, AGridTableTakesTheChosenSizeAndSharesTheWidth) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 6}));  // inside "before the table"
  const std::optional<editor::Position> at = InsertGridTable(*page.editor, 2, 1);
  ASSERT_TRUE(at);
  const richdoc::Item& item = page.editor->document().item(at->item);
  ASSERT_EQ(item.kind, richdoc::ItemKind::Table);
  const richdoc::Table& t = *item.table;
  EXPECT_EQ(t.colCount(), 3);
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.bestWidth, -98);
  EXPECT_EQ(t.options, kGridTableOptions);
  EXPECT_EQ(t.cellPadding, 0);
  EXPECT_EQ(t.cellHSpacing + t.cellVSpacing, 0);
  EXPECT_EQ(t.cell(1, 2).bestWidth, -32);

  // A single column keeps its automatic width.
  EXPECT_EQ(MakeGridTable(0, 3, page.sheet).table->cell(0, 0).bestWidth, 0);
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);
}

TEST(TableInserts, AScrollableTableHoldsItsBodyInTheHeadersMergedRow) {
  CommandPage page;
  ASSERT_TRUE(page.CaretInCell(0, 2));  // inside a cell: the tables go into it
  const std::optional<editor::Position> body = InsertScrollableTable(*page.editor, 3, 2);
  ASSERT_TRUE(body);
  const richdoc::Document& cell = *page.Table().cell(0, 2).document;
  const richdoc::Table& header = *cell.item(body->path.back().item).table;
  EXPECT_EQ(header.colCount(), 5);
  EXPECT_EQ(header.rowCount(), 2);
  EXPECT_EQ(header.cell(1, 0).colSpan, 5);
  EXPECT_EQ(header.borderWidth, 1);
  EXPECT_EQ(header.cell(0, 4).bestWidth, -15);
  EXPECT_EQ(header.cell(0, 1).color, 0x808080u);

  const richdoc::Item& inner = header.cell(1, 0).document->item(body->item);
  EXPECT_EQ(inner.tag, "%scrollable=true&");
  EXPECT_EQ(inner.table->colCount(), 4);
  EXPECT_EQ(inner.table->rowCount(), 3);
  EXPECT_EQ(inner.table->bestWidth, -90);
  EXPECT_EQ(page.editor->ItemTag(*body), "%scrollable=true&");
}

TEST(TableInserts, ThePickedTableTakesTheSelectionIntoItsFirstCell) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetSelection({{}, 0, 0}, {{}, 0, 6}));  // "before"
  ASSERT_TRUE(InsertPickedTable(*page.editor, 2, 2, false));
  const std::optional<editor::CellRange> cells = page.editor->SelectedCells();
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->top + cells->left + cells->bottom + cells->right, 0);
  const richdoc::Table& t = *page.editor->document().item(cells->table.item).table;
  EXPECT_EQ(t.colCount(), 2);
  EXPECT_EQ(t.cell(0, 0).document->item(0).text, "before");
  EXPECT_EQ(page.editor->document().item(cells->table.item + 1).text, " the table");
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);
}

}  // namespace
}  // namespace vlm
