/*
 * Lays out a table in passes that build on each other: the cells with the width ranges of their
 * content, the column widths from these, the cell documents at the resulting widths, the row
 * heights from the documents, and last the final rectangles. A lent earlier layout gives up its
 * cell documents, which are updated where a cell changed and laid out anew only where the width
 * came out different. Unselected pages of tab containers get no document and so add no height.
 */
#include "editor/core/layout/table_layout.h"

#include <algorithm>

#include "content/core/editor_display/tab_pages.h"
#include "editor/core/layout/column_widths.h"
#include "editor/core/layout/relayout.h"

namespace vlm::editor {
namespace {

// Padding and border count on both sides, and negative values as 0: padding 3 and border 1 make 8.
int CellOverhead(const richdoc::Table& table) {
  return 2 * std::max(0, table.cellPadding) + 2 * std::max(0, table.cellBorderWidth);
}

// Stops at the end of the values, so a count reaching too far is harmless.
int Sum(const std::vector<int>& values, size_t from, size_t count) {
  int sum = 0;
  for (size_t i = from; i < from + count && i < values.size(); ++i) sum += values[i];
  return sum;
}

// Row heights from the shown cells' content; a spanning cell taller than
// its rows lengthens the last of them.
std::vector<int> RowHeights(const richdoc::Table& table, const TableLayout& layout, int vSpacing) {
  std::vector<int> heights(static_cast<size_t>(table.rowCount()), 0);
  const int overhead = CellOverhead(table);
  for (const CellBox& cell : layout.cells) {
    if (!cell.doc || cell.rowSpan != 1) continue;
    const richdoc::Cell& data = table.cell(cell.row, cell.col);
    int& height = heights[static_cast<size_t>(cell.row)];
    height = std::max({height, cell.doc->height + overhead, data.bestHeight});
  }
  // Runs after the single-row cells, so a spanning cell adds only what its rows still lack. Rows
  // of 20 and 30 with spacing 2 have 52; a cell needing 70 makes the second row 48.
  for (const CellBox& cell : layout.cells) {
    if (!cell.doc || cell.rowSpan == 1) continue;
    const int span = std::min(cell.rowSpan, table.rowCount() - cell.row);
    const int have = Sum(heights, static_cast<size_t>(cell.row), static_cast<size_t>(span)) + (span - 1) * vSpacing;
    const int need = std::max(cell.doc->height + overhead, table.cell(cell.row, cell.col).bestHeight);
    if (need > have) heights[static_cast<size_t>(cell.row + span - 1)] += need - have;
  }
  return heights;
}

// Gives one edge more than there are sizes, and each edge after the first includes the spacing
// before it. Start 1, sizes 50 and 30, spacing 2 give 1, 53, 85, so the second track ends at 85 -
// 2 = 83.
std::vector<int> Edges(int start, const std::vector<int>& sizes, int spacing) {
  std::vector<int> edges{start};
  for (int size : sizes) edges.push_back(edges.back() + size + spacing);
  return edges;
}

// Needs the cell's final rectangle. Content as tall as its room or taller stays at the top; with
// room 60 and content 20, Middle moves it down 20 and Bottom 40.
void PlaceContent(CellBox& cell, const richdoc::Table& table, const richdoc::CellVAlign rowAlign) {
  const int inset = std::max(0, table.cellPadding) + std::max(0, table.cellBorderWidth);
  cell.content = {cell.rect.x + inset, cell.rect.y + inset, std::max(1, cell.rect.w - 2 * inset),
                  std::max(0, cell.rect.h - 2 * inset)};
  richdoc::CellVAlign align = table.cell(cell.row, cell.col).vAlign;
  if (align == richdoc::CellVAlign::Default) align = rowAlign;
  const int room = cell.content.h - (cell.doc ? cell.doc->height : 0);
  if (room <= 0) return;
  if (align == richdoc::CellVAlign::Middle) cell.content.y += room / 2;
  if (align == richdoc::CellVAlign::Bottom) cell.content.y += room;
}

// The earlier layout's cells, asked for in the order they were laid out
// (row by row), so a table of many cells finds each in one step.
class PriorCells {
 public:
  explicit PriorCells(PriorTable* prior) : prior_(prior) {}
  CellBox* Find(const CellBox& cell) {
    if (!prior_) return nullptr;
    std::vector<CellBox>& cells = prior_->layout.cells;
    // The position only moves forward, so cells must be asked for in ascending (row, column)
    // order; an earlier one would not be found again.
    while (next_ < cells.size() && std::pair(cells[next_].row, cells[next_].col) < std::pair(cell.row, cell.col))
      ++next_;
    if (next_ == cells.size()) return nullptr;
    CellBox& old = cells[next_];
    // A cell whose span changed counts as a different cell and borrows nothing.
    const bool same =
        old.row == cell.row && old.col == cell.col && old.rowSpan == cell.rowSpan && old.colSpan == cell.colSpan;
    return same ? &old : nullptr;
  }

