#include "commands/core/tables/table_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "commands/core/tables/div_box_columns.h"
#include "commands/core/tables/tab_strip_columns.h"
#include "editor/core/api/editor.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm {
namespace {

// Vertical tabs grow and shrink by rows where other blocks take columns.
int TableCommandOfBlock(int code, const std::string& tag) {
  if (tag.find("type=vtab") == std::string::npos) return code;
  if (code == kDeleteColumns) return kDeleteRows;
  if (code == kColumnRight) return kRowBelow;
  return code;
}

bool SplitSelectedCellsAsked(editor::IEditor& editor, bool vertical) {
  const std::string answer =
      namePrompter().AskName(vertical ? "Columns (in each selected cell):" : "Rows (in each selected cell):", "", "2");
  // Fewer than two parts is no split: the cells stay as they are.
  const int parts = std::atoi(answer.c_str());
  if (parts < 2) return false;
  return editor.SplitSelected(vertical, parts);
}

bool SayNoCellsToMerge() {
  ShowMessage("Please select the cells to merge.", kIconInformation);
  return false;
}

// Merges the selected cells of each selected row on its own.
bool MergeSelectedCellsRowByRow(editor::IEditor& editor) {
  const std::optional<editor::CellRange> cells = editor.SelectedCells();
  if (!cells) return SayNoCellsToMerge();
  editor::UndoGroupGuard group(editor, "merge cells in rows");
  bool merged = false;
  for (int row = cells->top; row <= cells->bottom; ++row)
    if (editor.SelectCells(cells->table, row, cells->left, row, cells->right))
      merged = editor.MergeSelectedCells() || merged;
  return merged;
}

bool MergeSelectedCellsOrSay(editor::IEditor& editor) {
  if (editor.SelectedCells()) return editor.MergeSelectedCells();
  return SayNoCellsToMerge();
}

// Row, column and split commands work beside the edited or selected cells:
// with the caret on the table itself there are none to work beside.
bool WorksOnCells(int code) {
  switch (code) {
    case kMergeCells:
    case kMergeInRows:
    case kSelectTable:
    case kClearWidths:
    case kClearHeights:
    case kFullWidth: return false;
  }
  return true;
}

std::optional<editor::CellRange> CellsToWorkOn(const editor::IEditor& editor) {
  if (auto cells = editor.SelectedCells()) return cells;
  return editor.EditedCell();
}

bool IsList(const std::string& tag) { return tag.find("type=ul") != std::string::npos; }

// A list's new items are where the user writes next: the caret goes into the first.
bool InsertListRows(editor::IEditor& editor, int count, bool below) {
  const std::optional<editor::CellRange> cells = CellsToWorkOn(editor);
  if (!cells || !editor.InsertRows(count, below)) return false;
  PutCaretInCell(editor, cells->table, below ? cells->bottom + 1 : cells->top, cells->left);
  return true;
}

bool InsertRowsOrColumnsAsked(editor::IEditor& editor, const std::string& tag, const RowsOrColumnsAsker& ask) {
  if (!ask) return false;
  const std::optional<RowsOrColumnsChoice> choice = ask(IsList(tag));
  if (!choice || choice->count < 1) return false;
  if (choice->rows && IsList(tag)) return InsertListRows(editor, choice->count, !choice->before);
  return choice->rows ? editor.InsertRows(choice->count, !choice->before)
                      : editor.InsertColumns(choice->count, !choice->before);
}

// A div box's column goes with its settings; its width goes to the column on its left.
bool DeleteDivBoxColumns(editor::IEditor& editor, const editor::Position& table, const std::string& tag) {
  const std::optional<editor::CellRange> cells = CellsToWorkOn(editor);
  if (!cells) return false;
  editor::UndoGroupGuard group(editor, "delete columns");
  int columns = 0, keptWidth = 0;
  editor.ModifyTable(table, [&](richdoc::Table& t) {
    columns = t.colCount();
    keptWidth = t.cell(0, cells->left).bestWidth;
  });
  if (!editor.DeleteSelectedColumns()) return false;
  if (cells->right - cells->left + 1 >= columns) return true;  // the whole box went
  const int receiver = cells->left > 0 ? cells->left - 1 : 0;
  editor.ModifyTable(table, [&](richdoc::Table& t) {
    for (auto& row : t.rows)
      if (receiver < static_cast<int>(row.cells.size()))
        row.cells[static_cast<size_t>(receiver)].bestWidth += keptWidth;
  });
  editor.SetItemTag(table, DeleteDivColumnParts(tag, cells->left + 1, cells->right - cells->left + 1, columns));
  return true;
}

// The new column shares the width of the column on its left and takes its settings.
bool InsertDivBoxColumn(editor::IEditor& editor, const editor::Position& table, const std::string& tag) {
  const std::optional<editor::CellRange> cells = CellsToWorkOn(editor);
  if (!cells) return false;
  editor::UndoGroupGuard group(editor, "insert column");
  if (!editor.InsertColumns(1, true)) return false;
  const int added = cells->right + 1;  // counted from 0
  int columns = 0;
  editor.ModifyTable(table, [&](richdoc::Table& t) {
    columns = t.colCount();
    for (auto& row : t.rows) {
      if (added >= static_cast<int>(row.cells.size())) continue;
      const int half = row.cells[static_cast<size_t>(added - 1)].bestWidth / 2;
      row.cells[static_cast<size_t>(added - 1)].bestWidth = half;
      row.cells[static_cast<size_t>(added)].bestWidth = half;
    }
  });
  editor.SetItemTag(table, InsertDivColumnPart(tag, added + 1, columns));
  PutCaretInCell(editor, table, 0, added);
  return true;
}

// An accordion grows by a tab and its slide: two columns at the right end,
// shaped like the first, named in the first row "tab(k)" and "slide(k)".
bool AddAccordionColumnPair(editor::IEditor& editor, const editor::Position& table) {
  return editor.ModifyTable(table, [](richdoc::Table& t) {
    const int pair = static_cast<int>(std::lround(t.colCount() / 2.0)) + 1;
    for (richdoc::Row& row : t.rows)
      for (int i = 0; i < 2; ++i) {
        richdoc::Cell& cell = row.cells.emplace_back(t.NewCell());
        static_cast<richdoc::CellProperties&>(cell) = row.cells.front();
        cell.colSpan = cell.rowSpan = 1;
        cell.covered = false;
      }
    if (t.rows.empty()) return;
    const int last = t.colCount() - 1;
    t.cell(0, last - 1).document->Append(richdoc::TextItem("tab(" + std::to_string(pair) + ")"));
    t.cell(0, last).document->Append(richdoc::TextItem("slide(" + std::to_string(pair) + ")"));
  });
}

// An accordion loses a tab with its slide: the pair the selected column belongs to.
bool DeleteAccordionColumnPair(editor::IEditor& editor, const editor::Position& table) {
  const std::optional<editor::CellRange> cells = CellsToWorkOn(editor);
  if (!cells) return false;
  editor::UndoGroupGuard group(editor, "delete columns");
  int rows = 0, columns = 0;
  editor.ModifyTable(table, [&](richdoc::Table& t) { rows = t.rowCount(), columns = t.colCount(); });
  const int first = cells->left % 2 == 0 ? cells->left : cells->left - 1;
  if (!editor.SelectCells(table, 0, first, rows - 1, std::min(first + 1, columns - 1))) return false;
  return editor.DeleteSelectedColumns();
}

bool ResetTableCellSizes(editor::IEditor& editor, bool widths) {
  // A selection over more than one row or column resets only its cells.
  const std::optional<editor::CellRange> cells = editor.SelectedCells();
  const bool selectedOnly = cells && (cells->bottom > cells->top || cells->right > cells->left);
  return editor.ResetCellSizes({.widths = widths, .heights = !widths, .selectedOnly = selectedOnly});
}

// Commands after which a list's rows stand at other places.
bool MovesListRows(int code) {
  switch (code) {
    case kRowAbove:
    case kRowBelow:
    case kDeleteRows:
    case kMergeCells:
    case kSplitIntoRows:
    case kInsertRowsOrColumns:
    case kMergeInRows:
    case kDuplicateRows: return true;
  }
  return false;
}

bool RunTableCommand(editor::IEditor& editor, int code, bool keepBlockParams, const RowsOrColumnsAsker& ask,
                     const editor::Position& table, const std::string& tag) {
  // An accordion is known by its own tag, whichever menu or editor asks.
  if (tag.find("type=hul") != std::string::npos) {
    if (code == kColumnRight) return AddAccordionColumnPair(editor, table);
    if (code == kDeleteColumns) return DeleteAccordionColumnPair(editor, table);
  }
  if (const std::string title = TabStripTitlePrefix(tag); !title.empty()) {
    const std::optional<editor::CellRange> cells = CellsToWorkOn(editor);
    if (cells && (code == kColumnLeft || code == kColumnRight))
      return InsertTabStripColumn(editor, *cells, code == kColumnRight, title);
    if (cells && code == kDeleteColumns) return DeleteTabStripColumns(editor, *cells);
  }
  if (IsList(tag) && (code == kRowAbove || code == kRowBelow)) return InsertListRows(editor, 1, code == kRowBelow);
  if (keepBlockParams && code == kColumnRight) return InsertDivBoxColumn(editor, table, tag);
  if (keepBlockParams && code == kDeleteColumns) return DeleteDivBoxColumns(editor, table, tag);
  switch (TableCommandOfBlock(code, tag)) {
    case kRowAbove: return editor.InsertRows(1, false);
    case kRowBelow: return editor.InsertRows(1, true);
    case kColumnLeft: return editor.InsertColumns(1, false);
    case kColumnRight: return editor.InsertColumns(1, true);
    case kDeleteRows: return editor.DeleteSelectedRows();
    case kDeleteColumns: return editor.DeleteSelectedColumns();
    case kMergeCells: return MergeSelectedCellsOrSay(editor);
    case kUnmergeRows: return editor.UnmergeSelected(true, false);
    case kUnmergeColumns: return editor.UnmergeSelected(false, true);
    case kUnmergeBoth: return editor.UnmergeSelected(true, true);
    case kSplitIntoColumns: return SplitSelectedCellsAsked(editor, true);
    case kSplitIntoRows: return SplitSelectedCellsAsked(editor, false);
    case kInsertRowsOrColumns: return InsertRowsOrColumnsAsked(editor, tag, ask);
    case kSelectTable: return editor.SelectAllCells(table);
    case kMergeInRows: return MergeSelectedCellsRowByRow(editor);
    case kDuplicateRows: return editor.DuplicateSelectedRows();
    case kClearWidths: return ResetTableCellSizes(editor, true);
    case kClearHeights: return ResetTableCellSizes(editor, false);
    case kFullWidth: return editor.ModifyTable(table, [](richdoc::Table& t) { t.bestWidth = -100; });
  }
  return false;
}

}  // namespace

bool ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams, const RowsOrColumnsAsker& ask) {
  const std::optional<editor::Position> table = editor.CommandTable();
  if (!table) return false;
  if (WorksOnCells(code) && !editor.SelectedCells() && !editor.EditedCell()) {
    ShowMessage("Please click into a cell of the table first.", kIconInformation);
    return false;
  }
  const std::string tag = editor.ItemTag(*table).value_or("");
  if (!IsList(tag) || !MovesListRows(code)) return RunTableCommand(editor, code, keepBlockParams, ask, *table, tag);
  // A list's rows are coloured by their place (first, odd, even, last):
  // after rows moved, each takes its place's colour again, in the same step.
  editor::UndoGroupGuard group(editor, "table command");
  if (!RunTableCommand(editor, code, keepBlockParams, ask, *table, tag)) return false;
  if (editor.CommandTable() == table && editor.ItemTag(*table) == tag)
    editor.ModifyTable(*table, [&tag](richdoc::Table& t) { props::PaintUlRows(t, tag); });
  return true;
}

}  // namespace vlm
