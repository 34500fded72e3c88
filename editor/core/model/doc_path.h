// Finding the document a path leads to, and checking places in it.
#pragma once
#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

// The document at the end of the path; null when a step names a missing or
// non-table item, a cell outside the table, or a covered cell.
richdoc::Document* ResolvePath(richdoc::Document& page, const DocPath& path);
const richdoc::Document* ResolvePath(const richdoc::Document& page, const DocPath& path);

// Caret places of an item: code points of text and labels, else 1.
int ItemLength(const richdoc::Item& item);
bool HoldsText(const richdoc::Item& item);

// True when the position names a place of its document (an empty document
// has the one place (0, 0)).
bool IsValidPosition(const richdoc::Document& page, const Position& at);

// Order of two places of one document; (i, end) and (i + 1, 0) differ here.
bool Before(const Position& a, const Position& b);

// How deep tables nest in `item`: 1 for a table without tables in its cells.
int TableDepth(const richdoc::Item& item);
// Table cells, covered ones included, at any depth.
long CellCount(const richdoc::Item& item);
long CellCount(const richdoc::Document& doc);

}  // namespace vlm::editor
