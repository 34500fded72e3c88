// Whether a place lies in the selection: a right click there keeps the
// selection for the context menu, anywhere else it moves the caret first.
#pragma once
#include "editor/core/api/position.h"

namespace vlm::editor {

// True when `at` lies between the selection's ends (both included), in one
// of its selected cells, or inside a table that the selected stretch holds.
// An empty selection holds nothing.
bool SelectionHolds(const Selection& selection, const Position& at);

}  // namespace vlm::editor
