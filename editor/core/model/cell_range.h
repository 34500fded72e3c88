// The cells a cell range holds.
#pragma once
#include <utility>
#include <vector>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

// Origins (row, column) of the cells in the range, in row order; the first
// is the range's first cell, the count its number of cells.
std::vector<std::pair<int, int>> CellOrigins(const richdoc::Table& table, const CellRange& range);

}  // namespace vlm::editor
