// Cell Properties: what the dialog answers and how it is written into each
// selected cell (or the cell holding the caret), all cells one undo step.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "document/core/document.h"

namespace vlm {

namespace editor {
class IEditor;
}

struct CellPropertiesChoice {
  std::string css;                           // background, border, border radius and padding, in that order
  std::string colour;                        // the background colour box: hexadecimal, empty or "none"
  int vAlign = -1;                           // 0 top, 1 middle, 2 bottom, 3 default; -1 none chosen
  std::string image, repeat, position;       // the background picture as the panel names it
  std::optional<int> bestWidth, bestHeight;  // unset: not specified (automatic)
  std::optional<std::string> hint;           // the first cell's new tooltip call; unset: kept
};

// The dialog: the first cell, and whether several are selected. Nothing when cancelled.
using CellPropertiesAsker =
    std::function<std::optional<CellPropertiesChoice>(const richdoc::CellProperties& first, bool several)>;

void ApplyCellProperties(richdoc::CellProperties& cell, const CellPropertiesChoice& choice);

// Says "There is no cell selected!" without a cell to work on. False when the page did not change.
bool EditCellProperties(editor::IEditor& editor, const CellPropertiesAsker& ask);

}  // namespace vlm
