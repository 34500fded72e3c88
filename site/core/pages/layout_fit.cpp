#include "site/core/pages/layout_fit.h"

#include <algorithm>

#include "foundation/core/text/search/text_search.h"
#include "document/core/document.h"

namespace vlm {
namespace {

// Cells of the first row that take part in the layout (not covered by a span).
std::vector<richdoc::Cell*> FirstRowCells(richdoc::Table& table) {
  std::vector<richdoc::Cell*> cells;
  if (table.rows.empty()) return cells;
  for (richdoc::Cell& cell : table.rows.front().cells)
    if (!cell.covered) cells.push_back(&cell);
  return cells;
}

// A width in pixels shrinks but stays a width in pixels: a negative best
// width would read as a percentage, and 0 means "as wide as needed".
void Shrink(richdoc::Cell& cell, int amount) {
  if (cell.bestWidth > 0) cell.bestWidth = std::max(1, cell.bestWidth - amount);
}

}  // namespace

bool FitLayoutBlocksToEditor(richdoc::Document& document, int editorWidth) {
  const int limit = editorWidth - 30;
  bool changed = false;
  for (richdoc::Item& item : document.items()) {
    if (item.kind != richdoc::ItemKind::Table || !item.table) continue;
    if (FindAsciiNoCase(item.tag, "type=div&") == std::string::npos) continue;
    richdoc::Table& table = *item.table;
    if (table.bestWidth <= limit) continue;
    const int excess = table.bestWidth - limit;
    table.bestWidth = limit;
    changed = true;
    std::vector<richdoc::Cell*> cells = FirstRowCells(table);
    if (cells.empty()) continue;
    const int share = excess / static_cast<int>(cells.size());
    for (size_t i = 0; i + 1 < cells.size(); ++i) Shrink(*cells[i], share);
    Shrink(*cells.back(), excess - share * static_cast<int>(cells.size() - 1));
  }
  return changed;
}

}  // namespace vlm
