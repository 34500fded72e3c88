/*
 * Builds table items and inserts them at the caret, then answers with a position that addresses
 * the new table. MakeGridTable makes the grid for both kinds; the scrollable kind nests one grid
 * inside another before a single insertion. InsertPickedTable puts the cut, the insertion, the
 * refill and the cell selection into one undo group.
 */
#include "commands/core/tables/table_inserts.h"

#include <algorithm>

#include "document/core/item_tag.h"
#include "document/core/table_ops.h"
#include "editor/core/api/editor.h"
#include "foundation/core/colours/colours.h"

namespace vlm {
namespace {

constexpr int kGridTableWidthPercent = 98;
constexpr int kScrollBodyWidthPercent = 90;
constexpr int kScrollBarColumnPercent = 15;
constexpr int kSolidBorderStyle = 2;

// Takes the caret's item index as the table's, so it is meaningful only right after a successful
// InsertItem.
editor::Position TableBeforeCaret(const editor::IEditor& editor) {
  const editor::Position& caret = editor.selection().caret;
  return {caret.path, caret.item, 0};
}

}  // namespace

richdoc::Item MakeGridTable(int cols, int rows, const richdoc::SharedStyleSheet& styles) {
  // The arguments are one less than the counts made and negatives clamp to 0: cols 2 gives three
  // columns, cols -5 gives one.
  const int colCount = std::max(cols, 0) + 1;
  richdoc::Item item = richdoc::TableItem(std::max(rows, 0) + 1, colCount, styles);
  richdoc::Table& t = *item.table;
  t.options = kGridTableOptions;
  t.borderStyle = kSolidBorderStyle;
  t.color = clNone;
  t.bestWidth = -kGridTableWidthPercent;
  t.cellPadding = 0;
  t.cellVSpacing = t.cellHSpacing = 0;
  // Whole-number division: three columns get 98 / 3 = 32 percent each and the rest stays
  // unassigned.
  if (colCount > 1)
    for (richdoc::Row& row : t.rows)
      for (richdoc::Cell& cell : row.cells) cell.bestWidth = -(kGridTableWidthPercent / colCount);
  return item;
}

std::optional<editor::Position> InsertGridTable(editor::IEditor& editor, int cols, int rows) {
  if (!editor.InsertItem(MakeGridTable(cols, rows, editor.document().styles()))) return std::nullopt;
  return TableBeforeCaret(editor);
}

std::optional<editor::Position> InsertScrollableTable(editor::IEditor& editor, int cols, int rows) {
  const richdoc::SharedStyleSheet& styles = editor.document().styles();
  // One more column than the body has: cols 2 gives a header of four columns above a body of
  // three.
  richdoc::Item header = MakeGridTable(cols + 1, 1, styles);
  richdoc::Table& h = *header.table;
  const int last = h.colCount() - 1;
  richdoc::MergeCells(h, 1, 0, 1, last + 1);
  h.borderWidth = 1;
  h.cell(0, last).bestWidth = -kScrollBarColumnPercent;
  for (richdoc::Cell& cell : h.rows[0].cells) cell.color = RGBToColor(0x80, 0x80, 0x80);

  richdoc::Item body = MakeGridTable(cols, rows, styles);
  body.tag = richdoc::ParamsToItemTag("%scrollable=true");
  body.table->bestWidth = -kScrollBodyWidthPercent;
  h.cell(1, 0).document->Append(std::move(body));

  if (!editor.InsertItem(std::move(header))) return std::nullopt;
  editor::Position table = TableBeforeCaret(editor);
  // Steps from the header into its merged cell, where the body is item 0 because nothing was
  // appended before it.
  table.path.push_back({table.item, 1, 0});
  table.item = 0;
  return table;
}

bool InsertPickedTable(editor::IEditor& editor, int cols, int rows, bool scrollable) {
  editor::UndoGroupGuard group(editor, "insert table");
  const richdoc::Document moved = editor.HasSelection() ? editor.CutSelection() : richdoc::Document();
  const std::optional<editor::Position> table =
      scrollable ? InsertScrollableTable(editor, cols - 1, rows - 1) : InsertGridTable(editor, cols - 1, rows - 1);
  if (!table) return false;
  if (moved.count() > 0) editor.InsertFragmentIntoCell(*table, 0, 0, moved, editor::LinkOrigin::Command);
  editor.SelectCells(*table, 0, 0, 0, 0);
  return true;
}

}  // namespace vlm
