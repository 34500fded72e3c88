/*
 * Changes a table's rows, columns and spans by taking the grid apart and building it again.
 * TakeLayout moves the cells that start a span into a flat list, the helpers alter positions and
 * extents there, and PutLayout lays out a new grid, so covered cells need no patching. Between the
 * two calls the table has no rows, so reads of the grid must come first. Merging works on the grid
 * directly, since it removes no lines.
 */
#include "document/core/table_ops.h"

#include <algorithm>

namespace vlm::richdoc {
namespace {

// A table taken apart into the cells that start a span, each with its place.
struct Placed {
  int r, c, rs, cs;
  Cell cell;
};

struct Layout {
  int rows = 0, cols = 0;
  std::vector<CellVAlign> rowAlign;
  std::vector<Placed> cells;
};

// PutLayout has to follow, or the content is lost with the layout. Covered cells are dropped,
// since the spans alone tell where they were.
Layout TakeLayout(Table& table) {
  Layout layout;
  layout.rows = table.rowCount();
  layout.cols = table.colCount();
  for (int r = 0; r < layout.rows; ++r) {
    layout.rowAlign.push_back(table.rows[static_cast<size_t>(r)].vAlign);
    for (int c = 0; c < layout.cols; ++c) {
      Cell& cell = table.cell(r, c);
      if (!cell.covered) layout.cells.push_back({r, c, cell.rowSpan, cell.colSpan, std::move(cell)});
    }
  }
  table.rows.clear();
  return layout;
}

// Fills the grid with covered cells, puts each origin in its place, then uncovers what no span
// reaches. That last step gives inserted lines their cells: a row added to a 2 by 2 table without
// spans holds no origin and lies under no span, so both its places become fresh cells.
void PutLayout(Table& table, Layout& layout) {
  table.rows.clear();
  for (int r = 0; r < layout.rows; ++r) {
    Row& row = table.rows.emplace_back();
    row.vAlign = layout.rowAlign[static_cast<size_t>(r)];
    for (int c = 0; c < layout.cols; ++c) {
      Cell& cell = row.cells.emplace_back(table.NewCell());
      cell.covered = true;  // until an origin is placed here or nothing covers it
    }
  }
  for (Placed& p : layout.cells) {
    if (p.r < 0 || p.c < 0 || p.r >= layout.rows || p.c >= layout.cols) continue;
    Cell& target = table.cell(p.r, p.c);
    target = std::move(p.cell);
    target.rowSpan = p.rs;
    target.colSpan = p.cs;
    target.covered = false;
  }
  // Places no span covers become fresh cells. Marked in one pass over the
  // spans, so inserting into a large table stays linear in its cells.
  std::vector<char> spanned(static_cast<size_t>(layout.rows) * static_cast<size_t>(layout.cols), 0);
  for (int r = 0; r < layout.rows; ++r)
    for (int c = 0; c < layout.cols; ++c) {
      const Cell& origin = table.cell(r, c);
      if (origin.covered) continue;
      for (int i = r; i < std::min(r + origin.rowSpan, layout.rows); ++i)
        for (int j = c; j < std::min(c + origin.colSpan, layout.cols); ++j)
          if (i != r || j != c)
            spanned[static_cast<size_t>(i) * static_cast<size_t>(layout.cols) + static_cast<size_t>(j)] = 1;
    }
  for (int r = 0; r < layout.rows; ++r)
    for (int c = 0; c < layout.cols; ++c) {
      Cell& cell = table.cell(r, c);
      if (cell.covered && !spanned[static_cast<size_t>(r) * static_cast<size_t>(layout.cols) + static_cast<size_t>(c)])
        cell.covered = false;
    }
  table.NormalizeSpans();
}

// The start and span of a placed cell along rows or columns.
int& Pos(Placed& p, bool byRow) { return byRow ? p.r : p.c; }
int& Span(Placed& p, bool byRow) { return byRow ? p.rs : p.cs; }
int& Extent(Layout& layout, bool byRow) { return byRow ? layout.rows : layout.cols; }

// Inserts lines at `at`. Cells crossing the place grow; with growTouching,
// cells ending right at it grow too (a split widening its neighbours).
void InsertLines(Layout& layout, bool byRow, int at, int count, bool growTouching) {
  // For a cell at 1 with span 3 and two lines added: at 1 it moves to 3, at 2 its span becomes 5,
  // and at 4 it stays as it is unless growTouching is set, which also makes the span 5.
  for (Placed& p : layout.cells) {
    int& pos = Pos(p, byRow);
    int& span = Span(p, byRow);
    if (pos >= at)
      pos += count;
    else if (pos + span > at || (growTouching && pos + span == at))
      span += count;
  }
  Extent(layout, byRow) += count;
  if (byRow) layout.rowAlign.insert(layout.rowAlign.begin() + at, static_cast<size_t>(count), CellVAlign::Default);
}

void DeleteLines(Layout& layout, bool byRow, int first, int count) {
  const int last = first + count;  // exclusive
  std::vector<Placed> kept;
  for (Placed& p : layout.cells) {
    int& pos = Pos(p, byRow);
    int& span = Span(p, byRow);
    const int end = pos + span;
    const int removed = std::max(0, std::min(end, last) - std::max(pos, first));
    if (removed == span) continue;
    span -= removed;
    if (pos >= last)
      pos -= count;
    else if (pos >= first)
      pos = first;
    kept.push_back(std::move(p));
  }
  layout.cells = std::move(kept);
  Extent(layout, byRow) -= count;
  if (byRow) layout.rowAlign.erase(layout.rowAlign.begin() + first, layout.rowAlign.begin() + last);
}

// Cuts a range to the extent and tells whether anything is left. A start below zero uses up part
// of the count: first -2 with count 5 becomes first 0 with count 3. A start at or past the extent
// leaves no count.
bool ClampRange(int extent, int& first, int& count) {
  if (first < 0) {
    count += first;
    first = 0;
  }
  count = std::min(count, extent - first);
  return count > 0;
}

// A place outside the table moves to the nearest edge, so a large `at` appends. Even when the
// count adds nothing, the layout is put back, because TakeLayout has emptied the table.
void InsertAt(Table& table, bool byRow, int at, int count) {
  Layout layout = TakeLayout(table);
  at = std::clamp(at, 0, Extent(layout, byRow));
  if (count > 0) InsertLines(layout, byRow, at, count, false);
  PutLayout(table, layout);
}

void DeleteAt(Table& table, bool byRow, int first, int count) {
  Layout layout = TakeLayout(table);
  if (ClampRange(Extent(layout, byRow), first, count)) DeleteLines(layout, byRow, first, count);
  PutLayout(table, layout);
}

Placed* FindOrigin(Layout& layout, int r, int c) {
  for (Placed& p : layout.cells)
    if (p.r == r && p.c == c) return &p;
  return nullptr;
}

void Split(Table& table, int row, int col, int parts, bool byRow) {
  if (parts < 2 || row < 0 || col < 0 || row >= table.rowCount() || col >= table.colCount()) return;
  // Resolved before TakeLayout clears the grid. A covered place leads to the cell over it, which
  // FindOrigin can then find.
  std::tie(row, col) = table.OriginOf(row, col);
  Layout layout = TakeLayout(table);
  Placed* origin = FindOrigin(layout, row, col);
  const int span = Span(*origin, byRow);
  // The lines go in right at the origin's end, and growTouching widens the origin as well, so its
  // span becomes exactly `parts`: span 1 in 3 parts adds 2 lines. Neighbours ending at the same
  // edge widen with it, so no gaps open beside the split.
  if (span < parts) InsertLines(layout, byRow, Pos(*origin, byRow) + span, parts - span, true);
  origin = FindOrigin(layout, row, col);
  const int total = Span(*origin, byRow);
  // The first `extra` parts get one line more: span 5 in 3 parts gives base 1 and extra 2, hence
  // 2, 2 and 1.
  const int base = total / parts, extra = total % parts;
  int pos = Pos(*origin, byRow);
  Span(*origin, byRow) = base + (extra > 0 ? 1 : 0);
  // The numbers are copied because push_back below may move the cells and leave `origin` dangling.
  const Placed shape{origin->r, origin->c, origin->rs, origin->cs, {}};
  pos += Span(*origin, byRow);
  for (int k = 1; k < parts; ++k) {
    Placed part{shape.r, shape.c, shape.rs, shape.cs, table.NewCell()};
    Pos(part, byRow) = pos;
    Span(part, byRow) = base + (k < extra ? 1 : 0);
    pos += Span(part, byRow);
    layout.cells.push_back(std::move(part));
  }
  PutLayout(table, layout);
}

}  // namespace

void InsertRows(Table& table, int at, int count) { InsertAt(table, true, at, count); }
void DeleteRows(Table& table, int first, int count) { DeleteAt(table, true, first, count); }
void InsertColumns(Table& table, int at, int count) { InsertAt(table, false, at, count); }
void DeleteColumns(Table& table, int first, int count) { DeleteAt(table, false, first, count); }

bool MergeCells(Table& table, int row, int col, int rowCount, int colCount) {
  if (row < 0 || col < 0 || rowCount < 1 || colCount < 1 || row + rowCount > table.rowCount() ||
      col + colCount > table.colCount())
    return false;
  // Every span touching the rectangle must lie inside it.
  for (int r = row; r < row + rowCount; ++r)
    for (int c = col; c < col + colCount; ++c) {
      auto [oR, oC] = table.OriginOf(r, c);
      const Cell& o = table.cell(oR, oC);
      // For the first place this also proves that it starts a span itself, since a covered place
      // has its origin above or to the left. The whole rectangle is checked before the first
      // change.
      if (oR < row || oC < col || oR + o.rowSpan > row + rowCount || oC + o.colSpan > col + colCount) return false;
    }
  Cell& target = table.cell(row, col);
  for (int r = row; r < row + rowCount; ++r)
    for (int c = col; c < col + colCount; ++c) {
      Cell& other = table.cell(r, c);
      if ((r == row && c == col) || other.covered) continue;
      target.document->InsertFragment(target.document->count(), *other.document);
      other.document->Clear();
      other.covered = true;
    }
  target.rowSpan = rowCount;
  target.colSpan = colCount;
  table.NormalizeSpans();
  return true;
}

void RemoveEmptyRowsAndColumns(Table& table) {
  for (bool byRow : {true, false}) {
    Layout layout = TakeLayout(table);
    // Runs from the last line to the first, so a deletion does not shift lines still to be looked
    // at. A line where no cell starts is only crossed by spans, so deleting it shortens them and
    // drops no cell.
    for (int line = Extent(layout, byRow) - 1; line >= 0 && Extent(layout, byRow) > 1; --line) {
      const bool starts =
          std::any_of(layout.cells.begin(), layout.cells.end(), [&](Placed& p) { return Pos(p, byRow) == line; });
      if (!starts) DeleteLines(layout, byRow, line, 1);
    }
    PutLayout(table, layout);
  }
}

void UnmergeCell(Table& table, int row, int col, bool rows, bool cols) {
  if (row < 0 || col < 0 || row >= table.rowCount() || col >= table.colCount()) return;
  std::tie(row, col) = table.OriginOf(row, col);
  Layout layout = TakeLayout(table);
  Placed* origin = FindOrigin(layout, row, col);
  const int rs = origin->rs, cs = origin->cs;
  const int newRs = rows ? 1 : rs, newCs = cols ? 1 : cs;
  origin->rs = newRs;
  origin->cs = newCs;
  // Steps by the new spans: a cell of 3 rows and 2 columns released by rows only gives starts at
  // row, row + 1 and row + 2, each 2 columns wide. With neither flag set the loop meets only the
  // origin and adds nothing.
  for (int r = row; r < row + rs; r += newRs)
    for (int c = col; c < col + cs; c += newCs)
      if (r != row || c != col) layout.cells.push_back({r, c, newRs, newCs, table.NewCell()});
  PutLayout(table, layout);
}

void SplitCellVertically(Table& table, int row, int col, int parts) { Split(table, row, col, parts, false); }
void SplitCellHorizontally(Table& table, int row, int col, int parts) { Split(table, row, col, parts, true); }

void DuplicateRows(Table& table, int first, int count) {
  if (!ClampRange(table.rowCount(), first, count)) return;
  const int end = first + count;
  std::vector<Placed> copies;
  for (int r = first; r < end; ++r)
    for (int c = 0; c < table.colCount(); ++c) {
      const Cell& cell = table.cell(r, c);
      if (cell.covered) continue;
      Placed copy{r + count, c, std::min(cell.rowSpan, end - r), cell.colSpan, table.NewCell()};
      // Only the properties are assigned here. The content is cloned, so that the copy and its
      // source own separate documents.
      static_cast<CellProperties&>(copy.cell) = cell;
      *copy.cell.document = cell.document->Clone();
      copies.push_back(std::move(copy));
    }
  Layout layout = TakeLayout(table);
  const std::vector<CellVAlign> aligns(layout.rowAlign.begin() + first, layout.rowAlign.begin() + end);
  InsertLines(layout, true, end, count, false);
  // InsertLines gave the new rows the default alignment; the source rows' own replaces it.
  std::copy(aligns.begin(), aligns.end(), layout.rowAlign.begin() + end);
  for (Placed& copy : copies) {
    copy.rs = std::min(copy.rs, end + count - copy.r);
    layout.cells.push_back(std::move(copy));
  }
  PutLayout(table, layout);
}

}  // namespace vlm::richdoc
