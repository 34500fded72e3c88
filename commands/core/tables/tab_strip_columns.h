// The tabs of a tabs block and the slides of a slide bar are the columns of
// its table: the first row holds their titles, the second their pages, which
// share the block's width. A tab added or taken away keeps the strip so: a
// new one is shaped like its neighbour, titled, and the caret waits in its
// title.
#pragma once
#include <string>

#include "editor/core/api/position.h"

namespace vlm {

namespace editor {
class IEditor;
}

// The title a new column's tab takes: "tab <n>", or "slide <n>" on a slide
// bar; none for tags of other blocks.
std::string TabStripTitlePrefix(const std::string& tag);

// Inserts a tab beside `beside` (right of it or left of it) and puts the
// caret at the end of its title.
bool InsertTabStripColumn(editor::IEditor& editor, const editor::CellRange& beside, bool right,
                          const std::string& prefix);
// Deletes the tabs of the selected or edited cells; the rest share the width again.
bool DeleteTabStripColumns(editor::IEditor& editor, const editor::CellRange& cells);

// Puts the caret at the end of a cell's text (the cell of the table named by `table`).
void PutCaretInCell(editor::IEditor& editor, const editor::Position& table, int row, int col);

}  // namespace vlm
