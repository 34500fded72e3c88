// Structural edits of a table that keep its spans consistent: rows, columns,
// merge, unmerge, split and row copies. Cells are addressed by row and column
// of the grid; a covered cell stands for the cell whose span covers it.
#pragma once
#include "document/core/document.h"

namespace vlm::richdoc {

// Inserts `count` rows before row `at` (0..rowCount). Spans crossing the
// place grow over the new rows.
void InsertRows(Table& table, int at, int count);
// Deletes rows first..first+count-1. A cell spanning out of the deleted rows
// keeps its content and shrinks; a cell lying wholly inside is dropped.
void DeleteRows(Table& table, int first, int count);
void InsertColumns(Table& table, int at, int count);
void DeleteColumns(Table& table, int first, int count);

// Merges the rectangle into its top-left cell, whose document receives the
// other cells' items in order. False (nothing changed) when the rectangle
// leaves the table or cuts through a span.
bool MergeCells(Table& table, int row, int col, int rowCount, int colCount);
// Deletes rows and columns in which no cell starts (left behind by merges).
void RemoveEmptyRowsAndColumns(Table& table);

// Takes a merged cell apart again into its rows, its columns or both; the
// released cells are empty.
void UnmergeCell(Table& table, int row, int col, bool rows, bool cols);

// Splits a cell into `parts` cells side by side (vertically) or one above
// the other (horizontally), adding columns or rows where its span is too
// narrow; neighbours in other rows or columns widen over the added ones.
// Fewer than two parts change nothing.
void SplitCellVertically(Table& table, int row, int col, int parts);
void SplitCellHorizontally(Table& table, int row, int col, int parts);

// Inserts copies of rows first..first+count-1 right below them.
void DuplicateRows(Table& table, int first, int count);

}  // namespace vlm::richdoc
