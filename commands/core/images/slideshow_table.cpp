/*
 * Plans the thumbnail grid by arithmetic alone: the columns are shared out between the sides and
 * the main view, then the thumbnails are dealt out in passes to count the rows above and below it.
 */
#include "commands/core/images/slideshow_table.h"

#include <algorithm>

namespace vlm {

SlideshowTableLayout PlanSlideshowTable(SlideshowTableInput in) {
  if (!in.top && !in.left && !in.right && !in.bottom) in.bottom = true;
  const int columns = std::max(1, in.columns);
  const bool sides = in.left || in.right, rows = in.top || in.bottom;
  SlideshowTableLayout t;
  int free = columns - (in.left ? 1 : 0) - (in.right ? 1 : 0);
  t.leftColumns = in.left ? 1 : 0;
  t.rightColumns = in.right ? 1 : 0;
  int mainColumns = rows && in.thumbHeight > 0 ? in.mainWidth / in.thumbHeight : 0;
  if (free < mainColumns) {
    mainColumns = free;
  } else if (free > mainColumns && sides) {
    // Spare columns go to the sides one by one, left first: five spare with both sides on add
    // three left and two right.
    while (free > mainColumns) {
      if (in.left) ++t.leftColumns, --free;
      if (free > mainColumns && in.right) ++t.rightColumns, --free;
    }
  } else {
    mainColumns = free;
  }
  int mainRows = 0;
  if (sides)
    mainRows = rows ? (in.thumbWidth > 0 ? (in.mainHeight + 15) / in.thumbWidth : 0)
                    : in.thumbnails / columns + (in.thumbnails % columns > 0 ? 1 : 0);
  int passes = 0;
  // With 10 thumbnails, 4 columns and bottom only, the passes leave 6, 2 and 0, so three rows join
  // the main view's one. Side cells count in the first pass only, as they stand beside the main
  // view.
  for (int left = in.thumbnails, first = 1; left > 0; first = 0) {
    const int before = left;
    if (in.top) left -= std::min(columns, left);
    if (first) left -= std::min(mainRows * (t.leftColumns + t.rightColumns), left);
    if (in.bottom) left -= std::min(columns, left);
    if (left == before) break;  // the sides alone hold no more
    ++passes;
  }
  const int rowGroups = in.top && in.bottom ? 2 * passes : rows ? passes : 0;
  t.rows = sides ? mainRows + rowGroups : rowGroups + 1;
  t.columns = columns + (rows ? 0 : 1);
  t.mainRow = in.top ? passes : 0;
  t.mainColumn = in.left ? t.leftColumns : 0;
  t.mainRows = std::max(mainRows, 1);
  t.mainColumns = std::max(mainColumns, 1);
  return t;
}

}  // namespace vlm
