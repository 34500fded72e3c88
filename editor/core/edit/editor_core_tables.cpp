// Tables at the caret, cell selection and structure edits.
#include "document/core/table_ops.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/model/cell_range.h"
#include "editor/core/model/doc_path.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::Table;

namespace {

// The table that a path enters at `step`, as a position in the document around it. For
// {(2,0,1),(0,3,1)} and step 1 this is item 0 under the path {(2,0,1)}.
Position TableOfStep(const DocPath& path, size_t step) {
  return Position{DocPath(path.begin(), path.begin() + static_cast<long>(step)), path[step].item, 0};
}

}  // namespace

// Null when the path does not resolve, the item number is out of range or the item has no table.
// The item keeps ownership of the result.
const Table* EditorCore::TableAt(const Position& table) const {
  const Document* doc = Doc(table.path);
  if (!doc || table.item < 0 || table.item >= doc->count()) return nullptr;
  return doc->item(table.item).table.get();
}

// Selected cells come first, then a table item at the caret, then the innermost table whose cell
// holds the caret.
std::optional<Position> EditorCore::TableAtCaret() const {
  if (sel_.cells) return sel_.cells->table;
  const Item* item = CaretItem();
  if (item && item->table) return Position{sel_.caret.path, sel_.caret.item, 0};
  if (!sel_.caret.path.empty()) return TableOfStep(sel_.caret.path, sel_.caret.path.size() - 1);
  return std::nullopt;
}

std::optional<Position> EditorCore::CommandTable() const {
  // A table item inside a cell, none of whose own cells is selected or
  // edited, gives way to the table of that cell.
  const Item* item = CaretItem();
  if (!sel_.cells && item && item->table && !sel_.caret.path.empty())
    return TableOfStep(sel_.caret.path, sel_.caret.path.size() - 1);
  return TableAtCaret();
}

// Names just the grid place from the caret's path as a 1 by 1 range; TargetCells widens it over
// the cell's spans.
std::optional<CellRange> EditorCore::EditedCell() const {
  if (sel_.caret.path.empty()) return std::nullopt;
  const CellStep& step = sel_.caret.path.back();
  return CellRange{TableOfStep(sel_.caret.path, sel_.caret.path.size() - 1), step.row, step.col, step.row, step.col};
}

bool EditorCore::LeaveCell() {
  if (sel_.caret.path.empty() && !sel_.cells) return false;
  const Position table = sel_.cells                ? sel_.cells->table
                         : sel_.caret.path.empty() ? sel_.caret
                                                   : TableOfStep(sel_.caret.path, 0);
  // Leaves all nesting at once: the first path step names the outermost table, and offset 1 puts
  // the caret right after it.
  return SetCaret(Position{{}, table.path.empty() ? table.item : table.path[0].item, 1});
}

// Widens the range until no merged cell sticks out of it. One widening can reach another merged
// cell, so passes repeat until one changes nothing.
void EditorCore::GrowOverSpans(const Table& table, CellRange& range) {
  for (bool grown = true; grown;) {
    grown = false;
    for (int r = range.top; r <= range.bottom; ++r)
      for (int c = range.left; c <= range.right; ++c) {
        // A covered place leads to its origin cell, so a merged cell is noticed whichever of its
        // places lies in the range.
        const auto [orow, ocol] = table.OriginOf(r, c);
        const richdoc::Cell& origin = table.cell(orow, ocol);
        const int bottom = orow + origin.rowSpan - 1, right = ocol + origin.colSpan - 1;
        if (orow < range.top || ocol < range.left || bottom > range.bottom || right > range.right) {
          range.top = std::min(range.top, orow);
          range.left = std::min(range.left, ocol);
          range.bottom = std::max(range.bottom, bottom);
          range.right = std::max(range.right, right);
          grown = true;
        }
      }
  }
}

