// Changing tables as one step, and what selected cells do for styles,
// copying and deleting.
#include "document/core/table_ops.h"
#include "document/core/vdoc.h"
#include "document/core/vdoc_names.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/model/cell_range.h"
#include "editor/core/model/doc_path.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::Table;

// Nesting is the number of path steps down to the table's document plus the depth of the changed
// item. The cell count swaps the old item's cells for the new one's: with 100 cells in the
// document, a table going from 4 to 6 gives 100 - 4 + 6 = 102.
bool EditorCore::WithinLimits(const Position& table, const Item& before, const Item& after) const {
  return static_cast<int>(table.path.size()) + TableDepth(after) <= richdoc::vdoc::kMaxTableDepth &&
         CellCount(doc_) - CellCount(before) + CellCount(after) <= richdoc::vdoc::kMaxCells;
}

// The callback works on a copy of the item, so when it returns false, or PutTable refuses the
// result, the document is still as it was.
bool EditorCore::ChangeTable(const Position& table, const std::function<bool(Table&)>& change) {
  if (readOnly_ || !TableAt(table)) return false;
  Item changed = Doc(table.path)->item(table.item);
  return change(*changed.table) && PutTable(table, std::move(changed));
}

bool EditorCore::PutTable(const Position& table, Item changed) {
  const Item& current = Doc(table.path)->item(table.item);
  // Spans and the tag's effects are settled before the comparison below, so that a change which
  // comes to nothing once normalized counts as no change.
  changed.table->NormalizeSpans();
  richdoc::ApplyTableTag(*changed.table, changed.tag, resolver_);
  if (changed == current) return true;
  // Checked before the Operation opens, so a refused table leaves no undo step behind.
  if (!WithinLimits(table, current, changed)) return false;
  Operation op(*this, "table");
  std::vector<Item> items;
  items.push_back(std::move(changed));
  ReplaceItems(table.path, table.item, 1, std::move(items));
  KeepCaretInTable(table);
  return true;
}

// Runs after the table has changed shape. It leaves a plain caret and no cell selection, because
// the rows and columns a selection named may be gone.
void EditorCore::KeepCaretInTable(const Position& table) {
  Selection sel = sel_;
  sel.cells.reset();
  const size_t level = table.path.size();
  // The length test comes first: it keeps path[level] in range and gives std::equal enough caret
  // steps to compare.
  const bool inside = sel.caret.path.size() > level && sel.caret.path[level].item == table.item &&
                      std::equal(table.path.begin(), table.path.end(), sel.caret.path.begin());
  if (!inside) return SetSelectionInternal(Selection{sel.caret, sel.caret});
  const Table& t = *TableAt(table);
  CellStep& step = sel.caret.path[level];
  // A cell that still exists but is now covered by a merged one cannot hold the caret either.
  const bool cellStays = step.row < t.rowCount() && step.col < t.colCount() && !t.cell(step.row, step.col).covered;
  if (!cellStays) {
    // Clamps to the last row and column, then goes to the cell that owns that spot. A caret in row
    // 3 of a table cut to 3 rows lands in row 2, or in the origin of a merge covering it.
    const auto [row, col] = t.OriginOf(std::min(step.row, t.rowCount() - 1), std::min(step.col, t.colCount() - 1));
    step.row = row;
    step.col = col;
  }
  // The path is cut just after this table's step, which drops steps into nested tables, and the
  // caret goes to the start of the cell. This also covers a cell that stayed while its content no
  // longer has the old position.
  if (!cellStays || !IsValidPosition(doc_, sel.caret))
    sel.caret = Position{DocPath(sel.caret.path.begin(), sel.caret.path.begin() + static_cast<long>(level) + 1), 0, 0};
  SetSelectionInternal(Selection{sel.caret, sel.caret});
}

// Hands out the live table for direct changes and keeps a copy of the item for EndItemModify to
// compare with and to undo to. Only one such change can be open; null means read-only, already
// open, or no table there.
Table* EditorCore::BeginItemModify(const Position& table) {
  if (readOnly_ || modifying_ || !TableAt(table)) return nullptr;
  Item& item = Doc(table.path)->item(table.item);
  modifying_ = Modifying{table, item};
  return item.table.get();
}

bool EditorCore::EndItemModify() {
  if (!modifying_) return false;
  // Taken out and reset first, so every return below leaves the editor ready for another
  // BeginItemModify.
  Modifying modifying = std::move(*modifying_);
  modifying_.reset();
  Item& item = Doc(modifying.table.path)->item(modifying.table.item);
  item.table->NormalizeSpans();
  richdoc::ApplyTableTag(*item.table, item.tag, resolver_);
  if (item == modifying.original) return true;
  Operation op(*this, "table properties");
  // The document already holds the new table, so nothing is replaced here: the undo record is
  // built by hand from the saved original, one item for one.
  UndoRecord record;
  record.path = modifying.table.path;
  record.index = modifying.table.item;
  record.count = 1;
  record.items.push_back(std::move(modifying.original));
  journal_.Record(record.path, record.index, 1, 1);
  undo_.Record(std::move(record));
  ++changes_;
  KeepCaretInTable(modifying.table);
  return true;
}

