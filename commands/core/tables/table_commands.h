// The numbered table commands of the editors' table menus: rows, columns,
// merging, splitting, selecting and sizes. Each change is one undo step.
#pragma once
#include <functional>
#include <optional>

namespace vlm {

namespace editor {
class IEditor;
}

enum TableCommand : int {
  kRowAbove = 1,
  kRowBelow = 2,
  kColumnLeft = 3,
  kColumnRight = 4,
  kDeleteRows = 5,
  kDeleteColumns = 6,
  kMergeCells = 7,
  kUnmergeRows = 8,
  kUnmergeColumns = 9,
  kUnmergeBoth = 10,
  kSplitIntoColumns = 11,
  kSplitIntoRows = 12,
  kInsertRowsOrColumns = 13,  // asks how many and where (its dialog)
  kSelectTable = 15,
  kMergeInRows = 16,
  kDuplicateRows = 17,
  kClearWidths = 18,
  kClearHeights = 19,
  kFullWidth = 20,
};

// What the "Insert rows or columns" dialog answers.
struct RowsOrColumnsChoice {
  bool rows = true;
  bool before = true;  // above the selection, or left of it
  int count = 1;
};
// Shows the dialog; listMode offers list items (rows) only. Nothing when cancelled.
using RowsOrColumnsAsker = std::function<std::optional<RowsOrColumnsChoice>(bool listMode)>;

// Runs the command on the table at the caret (or the table holding the
// caret's table item). Splits ask for the number of parts; a merge without
// cells to merge says so; inserting rows or columns asks `ask` (without one
// it does nothing). With keepBlockParams (a div box's own menu) the box's
// per-column settings and widths follow an inserted or deleted column.
// False when the page did not change.
bool ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams = false,
                         const RowsOrColumnsAsker& ask = {});

}  // namespace vlm
