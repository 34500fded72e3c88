// Where the editor puts a cell's background picture inside containers.
#include <gtest/gtest.h>

#include "content/core/editor_display/cell_background.h"

namespace vlm {
namespace {

TEST(CellBackgroundPlacement, ContainerSectionsOverrideTheCellsOwnValues) {
  richdoc::CellProperties cell;
  cell.backgroundRepeat = "repeat-y";
  cell.backgroundPosition = "top left";
  const std::string list = "%type=ul&[1]&applyto=4&background-repeat=repeat-x&background-position=bottom%20right&[/1]";
  const std::string block =
      "%type=div&<c_2>&backgroundcss=no-repeat%20top%20right&<end><c_1>&backgroundcss=repeat-x&<end>";
  struct Case {
    std::string tag;
    int row, col;
    BackgroundPlacement expected;
  } cases[] = {
      {"", 0, 0, {3, 5}},                             // the cell's own words
      {list, 0, 0, {2, 11}},                          // odd rows take the list's section
      {list, 1, 0, {3, 5}},                           // no section for even rows
      {block, 0, 1, {1, 8}},                          // the column's section
      {block, 0, 0, {2, 5}},                          // CSS without a position: top left
      {"%type=div&type=hul&" + block, 0, 1, {3, 5}},  // horizontal lists keep the cell's
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellBackgroundPlacement(c.tag, cell, c.row, c.col, false), c.expected) << c.tag << " row " << c.row;
}

}  // namespace
}  // namespace vlm