 private:
  PriorTable* prior_;
  size_t next_ = 0;
};

// Null means that nothing in this cell changed, whether or not there is an earlier layout.
const std::vector<DocChange>* ChangesOf(const PriorTable* prior, int row, int col) {
  if (!prior || !prior->changes) return nullptr;
  const auto found = prior->changes->find({row, col});
  return found == prior->changes->end() ? nullptr : &found->second;
}

}  // namespace

WidthRange TableWidths(const richdoc::Table& table, const TextMeasurer& measurer, const LayoutOptions& options) {
  const ColumnWidths columns(table, [&](int row, int col) {
    const richdoc::Cell& cell = table.cell(row, col);
    return cell.document ? ContentWidths(*cell.document, measurer, options) : WidthRange{};
  });
  return columns.TableRange();
}

TableLayout LayoutTable(const richdoc::Table& table, int item, int containerWidth, const TextMeasurer& measurer,
                        const LayoutOptions& options, PriorTable* prior) {
  TableLayout layout;
  layout.item = item;
  layout.placeholder = ShowsPlaceholder(table);
  layout.containerWidth = containerWidth;
  const int rows = table.rowCount(), cols = table.colCount();
  const bool tabRow = ShowsTabPagesInRow(table.containerType) && rows > 1;
  const bool tabColumn = table.containerType == kContainerVerticalTabs && cols > 1;
  // The inner max keeps the clamp's bounds in order for a table without columns. A selected tab of
  // 7 among 3 columns shows the last one, index 2.
  const int selectedTab = std::clamp(table.selectedTab, 0, std::max(0, cols - 1));
  const int selectedRow = std::clamp(table.selectedRow, 0, std::max(0, rows - 1));
  const int overhead = CellOverhead(table);

  // The cells, their content widths, and the layouts an earlier pass lends them.
  std::vector<int> cellAt(static_cast<size_t>(rows) * static_cast<size_t>(cols), -1);
  // Runs parallel to layout.cells, one entry per cell.
  std::vector<int> laidWidth;  // the width a lent layout was made for, 0 for none
  PriorCells priorCells(prior);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const richdoc::Cell& data = table.cell(r, c);
      // Covered cells get no box and keep -1 in cellAt.
      if (data.covered) continue;
      CellBox cell;
      cell.row = r;
      cell.col = c;
      cell.rowSpan = std::max(1, std::min(data.rowSpan, rows - r));
      cell.colSpan = std::max(1, std::min(data.colSpan, cols - c));
      cell.shown =
          !layout.placeholder && !(tabRow && r == 1 && c != selectedTab) && !(tabColumn && c == 0 && r != selectedRow);
      CellBox* old = priorCells.Find(cell);
      const std::vector<DocChange>* changes = ChangesOf(prior, r, c);
      int laid = 0;
      if (old && old->doc && data.document && old->shown == cell.shown) {
        // Recovers the content width the old document was laid out for, by the same sum that gives
        // contentWidth below.
        laid = std::max(1, old->rect.w - overhead);
        cell.doc = std::move(old->doc);
        // Updated at its old width, since the new column widths are not known yet and themselves
        // depend on this cell's width range.
        if (changes) RelayoutChanges(*cell.doc, *data.document, *changes, laid, measurer, options);
        cell.widths = changes ? DocWidths(*cell.doc) : old->widths;
      } else if (old && !changes) {
        cell.widths = old->widths;
      } else {
        cell.widths = data.document ? ContentWidths(*data.document, measurer, options) : WidthRange{};
      }
      cellAt[static_cast<size_t>(r * cols + c)] = static_cast<int>(layout.cells.size());
      layout.cells.push_back(std::move(cell));
      laidWidth.push_back(laid);
    }

