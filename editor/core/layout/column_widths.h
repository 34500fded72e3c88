// Column widths of a table as HTML finds them: each column's narrowest and
// widest content, spans spread over their columns, best widths in pixels
// (positive) or percent (negative), the rest shared by the auto columns.
#pragma once
#include <functional>
#include <vector>

#include "editor/core/layout/doc_layout.h"

namespace vlm::editor {

class ColumnWidths {
 public:
  // ContentOf: the content widths of the cell at (row, column).
  ColumnWidths(const richdoc::Table& table, const std::function<WidthRange(int row, int col)>& contentOf);

  WidthRange TableRange() const;
  // The table's width in a containing width (percent of a zero width is 0).
  int TableWidth(int containerWidth) const;
  // Widths of the columns in a table Width wide.
  std::vector<int> Assign(int tableWidth) const;

 private:
  int Chrome() const;  // borders and spacing around and between columns

  const richdoc::Table& table_;
  std::vector<int> min_, max_, fixed_, percent_;
};

}  // namespace vlm::editor
