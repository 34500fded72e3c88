/*
 * Works out table column widths in two stages. The constructor asks for the content widths of the
 * uncovered cells and reduces them to four figures per column: narrowest, widest, fixed pixels and
 * percent. From these, TableRange and TableWidth settle how wide the whole table is, and Assign
 * divides a given table width among the columns. The table is held by reference and must outlive
 * the object.
 */
#include "editor/core/layout/column_widths.h"

#include <algorithm>
#include <numeric>

#include "editor/core/layout/table_layout.h"

namespace vlm::editor {
namespace {

// Spreads what a spanning cell needs beyond its columns evenly over them.
void Spread(std::vector<int>& widths, int first, int span, int need, int spacing) {
  // The spacing between the spanned columns belongs to the cell too. A need of 100 over columns of
  // 30 and 40 with spacing 5 lacks 25, so they grow by 13 and 12.
  int have = (span - 1) * spacing;
  for (int c = first; c < first + span; ++c) have += widths[static_cast<size_t>(c)];
  if (need <= have) return;
  const int extra = need - have;
  for (int i = 0; i < span; ++i) widths[static_cast<size_t>(first + i)] += extra / span + (i < extra % span ? 1 : 0);
}

}  // namespace

ColumnWidths::ColumnWidths(const richdoc::Table& table, const std::function<WidthRange(int row, int col)>& contentOf)
    : table_(table) {
  const size_t cols = static_cast<size_t>(table.colCount());
  min_.assign(cols, 0);
  max_.assign(cols, 0);
  fixed_.assign(cols, 0);
  percent_.assign(cols, 0);
  const int overhead = 2 * std::max(0, table.cellPadding) + 2 * std::max(0, table.cellBorderWidth);
  const int spacing = std::max(0, table.cellHSpacing);
  struct Spanning {
    int col, span, min, max;
  };
  std::vector<Spanning> spanning;
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.colCount(); ++c) {
      const richdoc::Cell& cell = table.cell(r, c);
      if (cell.covered) continue;
      WidthRange range = contentOf(r, c);
      range.min += overhead;
      range.max = std::max(range.max + overhead, range.min);
      // A pixel width replaces the widest content, even a larger one, but never goes below the
      // narrowest: content of 40 to 300 with a best width of 120 becomes 40 to 120.
      if (cell.bestWidth > 0) range.max = std::max(range.min, cell.bestWidth);
      const int span = std::clamp(cell.colSpan, 1, table.colCount() - c);
      const size_t col = static_cast<size_t>(c);
      if (span > 1) {
        // Kept until all single cells are in, so a span adds only what its columns still lack. Its
        // best width sets no column's fixed or percent figure.
        spanning.push_back({c, span, range.min, range.max});
        continue;
      }
      min_[col] = std::max(min_[col], range.min);
      max_[col] = std::max(max_[col], range.max);
      if (cell.bestWidth > 0) fixed_[col] = std::max(fixed_[col], cell.bestWidth);
      if (cell.bestWidth < 0) percent_[col] = std::max(percent_[col], -cell.bestWidth);
    }
  for (const Spanning& cell : spanning) {
    Spread(min_, cell.col, cell.span, cell.min, spacing);
    Spread(max_, cell.col, cell.span, cell.max, spacing);
  }
}

int ColumnWidths::Chrome() const {
  const int cols = static_cast<int>(min_.size());
  return 2 * std::max(0, table_.borderWidth) + 2 * std::max(0, table_.borderHSpacing) +
         std::max(0, cols - 1) * std::max(0, table_.cellHSpacing);
}

WidthRange ColumnWidths::TableRange() const {
  const int least = std::accumulate(min_.begin(), min_.end(), 0) + Chrome();
  int most = std::accumulate(max_.begin(), max_.end(), 0) + Chrome();
  // A pixel width of the table overrides its columns' widest sum, though the result is still at
  // least the narrowest sum.
  if (table_.bestWidth > 0) most = table_.bestWidth;
  return {least, std::max(least, most)};
}

int ColumnWidths::TableWidth(int containerWidth) const {
  const WidthRange range = TableRange();
  // Pixels are taken as they are, -50 in a container of 800 gives 400, and an auto table takes its
  // widest content up to the container's width.
  int width = table_.bestWidth > 0   ? table_.bestWidth
              : table_.bestWidth < 0 ? std::max(0, containerWidth) * -table_.bestWidth / 100
                                     : std::min(std::max(1, containerWidth), range.max);
  return std::max(width, range.min);
}

std::vector<int> ColumnWidths::Assign(int tableWidth) const {
  const size_t cols = min_.size();
  std::vector<int> widths(cols, 0);
  std::vector<size_t> autos;
  for (size_t c = 0; c < cols; ++c) {
    if (fixed_[c] > 0)
      widths[c] = std::max(min_[c], fixed_[c]);
    else if (percent_[c] > 0)
      widths[c] = std::max(min_[c], tableWidth * percent_[c] / 100);
    else {
      widths[c] = min_[c];
      autos.push_back(c);
    }
  }
  int room = tableWidth - Chrome() - std::accumulate(widths.begin(), widths.end(), 0);
  // Fixed, percent and narrowest widths are not shrunk to fit, so the columns may come out wider
  // than the table width asked for.
  if (room <= 0 || cols == 0) return widths;
  std::vector<size_t> growing = autos;
  if (growing.empty())
    for (size_t c = 0; c < cols; ++c) growing.push_back(c);
  // Auto columns first grow toward their widest content, in proportion.
  long long want = 0;
  for (size_t c : autos) want += max_[c] - widths[c];
  // For example, 400 pixels without chrome and two auto columns of 50 to 100 and 50 to 200: the
  // wanted 200 is handed out as 50 and 150, and the remaining 100 is then split evenly, giving 150
  // and 250.
  if (want > 0) {
    const long long given = std::min<long long>(room, want);
    long long handed = 0;
    for (size_t c : autos) {
      const int share = static_cast<int>(given * (max_[c] - widths[c]) / want);
      widths[c] += share;
      handed += share;
    }
    // Shares are rounded down, so only what was really handed out is subtracted; the odd pixels go
    // out in the last step.
    room -= static_cast<int>(handed);
  }
  // What is left goes evenly to the auto columns, or to all when none is auto.
  const int n = static_cast<int>(growing.size());
  for (int i = 0; i < n; ++i) widths[growing[static_cast<size_t>(i)]] += room / n + (i < room % n ? 1 : 0);
  return widths;
}

}  // namespace vlm::editor