  // Valid for uncovered cells only, as covered ones have no index here.
  const ColumnWidths columns(table, [&](int row, int col) {
    return layout.cells[static_cast<size_t>(cellAt[static_cast<size_t>(row * cols + col)])].widths;
  });
  const int width = columns.TableWidth(containerWidth);
  layout.widths = columns.TableRange();
  const int hSpacing = std::max(0, table.cellHSpacing), vSpacing = std::max(0, table.cellVSpacing);
  const int border = std::max(0, table.borderWidth);
  layout.colX = Edges(border + std::max(0, table.borderHSpacing), columns.Assign(width), hSpacing);
  for (size_t i = 0; i < layout.cells.size(); ++i) {
    CellBox& cell = layout.cells[i];
    int x = layout.colX[static_cast<size_t>(cell.col)];
    // The next edge less one spacing, so a spanning cell also gets the spacing between its
    // columns: edges 1, 53, 85 with spacing 2 give a two-column cell 85 - 2 - 1 = 82.
    int w = layout.colX[static_cast<size_t>(cell.col + cell.colSpan)] - hSpacing - x;
    // A page in the second row starts at the first column whichever column its cell is in. The
    // overhead is added here because it comes off again for the content width.
    if (tabRow && cell.row == 1) {
      x = layout.colX[0];
      w = TabPageWidth(table, width) + overhead;
    }
    // The y and height stay 0 until the rows are known, which takes documents laid out at these
    // widths.
    cell.rect = {x, 0, std::max(1, w), 0};
    const richdoc::Cell& data = table.cell(cell.row, cell.col);
    const int contentWidth = std::max(1, w - overhead);
    // Dropping a hidden cell's document keeps it out of the row heights; a placeholder table keeps
    // the documents of all its cells.
    if (!data.document || !(cell.shown || layout.placeholder))
      cell.doc.reset();
    else if (!cell.doc || laidWidth[i] != contentWidth)
      cell.doc = std::make_unique<DocLayout>(LayoutDocument(*data.document, contentWidth, measurer, options));
  }

  std::vector<int> heights = RowHeights(table, layout, vSpacing);
  layout.rowY = Edges(border + std::max(0, table.borderVSpacing), heights, vSpacing);
  // The last edge includes a spacing after the last row, which the outer spacing and border
  // replace.
  const int height = layout.rowY.back() + std::max(0, table.borderVSpacing) - vSpacing + border;
  layout.rect = {0, 0, std::max(width, layout.colX.back() + std::max(0, table.borderHSpacing) - hSpacing + border),
                 std::max(0, height)};
  for (CellBox& cell : layout.cells) {
    const int y = layout.rowY[static_cast<size_t>(cell.row)];
    cell.rect.y = y;
    cell.rect.h = layout.rowY[static_cast<size_t>(cell.row + cell.rowSpan)] - vSpacing - y;
    // The shown page starts at the first row whichever row its cell is in, and its height comes
    // from the whole table's, so the table's rectangle must be set before.
    if (tabColumn && cell.col == 0 && cell.shown) {
      cell.rect.y = layout.rowY[0];
      cell.rect.h = TabPageHeight(table, layout.rect.h) + overhead;
    }
    PlaceContent(cell, table, table.rows[static_cast<size_t>(cell.row)].vAlign);
  }
  return layout;
}

// A position covered by a spanning cell finds that cell, and hidden cells are found too.
const CellBox* TableLayout::CellAt(int row, int col) const {
  for (const CellBox& cell : cells)
    if (row >= cell.row && row < cell.row + cell.rowSpan && col >= cell.col && col < cell.col + cell.colSpan)
      return &cell;
  return nullptr;
}

// Null when the item has no table layout here; tables nested in cells belong to their cell's own
// layout.
const TableLayout* DocLayout::TableOf(int item) const {
  for (const TableLayout& table : tables)
    if (table.item == item) return &table;
  return nullptr;
}

}  // namespace vlm::editor