bool EditorCore::ModifyTable(const Position& table, const std::function<void(Table&)>& change) {
  return ChangeTable(table, [&](Table& t) {
    change(t);
    return true;
  });
}

// Only the table is swapped. The item keeps its other fields, and PutTable applies the item's
// existing tag to the new table.
bool EditorCore::ReplaceTable(const Position& table, std::unique_ptr<Table> copy) {
  if (readOnly_ || !copy || !TableAt(table)) return false;
  Item changed = Doc(table.path)->item(table.item);
  changed.table = richdoc::TableHolder(copy->Clone());
  return PutTable(table, std::move(changed));
}

bool EditorCore::InsertFragmentIntoCell(const Position& table, int row, int col, const Document& fragment,
                                        LinkOrigin origin) {
  const Table* t = TableAt(table);
  if (readOnly_ || !t || row < 0 || col < 0 || row >= t->rowCount() || col >= t->colCount()) return false;
  // A covered cell has no place of its own for content, so the insertion goes to the cell that
  // covers it.
  const auto [orow, ocol] = t->OriginOf(row, col);
  DocPath cell = table.path;
  cell.push_back(CellStep{table.item, orow, ocol});
  const Document& doc = *Doc(cell);
  // The end of the cell's last item, or item 0 offset 0 when the cell is empty. InsertFragment
  // inserts at the caret, so the caret is put here first.
  const Position end{cell, std::max(0, doc.count() - 1), doc.count() == 0 ? 0 : ItemLength(doc.item(doc.count() - 1))};
  Operation op(*this, "insert into cell");
  SetSelectionInternal(Selection{end, end});
  return InsertFragment(fragment, origin);
}

bool EditorCore::EmptySelectedCells() {
  // Needs a cell selection. The range is copied because changing the table replaces sel_ while
  // range.table is still in use by reference.
  const CellRange range = *sel_.cells;
  const bool emptied = ChangeTable(range.table, [&](Table& t) {
    for (const auto& [r, c] : CellOrigins(t, range)) t.cell(r, c).document->Clear();
    return true;
  });
  return emptied;
}

Document EditorCore::CopySelectedCells() const {
  const CellRange& range = *sel_.cells;
  const Item& source = Doc(range.table.path)->item(range.table.item);
  Item copy = source;
  Table& t = *copy.table;
  // The far rows go before the near ones, so the indices of the range still hold when they are
  // used. With 5 rows and range 1 to 2, rows 3 and 4 go first, then row 0. Columns follow the same
  // order.
  if (range.bottom + 1 < t.rowCount()) richdoc::DeleteRows(t, range.bottom + 1, t.rowCount() - range.bottom - 1);
  if (range.top > 0) richdoc::DeleteRows(t, 0, range.top);
  if (range.right + 1 < t.colCount()) richdoc::DeleteColumns(t, range.right + 1, t.colCount() - range.right - 1);
  if (range.left > 0) richdoc::DeleteColumns(t, 0, range.left);
  // The copied table opens the fragment, so it must not continue or break from something that
  // stood before it.
  copy.continuesPara = copy.lineBreak = copy.pageBreakBefore = false;
  Document fragment(styles_);
  fragment.Append(std::move(copy));
  return fragment;
}

// Reaches text in nested tables too. A style number that newStyle maps to an invalid one leaves
// the run alone, and a style name is refreshed only where the run already had one.
void EditorCore::RestyleItem(Item& item, const std::function<int(int)>& newStyle) const {
  ForEachItemDeep(item, [&](Item& each) {
    if (each.kind != richdoc::ItemKind::Text) return;
    const int style = newStyle(each.textStyle);
    if (!ValidStyle(style)) return;
    each.textStyle = style;
    if (!each.styleName.empty()) each.styleName = styles_->Text(style).styleName;
  });
}

// Visits an item before the items in its cells, row by row.
void EditorCore::ForEachItemDeep(Item& item, const std::function<void(Item&)>& visit) {
  visit(item);
  if (!item.table) return;
  for (auto& row : item.table->rows)
    for (auto& cell : row.cells)
      if (cell.document)
        for (Item& inner : cell.document->items()) ForEachItemDeep(inner, visit);
}

bool EditorCore::ChangeSelectedCells(const std::function<void(Item&)>& change) {
  const CellRange range = *sel_.cells;
  const Selection keep = sel_;
  const bool changed = ChangeTable(range.table, [&](Table& t) {
    for (const auto& [r, c] : CellOrigins(t, range))
      for (Item& item : t.cell(r, c).document->items()) change(item);
    return true;
  });
  // KeepCaretInTable dropped the cell selection. The callback changes only items inside cells, so
  // the old selection is put back.
  if (changed) sel_ = keep;
  return changed;
}

bool EditorCore::RestyleCells(const std::function<int(int)>& newStyle) {
  return ChangeSelectedCells([&](Item& item) { RestyleItem(item, newStyle); });
}

}  // namespace vlm::editor
