#include "editor/core/layout/table_layout.h"

#include <algorithm>

#include "content/core/editor_display/tab_pages.h"
#include "editor/core/layout/column_widths.h"

namespace vlm::editor {
namespace {

int CellOverhead(const richdoc::Table& table) {
  return 2 * std::max(0, table.cellPadding) + 2 * std::max(0, table.cellBorderWidth);
}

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
  for (const CellBox& cell : layout.cells) {
    if (!cell.doc || cell.rowSpan == 1) continue;
    const int span = std::min(cell.rowSpan, table.rowCount() - cell.row);
    const int have = Sum(heights, static_cast<size_t>(cell.row), static_cast<size_t>(span)) + (span - 1) * vSpacing;
    const int need = std::max(cell.doc->height + overhead, table.cell(cell.row, cell.col).bestHeight);
    if (need > have) heights[static_cast<size_t>(cell.row + span - 1)] += need - have;
  }
  return heights;
}

std::vector<int> Edges(int start, const std::vector<int>& sizes, int spacing) {
  std::vector<int> edges{start};
  for (int size : sizes) edges.push_back(edges.back() + size + spacing);
  return edges;
}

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

}  // namespace

WidthRange TableWidths(const richdoc::Table& table, const TextMeasurer& measurer, const LayoutOptions& options) {
  const ColumnWidths columns(table, measurer, options);
  return columns.TableRange();
}

TableLayout LayoutTable(const richdoc::Table& table, int item, int containerWidth, const TextMeasurer& measurer,
                        const LayoutOptions& options) {
  TableLayout layout;
  layout.item = item;
  layout.placeholder = ShowsPlaceholder(table);
  const int rows = table.rowCount(), cols = table.colCount();
  const ColumnWidths columns(table, measurer, options);
  const int width = columns.TableWidth(containerWidth);
  const int hSpacing = std::max(0, table.cellHSpacing), vSpacing = std::max(0, table.cellVSpacing);
  const int border = std::max(0, table.borderWidth);
  layout.colX = Edges(border + std::max(0, table.borderHSpacing), columns.Assign(width), hSpacing);
  const bool tabRow = ShowsTabPagesInRow(table.containerType) && rows > 1;
  const bool tabColumn = table.containerType == kContainerVerticalTabs && cols > 1;
  const int selectedTab = std::clamp(table.selectedTab, 0, std::max(0, cols - 1));
  const int selectedRow = std::clamp(table.selectedRow, 0, std::max(0, rows - 1));
  const int overhead = CellOverhead(table);

  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const richdoc::Cell& data = table.cell(r, c);
      if (data.covered) continue;
      CellBox cell;
      cell.row = r;
      cell.col = c;
      cell.rowSpan = std::max(1, std::min(data.rowSpan, rows - r));
      cell.colSpan = std::max(1, std::min(data.colSpan, cols - c));
      cell.shown = !layout.placeholder;
      int x = layout.colX[static_cast<size_t>(c)];
      int w = layout.colX[static_cast<size_t>(c + cell.colSpan)] - hSpacing - x;
      if (tabRow && r == 1) {
        cell.shown = cell.shown && c == selectedTab;
        x = layout.colX[0];
        w = TabPageWidth(table, width) + overhead;
      }
      if (tabColumn && c == 0) cell.shown = cell.shown && r == selectedRow;
      cell.rect = {x, 0, std::max(1, w), 0};
      if (data.document && (cell.shown || layout.placeholder))
        cell.doc = std::make_unique<DocLayout>(
            LayoutDocument(*data.document, std::max(1, w - overhead), measurer, options));
      layout.cells.push_back(std::move(cell));
    }

  std::vector<int> heights = RowHeights(table, layout, vSpacing);
  layout.rowY = Edges(border + std::max(0, table.borderVSpacing), heights, vSpacing);
  const int height = layout.rowY.back() + std::max(0, table.borderVSpacing) - vSpacing + border;
  layout.rect = {0, 0, std::max(width, layout.colX.back() + std::max(0, table.borderHSpacing) - hSpacing + border),
                 std::max(0, height)};
  for (CellBox& cell : layout.cells) {
    const int y = layout.rowY[static_cast<size_t>(cell.row)];
    cell.rect.y = y;
    cell.rect.h = layout.rowY[static_cast<size_t>(cell.row + cell.rowSpan)] - vSpacing - y;
    if (tabColumn && cell.col == 0 && cell.shown) {
      cell.rect.y = layout.rowY[0];
      cell.rect.h = TabPageHeight(table, layout.rect.h) + overhead;
    }
    PlaceContent(cell, table, table.rows[static_cast<size_t>(cell.row)].vAlign);
  }
  return layout;
}

const CellBox* TableLayout::CellAt(int row, int col) const {
  for (const CellBox& cell : cells)
    if (row >= cell.row && row < cell.row + cell.rowSpan && col >= cell.col && col < cell.col + cell.colSpan)
      return &cell;
  return nullptr;
}

const TableLayout* DocLayout::TableOf(int item) const {
  for (const TableLayout& table : tables)
    if (table.item == item) return &table;
  return nullptr;
}

}  // namespace vlm::editor
