#include "editor/core/model/selection_hit.h"

#include <algorithm>

#include "editor/core/model/doc_path.h"

namespace vlm::editor {
namespace {

// The step `at` takes below `path`, when `at` lies deeper inside it.
const CellStep* StepBelow(const DocPath& path, const Position& at) {
  if (at.path.size() <= path.size() || !std::equal(path.begin(), path.end(), at.path.begin())) return nullptr;
  return &at.path[path.size()];
}

}  // namespace

bool SelectionHolds(const Selection& selection, const Position& at) {
  if (selection.cells) {
    // A range is grown until no span crosses its edge, so every cell a
    // place can stand in lies with its origin inside the range.
    const CellRange& range = *selection.cells;
    const CellStep* step = StepBelow(range.table.path, at);
    return step && step->item == range.table.item && step->row >= range.top && step->row <= range.bottom &&
           step->col >= range.left && step->col <= range.right;
  }
  if (selection.empty()) return false;
  const bool backward = Before(selection.caret, selection.anchor);
  const Position& start = backward ? selection.caret : selection.anchor;
  const Position& end = backward ? selection.anchor : selection.caret;
  if (at.path == start.path) return !Before(at, start) && !Before(end, at);
  const CellStep* step = StepBelow(start.path, at);
  if (!step) return false;
  // A place in a table's cell: the table item (one caret place wide) must lie in the stretch.
  return !Before(Position{start.path, step->item, 0}, start) && !Before(end, Position{start.path, step->item, 1});
}

}  // namespace vlm::editor