// The two places may be any opposite corners. Both are checked against the table before the
// selection is touched.
bool EditorCore::SelectCells(const Position& table, int row1, int col1, int row2, int col2) {
  const Table* t = TableAt(table);
  if (!t) return false;
  for (int r : {row1, row2})
    if (r < 0 || r >= t->rowCount()) return false;
  for (int c : {col1, col2})
    if (c < 0 || c >= t->colCount()) return false;
  CellRange range{Position{table.path, table.item, 0}, std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                  std::max(col1, col2)};
  GrowOverSpans(*t, range);
  DocPath inside = table.path;
  const auto [orow, ocol] = t->OriginOf(range.top, range.left);
  inside.push_back(CellStep{table.item, orow, ocol});
  const Position caret{inside, 0, 0};
  // Both ends sit at the start of the top-left cell; the extent of a cell selection is held by the
  // range alone. The typing style goes too, as it belonged to the old caret.
  sel_ = Selection{caret, caret, range};
  typingStyle_.reset();
  NotifyCaret();
  return true;
}

// An empty table is refused here, before its last row would be taken as -1.
bool EditorCore::SelectAllCells(const Position& table) {
  const Table* t = TableAt(table);
  return t && t->rowCount() > 0 && SelectCells(table, 0, 0, t->rowCount() - 1, t->colCount() - 1);
}

// The cells a table command works on: the selected range, or else the edited cell with all the
// places it spans.
std::optional<CellRange> EditorCore::TargetCells() const {
  if (sel_.cells) return sel_.cells;
  std::optional<CellRange> cell = EditedCell();
  if (!cell) return std::nullopt;
  const Table* t = TableAt(cell->table);
  const richdoc::Cell& edited = t->cell(cell->top, cell->left);
  // An edited cell in row 1 with rowSpan 2 gives bottom 2, so inserting below lands under the
  // whole cell.
  cell->bottom = cell->top + edited.rowSpan - 1;
  cell->right = cell->left + edited.colSpan - 1;
  return cell;
}

bool EditorCore::InsertRows(int count, bool below) { return InsertLines(true, count, below); }

bool EditorCore::InsertColumns(int count, bool right) { return InsertLines(false, count, right); }

bool EditorCore::InsertLines(bool rows, int count, bool after) {
  const auto cells = TargetCells();
  if (!cells || count < 1) return false;
  // The index where the new lines will stand. For rows 1 to 2 that is 3 when inserting after and 1
  // when inserting before.
  const int at = rows ? (after ? cells->bottom + 1 : cells->top) : (after ? cells->right + 1 : cells->left);
  return ChangeTable(cells->table, [&](Table& t) {
    (rows ? richdoc::InsertRows : richdoc::InsertColumns)(t, at, count);
    return true;
  });
}

bool EditorCore::DeleteSelectedRows() { return DeleteSelectedLines(true); }

bool EditorCore::DeleteSelectedColumns() { return DeleteSelectedLines(false); }

// When the whole table has to go, DeleteTable looks it up through CommandTable. That names the
// same table as TargetCells, even when the caret is on a nested table item inside the edited cell.
bool EditorCore::DeleteSelectedLines(bool rows) {
  const auto cells = TargetCells();
  if (!cells) return false;
  const Table& t = *TableAt(cells->table);
  const int first = rows ? cells->top : cells->left, last = rows ? cells->bottom : cells->right;
  // Deleting every row or every column deletes the table.
  if (first == 0 && last == (rows ? t.rowCount() : t.colCount()) - 1) return DeleteTable();
  return ChangeTable(cells->table, [&](Table& changed) {
    (rows ? richdoc::DeleteRows : richdoc::DeleteColumns)(changed, first, last - first + 1);
    return true;
  });
}

bool EditorCore::DeleteTable() {
  const auto table = CommandTable();
  if (!table || readOnly_) return false;
  Operation op(*this, "delete table");
  // Offsets 0 and 1 enclose the table item, so the ordinary deletion of a selection removes it.
  // This runs inside the Operation, which therefore covers both steps.
  SetSelectionInternal(Selection{table.value(), Position{table->path, table->item, 1}});
  return DeleteSelectionInternal();
}

