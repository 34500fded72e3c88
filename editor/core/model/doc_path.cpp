/*
 * Follows a path of table cells down to a nested document and answers questions about places and
 * tables there. Position checks resolve the path first, then measure the item with ItemLength. The
 * table counts recurse through cell documents instead of using a path.
 */
#include "editor/core/model/doc_path.h"

#include <algorithm>

#include "editor/core/text/code_points.h"

namespace vlm::editor {

namespace {

// One template serves the const and the mutable overload. An empty path yields the page itself,
// and each step is checked before the next document is entered.
template <class Doc>
Doc* Walk(Doc& page, const DocPath& path) {
  Doc* doc = &page;
  for (const CellStep& step : path) {
    if (step.item < 0 || step.item >= doc->count()) return nullptr;
    const auto& item = doc->item(step.item);
    if (item.kind != richdoc::ItemKind::Table || !item.table) return nullptr;
    const richdoc::Table& table = *item.table;
    if (step.row < 0 || step.row >= table.rowCount() || step.col < 0 || step.col >= table.colCount()) return nullptr;
    const richdoc::Cell& cell = table.cell(step.row, step.col);
    if (cell.covered || !cell.document) return nullptr;
    doc = cell.document.get();
  }
  return doc;
}

}  // namespace

richdoc::Document* ResolvePath(richdoc::Document& page, const DocPath& path) { return Walk(page, path); }
const richdoc::Document* ResolvePath(const richdoc::Document& page, const DocPath& path) { return Walk(page, path); }

bool HoldsText(const richdoc::Item& item) {
  return item.kind == richdoc::ItemKind::Text || item.kind == richdoc::ItemKind::Label;
}

// Counts code points, not bytes, so offsets must go through ByteOffset before they index the text.
int ItemLength(const richdoc::Item& item) { return HoldsText(item) ? CodePointCount(item.text) : 1; }

bool IsValidPosition(const richdoc::Document& page, const Position& at) {
  const richdoc::Document* doc = ResolvePath(page, at.path);
  if (!doc) return false;
  if (doc->count() == 0) return at.item == 0 && at.offset == 0;
  if (at.item < 0 || at.item >= doc->count() || at.offset < 0) return false;
  // The end counts as a place: "abc" takes offsets 0 to 3, a table 0 and 1.
  return at.offset <= ItemLength(doc->item(at.item));
}

// Paths are not looked at, so callers must make sure both places share one document.
bool Before(const Position& a, const Position& b) { return a.item != b.item ? a.item < b.item : a.offset < b.offset; }

int TableDepth(const richdoc::Item& item) {
  if (!item.table) return 0;
  int deepest = 0;
  for (const auto& row : item.table->rows)
    for (const auto& cell : row.cells)
      if (cell.document)
        for (const auto& inner : cell.document->items()) deepest = std::max(deepest, TableDepth(inner));
  return deepest + 1;
}

long CellCount(const richdoc::Item& item) {
  if (!item.table) return 0;
  long cells = 0;
  for (const auto& row : item.table->rows)
    for (const auto& cell : row.cells) {
      ++cells;
      // A 2 x 2 table with a 1 x 3 table in one cell counts 4 + 3 = 7.
      if (cell.document) cells += CellCount(*cell.document);
    }
  return cells;
}

long CellCount(const richdoc::Document& doc) {
  long cells = 0;
  for (const auto& item : doc.items()) cells += CellCount(item);
  return cells;
}

}  // namespace vlm::editor
