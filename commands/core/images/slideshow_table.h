// The thumbnail table of an inline slideshow: how many rows and columns it
// takes and where the main view sits, given the sides the thumbnails go to,
// the column count, the number of thumbnails, the thumbnail size and the
// main picture's size. Thumbnails then fill the cells outside the main view
// in reading order.
#pragma once

namespace vlm {

struct SlideshowTableInput {
  bool top = false, left = false, right = false, bottom = false;  // none: bottom
  int columns = 1;
  int thumbnails = 0;
  int thumbHeight = 0, thumbWidth = 0;
  int mainWidth = 0, mainHeight = 0;
};

struct SlideshowTableLayout {
  int rows = 1, columns = 1;
  int mainRow = 0, mainColumn = 0;    // the main view's top left cell
  int mainRows = 1, mainColumns = 1;  // its span
  int leftColumns = 0, rightColumns = 0;

  bool InMainView(int row, int column) const {
    return row >= mainRow && row < mainRow + mainRows && column >= mainColumn && column < mainColumn + mainColumns;
  }
};

SlideshowTableLayout PlanSlideshowTable(SlideshowTableInput in);

}  // namespace vlm
