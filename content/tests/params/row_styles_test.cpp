/*
 * Picks a style block for each table row from four apply codes, and reads those codes and styles
 * out of a parameter string. The codes decide which block fits a row; the chosen block then
 * supplies either a style attribute or a class name. Row indexes start at 0, so row 0 counts as
 * odd, while block numbers start at 1 and class names at s0.
 */
#include <gtest/gtest.h>

#include "content/core/layout/row_styles.h"

namespace vlm {
namespace {

// A block with code 0 is left without a style, so it is unused; coded blocks get a recognisable
// one, such as b3 for the third.
RowStyleBlocks Blocks(std::array<int, 4> codes) {
  RowStyleBlocks blocks;
  blocks.codes = codes;
  for (int i = 0; i < 4; ++i)
    if (codes[i] > 0) blocks.styles[i] = " style=\"b" + std::to_string(i + 1) + "\"";
  return blocks;
}

TEST(ContentParamsRowStyles, RowsTakeTheBlocksTheirCodesName) {
  const RowStyleBlocks oddEven = Blocks({kApplyOdd, kApplyEven, 0, 0});
  EXPECT_EQ(PickRowStyle(0, false, oddEven).blockNo, 1);
  EXPECT_EQ(PickRowStyle(1, false, oddEven).blockNo, 2);
  EXPECT_EQ(PickRowStyle(2, false, oddEven).blockNo, 1);
  const RowStyleBlocks withLast = Blocks({kApplyOdd, kApplyEven, kApplyLastRow, 0});
  // Row 5 is the sixth row and would take the even block, but the last-row block wins.
  EXPECT_EQ(PickRowStyle(5, true, withLast).blockNo, 3);
  EXPECT_EQ(PickRowStyle(5, true, withLast).style, " style=\"b3\"");
  EXPECT_EQ(PickRowStyleClass(5, true, withLast.codes).className, "s2");

  const RowStyleBlocks allFirst = Blocks({kApplyAll, kApplyFirstRow, 0, 0});
  // The first-row block beats the one for all rows although it comes later. The class picker
  // differs: it answers s0, the first block, for the same codes.
  EXPECT_EQ(PickRowStyle(0, false, allFirst).blockNo, 2);
  EXPECT_EQ(PickRowStyleClass(0, false, allFirst.codes).className, "s0");

  // A block chosen first whose style is empty gives way to an "Other" block.
  RowStyleBlocks emptyFirst = Blocks({kApplyFirstRow, kApplyOther, 0, 0});
  emptyFirst.styles[0].clear();
  EXPECT_EQ(PickRowStyle(0, false, emptyFirst).blockNo, 2);
  EXPECT_EQ(PickRowStyle(0, false, Blocks({kApplyFirstRow, kApplyAll, 0, 0})).blockNo, 1);

  const RowStyleBlocks other = Blocks({kApplyEven, kApplyOther, 0, 0});
  EXPECT_EQ(PickRowStyle(0, false, other).blockNo, 2);
  EXPECT_EQ(PickRowStyle(1, false, other).blockNo, 1);
  EXPECT_EQ(PickRowStyleClass(0, false, Blocks({0, 0, 0, 0}).codes).className, "");
}

TEST(ContentParamsRowStyles, BlocksAreReadFromTheirSections) {
  const std::string params =
      "%type=ul&[0]&bg_color=none&[/0]&[1]&applyto=4&bg_color=ff0000&[/1]&[2]&applyto=none&[/2]&"
      "[3]&applyto=3&[/3]&";
  const RowStyleBlocks css = ReadRowStyleBlocks(params, true);
  // Sections 1 to 4 fill codes 0 to 3, and section 0 is not a block. The value none and the absent
  // section 4 both give 0.
  EXPECT_EQ(css.codes, (std::array<int, 4>{4, 0, 3, 0}));
  EXPECT_EQ(css.styles[0], " style=\"background: #ff0000;\"");
  EXPECT_EQ(css.styles[1], "");
  EXPECT_EQ(css.styles[2], "");  // coded, but without CSS
  // Without conversion to CSS the section text itself is returned, so the third block is no longer
  // empty.
  const RowStyleBlocks raw = ReadRowStyleBlocks(params, false);
  EXPECT_EQ(raw.styles[2], "&applyto=3&");
}

TEST(ContentParamsRowStyles, AccordionNamesFollowOddAndEvenBlocks) {
  std::string odd, even;
  AssignEvenOddRowStyles({kApplyOdd, kApplyEven, 0, 0}, "t1", 1, odd, even);
  AssignEvenOddRowStyles({kApplyOdd, kApplyEven, 0, 0}, "t2", 2, odd, even);
  EXPECT_EQ(odd, "t1");
  EXPECT_EQ(even, "t2");
  std::string swappedOdd, swappedEven;
  // With a first-row block among the codes the names swap: the style of block 1 goes to the even
  // rows and the odd name stays empty.
  AssignEvenOddRowStyles({kApplyOdd, kApplyEven, kApplyFirstRow, 0}, "t1", 1, swappedOdd, swappedEven);
  EXPECT_EQ(swappedOdd, "");
  EXPECT_EQ(swappedEven, "t1");
}

}  // namespace
}  // namespace vlm
