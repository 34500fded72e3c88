// Where an inline slideshow's thumbnail table puts its main view and how
// large it grows, for the sides the thumbnails take.
#include "commands/core/images/slideshow_table.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(SlideshowTable, SidesColumnsAndRows) {
  struct Case {
    const char* name;
    SlideshowTableInput in;
    int rows, columns, mainRow, mainColumn, mainRows, mainColumns, leftColumns, rightColumns;
  };
  const Case cases[] = {
      // The spare column goes to the left group; the right group keeps one.
      {"top left right", {true, true, true, false, 6, 9, 100, 100, 300, 200}, 3, 6, 1, 2, 2, 3, 2, 1},
      // Bottom only: the main view spans the row; three thumbnail rows follow.
      {"bottom", {false, false, false, true, 5, 12, 100, 100, 300, 200}, 4, 5, 0, 0, 1, 5, 0, 0},
      {"no side means bottom", {false, false, false, false, 5, 12, 100, 100, 300, 200}, 4, 5, 0, 0, 1, 5, 0, 0},
      // Left only: every column but the main view's holds thumbnails.
      {"left", {false, true, false, false, 3, 7, 100, 100, 300, 200}, 3, 4, 0, 3, 3, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SlideshowTableLayout t = PlanSlideshowTable(c.in);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.columns, c.columns);
    EXPECT_EQ(t.mainRow, c.mainRow);
    EXPECT_EQ(t.mainColumn, c.mainColumn);
    EXPECT_EQ(t.mainRows, c.mainRows);
    EXPECT_EQ(t.mainColumns, c.mainColumns);
    EXPECT_EQ(t.leftColumns, c.leftColumns);
    EXPECT_EQ(t.rightColumns, c.rightColumns);
    int free = 0;
    for (int r = 0; r < t.rows; ++r)
      for (int k = 0; k < t.columns; ++k) free += t.InMainView(r, k) ? 0 : 1;
    EXPECT_GE(free, c.in.thumbnails) << "every thumbnail finds a cell";
  }
}

}  // namespace
}  // namespace vlm
