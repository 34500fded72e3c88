// New tables at the caret: the plain grid table of the table picker and the
// scrollable data table (a header table whose merged second row holds the
// body table the browser scrolls). Each is one undo step.
#pragma once
#include <optional>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm {

namespace editor {
class IEditor;
}

// Editing, row sizing and column sizing in the editor.
inline constexpr int kGridTableOptions = 7;

// A table of rows + 1 by cols + 1 cells, 98% wide, without padding or
// spacing, its columns sharing the width equally.
richdoc::Item MakeGridTable(int cols, int rows, const richdoc::SharedStyleSheet& styles);

// Inserts MakeGridTable at the caret (inside a cell, into that cell);
// answers where the table stands.
std::optional<editor::Position> InsertGridTable(editor::IEditor& editor, int cols, int rows);

// A header row of cols + 2 grey cells above one merged cell that holds the
// body table (cols + 1 by rows + 1 cells, tagged scrollable, 90% wide);
// answers where the body table stands.
std::optional<editor::Position> InsertScrollableTable(editor::IEditor& editor, int cols, int rows);

// The table picker's choice (columns and rows counted from 1): the
// selection moves into the first cell of a new grid table, or of a
// scrollable one; that cell ends selected. One undo step.
bool InsertPickedTable(editor::IEditor& editor, int cols, int rows, bool scrollable);

}  // namespace vlm
