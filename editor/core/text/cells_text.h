// Selected table cells as plain text for other programs.
#pragma once
#include <string>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

// One line per row, cells separated by tabs. Inside a cell, its paragraphs,
// line breaks, tabs and nested tables' cells are joined by blanks, so the
// rows and columns come through whole. Covered cells give an empty column.
std::string CellsPlainText(const richdoc::Document& page, const CellRange& cells);

}  // namespace vlm::editor
