/*
 * Builds, copies and compares tables whose cells each own a document, and keeps merged cells
 * consistent. The table and its cell documents share one style sheet, and each cell document
 * points back to its table. A merged area has one origin cell carrying the spans; the other cells
 * in it are marked covered. NormalizeSpans restores these rules after the rows or spans have been
 * changed directly.
 */
#include "document/core/document.h"

#include <algorithm>

namespace vlm::richdoc {

Table::Table(int rowCount, int colCount, SharedStyleSheet styles) : styles_(std::move(styles)) {
  rows.resize(static_cast<size_t>(std::max(rowCount, 0)));
  for (Row& row : rows)
    for (int c = 0; c < colCount; ++c) row.cells.push_back(NewCell());
}

Cell Table::NewCell() const {
  Cell cell;
  cell.document = std::make_unique<Document>(styles_);
  cell.document->ownerTable_ = const_cast<Table*>(this);
  return cell;
}

// New cells come from the copy's own NewCell, so their documents point back to the copy and not to
// this table. Only the style sheet stays shared. Each source cell must have a document.
std::unique_ptr<Table> Table::Clone() const {
  auto copy = std::make_unique<Table>(0, 0, styles_);
  static_cast<TableProperties&>(*copy) = *this;
  for (const Row& row : rows) {
    Row& target = copy->rows.emplace_back();
    target.vAlign = row.vAlign;
    for (const Cell& cell : row.cells) {
      Cell& c = target.cells.emplace_back(copy->NewCell());
      static_cast<CellProperties&>(c) = cell;
      std::copy(std::begin(cell.padding), std::end(cell.padding), c.padding);
      *c.document = cell.document->Clone();
    }
  }
  return copy;
}

void Table::SetStyles(const SharedStyleSheet& styles) {
  styles_ = styles;
  for (Row& row : rows)
    for (Cell& cell : row.cells)
      if (cell.document) cell.document->SetStyles(styles);
}

// Searches upwards and to the left for an uncovered cell whose spans reach the position. If (1,1)
// spans 2 rows and 3 columns, (2,3) leads to it, as 1+2 > 2 and 1+3 > 3. An uncovered cell finds
// itself, and a position no span reaches is returned as it is.
std::pair<int, int> Table::OriginOf(int row, int col) const {
  for (int r = row; r >= 0; --r)
    for (int c = col; c >= 0; --c) {
      const Cell& candidate = cell(r, c);
      if (candidate.covered) continue;
      if (r + candidate.rowSpan > row && c + candidate.colSpan > col) return {r, c};
    }
  return {row, col};
}

namespace {

bool HoldsContent(const Cell& cell) { return cell.document && cell.document->count() > 0; }

}  // namespace

void Table::NormalizeSpans() {
  const int rowTotal = rowCount();
  const int colTotal = colCount();
  for (Row& row : rows) row.cells.resize(static_cast<size_t>(colTotal));
  for (Row& row : rows)
    for (Cell& cell : row.cells) {
      // Cells added by the resize have no document yet, and cells moved in from elsewhere may
      // still point to another table.
      if (!cell.document) cell = NewCell();
      cell.document->ownerTable_ = this;
    }
  // claimed[r][c]: the cell lies inside an earlier origin's span.
  std::vector<std::vector<bool>> claimed(static_cast<size_t>(rowTotal),
                                         std::vector<bool>(static_cast<size_t>(colTotal), false));
  auto isClaimed = [&](int r, int c) { return claimed[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
  for (int r = 0; r < rowTotal; ++r)
    for (int c = 0; c < colTotal; ++c) {
      Cell& origin = cell(r, c);
      // Cells are visited row by row, so where spans overlap the earlier origin wins and the later
      // cell loses its own spans.
      if (isClaimed(r, c)) {
        origin.covered = true;
        origin.colSpan = origin.rowSpan = 1;
        continue;
      }
      origin.covered = false;
      int cs = std::clamp(origin.colSpan, 1, colTotal - c);
      int rs = std::clamp(origin.rowSpan, 1, rowTotal - r);
      // A span stops before a cell that already belongs elsewhere or holds content.
      for (int k = 1; k < cs; ++k)
        if (isClaimed(r, c + k) || HoldsContent(cell(r, c + k))) {
          cs = k;
          break;
        }
      // Rows are tested across the width already settled. In a 2x2 table merged from (0,0),
      // content in (1,1) leaves a span of one row and two columns, while content in (0,1) leaves
      // two rows and one column. Covered cells therefore never hold content.
      for (int k = 1; k < rs; ++k) {
        bool blocked = false;
        for (int j = 0; j < cs && !blocked; ++j) blocked = isClaimed(r + k, c + j) || HoldsContent(cell(r + k, c + j));
        if (blocked) {
          rs = k;
          break;
        }
      }
      origin.colSpan = cs;
      origin.rowSpan = rs;
      for (int i = 0; i < rs; ++i)
        for (int j = 0; j < cs; ++j)
          if (i || j) claimed[static_cast<size_t>(r + i)][static_cast<size_t>(c + j)] = true;
    }
}

bool Table::operator==(const Table& o) const {
  if (!(static_cast<const TableProperties&>(*this) == o) || rows.size() != o.rows.size()) return false;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].vAlign != o.rows[r].vAlign || rows[r].cells.size() != o.rows[r].cells.size()) return false;
    for (size_t c = 0; c < rows[r].cells.size(); ++c) {
      const Cell& a = rows[r].cells[c];
      const Cell& b = o.rows[r].cells[c];
      // Cell documents are compared by what they hold, not by pointer, and each cell must have
      // one.
      if (!(static_cast<const CellProperties&>(a) == b) || !(*a.document == *b.document)) return false;
    }
  }
  return true;
}

}  // namespace vlm::richdoc
