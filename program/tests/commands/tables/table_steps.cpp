/*
 * Puts a table on the page through the ribbon's picker and turns the place it reports into caret
 * positions inside its cells.
 */
#include "program/tests/commands/tables/table_steps.h"

#include <QToolButton>

#include "program/tests/support/grid_pick.h"
#include "program/tests/support/ribbon_button.h"

namespace vlm::testing {

std::optional<editor::Position> InsertPickedTable(SampleRun& run, int cols, int rows) {
  QToolButton* button = RibbonButton(run.window, "abtn_table");
  if (!button) return std::nullopt;
  PickGridSize(*button, cols, rows);
  // Read before anything moves the caret: the cell selection is the only source of the table's
  // place.
  const std::optional<editor::CellRange> first = run.host.Editor().SelectedCells();
  if (!first) return std::nullopt;
  return first->table;
}

editor::Position CellStart(const editor::Position& table, int row, int col) {
  editor::DocPath path = table.path;
  // A top-level table has an empty path, so its cell gets one step; a nested table keeps its outer
  // steps.
  path.push_back({table.item, row, col});
  return editor::Position{path, 0, 0};
}

}  // namespace vlm::testing
