/*
 * Walks a cell range row by row, cut off at the table's last row and column, and skips cells
 * covered by a span.
 */
#include "editor/core/model/cell_range.h"

namespace vlm::editor {

std::vector<std::pair<int, int>> CellOrigins(const richdoc::Table& table, const CellRange& range) {
  std::vector<std::pair<int, int>> origins;
  for (int r = range.top; r <= range.bottom && r < table.rowCount(); ++r)
    for (int c = range.left; c <= range.right && c < table.colCount(); ++c)
      if (!table.cell(r, c).covered) origins.emplace_back(r, c);
  return origins;
}

}  // namespace vlm::editor