bool EditorCore::MergeSelectedCells() {
  if (!sel_.cells) return false;
  // A copy, because SelectCells below writes sel_ while the old range is still in use.
  const CellRange range = *sel_.cells;
  const bool merged = ChangeTable(range.table, [&](Table& t) {
    if (!richdoc::MergeCells(t, range.top, range.left, range.bottom - range.top + 1, range.right - range.left + 1))
      return false;
    // A merge can leave rows or columns empty; they go within the same table change, so the table
    // may be smaller afterwards.
    richdoc::RemoveEmptyRowsAndColumns(t);
    return true;
  });
  if (merged) {
    const Table* t = TableAt(range.table);
    // The old corner may now lie outside the table, so it is brought back in: top 3 with two rows
    // left becomes 1. OriginOf then finds the cell at that place.
    const auto [row, col] =
        t->OriginOf(std::min(range.top, t->rowCount() - 1), std::min(range.left, t->colCount() - 1));
    // One place is enough, since SelectCells grows it over the whole merged cell.
    SelectCells(range.table, row, col, row, col);
  }
  return merged;
}

bool EditorCore::RemoveEmptyRowsAndColumns() {
  const auto table = CommandTable();
  if (!table) return false;
  return ChangeTable(*table, [](Table& t) {
    richdoc::RemoveEmptyRowsAndColumns(t);
    return true;
  });
}

namespace {

// Origins of the cells in the range, bottom-right first, so splitting one
// leaves the places of the others as they were.
std::vector<std::pair<int, int>> OriginsBackwards(const Table& t, const CellRange& range) {
  std::vector<std::pair<int, int>> origins = CellOrigins(t, range);
  return {origins.rbegin(), origins.rend()};
}

}  // namespace

bool EditorCore::UnmergeSelected(bool rows, bool cols) {
  const auto cells = TargetCells();
  if (!cells || (!rows && !cols)) return false;
  return ChangeTable(cells->table, [&](Table& t) {
    // The list of origins is complete before the first cell is changed, so the loop does not read
    // a table that is being altered.
    for (const auto& [r, c] : OriginsBackwards(t, *cells)) richdoc::UnmergeCell(t, r, c, rows, cols);
    return true;
  });
}

bool EditorCore::SplitSelected(bool vertical, int parts) {
  const auto cells = TargetCells();
  // Fewer than two parts would split nothing.
  if (!cells || parts < 2) return false;
  return ChangeTable(cells->table, [&](Table& t) {
    for (const auto& [r, c] : OriginsBackwards(t, *cells)) {
      if (vertical)
        richdoc::SplitCellVertically(t, r, c, parts);
      else
        richdoc::SplitCellHorizontally(t, r, c, parts);
    }
    return true;
  });
}

// Whole rows are duplicated, whichever columns are selected; rows 1 to 2 give start 1 and count 2.
bool EditorCore::DuplicateSelectedRows() {
  const auto cells = TargetCells();
  if (!cells) return false;
  return ChangeTable(cells->table, [&](Table& t) {
    richdoc::DuplicateRows(t, cells->top, cells->bottom - cells->top + 1);
    return true;
  });
}

// Works on the target cells or on the whole table at the caret. It fails when selectedOnly finds
// no cells, or when neither widths nor heights are asked for.
bool EditorCore::ResetCellSizes(const CellSizeReset& reset) {
  const auto cells = reset.selectedOnly ? TargetCells() : std::nullopt;
  const auto table =
      reset.selectedOnly ? (cells ? std::optional<Position>(cells->table) : std::nullopt) : TableAtCaret();
  if (!table || (!reset.widths && !reset.heights)) return false;
  return ChangeTable(*table, [&](Table& t) {
    for (int r = 0; r < t.rowCount(); ++r)
      for (int c = 0; c < t.colCount(); ++c) {
        // Without a cell range, which is the case for the whole table, no place is skipped.
        if (cells && (r < cells->top || r > cells->bottom || c < cells->left || c > cells->right)) continue;
        if (reset.widths) t.cell(r, c).bestWidth = 0;
        if (reset.heights) t.cell(r, c).bestHeight = 0;
      }
    return true;
  });
}

}  // namespace vlm::editor
