// Speech-bubble CSS: where the arrow sits along its side (halves rounded to
// even), the border triangle behind it, and which changes recompute.
#include "properties/core/blocks/speech_bubble.h"

#include <gtest/gtest.h>

namespace vlm::props {
namespace {

bool BubbleCssHas(const std::string& css, const std::string& part) { return css.find(part) != std::string::npos; }

TEST(Bubble, ArrowPlacesAndRules) {
  TBubble plain(200, 100, 10, 10, 10, "Bottom", "333333", "ffffff", 0, 0);
  // Called by hand after construction. The setter SetArrowSide further down works the places out
  // itself.
  plain.UpdateGeometry();
  EXPECT_EQ(plain.AfterLeft, 18);
  std::string css = plain.GetCss();
  EXPECT_TRUE(BubbleCssHas(css,
                           ".bubble:after{content:\"\";position: "
                           "absolute;bottom: -10px;left: 18px;"))
      << css;
  // The triangle is made of borders. With the bottom one at 0 and the sides transparent, the
  // coloured top border points down.
  EXPECT_TRUE(BubbleCssHas(css, "border-width: 10px 10px 0;border-color: #ffffff transparent;"));
  EXPECT_FALSE(BubbleCssHas(css, ":before")) << "no border, no border triangle";
  EXPECT_FALSE(BubbleCssHas(css, "border: "));

  TBubble rounded(200, 100, 10, 10, 10, "Bottom", "333333", "ffffff", 0, 5);
  rounded.UpdateGeometry();
  EXPECT_EQ(rounded.AfterLeft, 24);  // 23.5 goes to the even neighbour

  TBubble bordered(200, 100, 10, 10, 10, "Bottom", "333333", "ffffff", 2, 0);
  bordered.UpdateGeometry();
  css = bordered.GetCss();
  EXPECT_TRUE(BubbleCssHas(css, "border: #333333 solid 2px;"));
  // The triangle behind is 11 wide and reaches 13 out, against 10 and 10 for the one in front, so
  // its edge shows around the arrow as the border line.
  EXPECT_TRUE(BubbleCssHas(css, ".bubble:before{content: \"\";position: absolute;bottom: -13px;")) << css;
  EXPECT_TRUE(BubbleCssHas(css, "border-width: 11px 11px 0;"));

  // Turning the arrow to the right swaps the sides of the offsets and the order of the two
  // colours, with the sizes unchanged.
  bordered.SetArrowSide("Right");
  css = bordered.GetCss();
  EXPECT_TRUE(BubbleCssHas(css, "right: -10px;")) << css;
  EXPECT_TRUE(BubbleCssHas(css, "border-color: transparent #ffffff;"));
  EXPECT_TRUE(BubbleCssHas(css, "right: -13px;"));
}

TEST(Bubble, ColoursAloneDoNotRecompute) {
  TBubble bubble(200, 100, 10, 10, 50, "Top", "000000", "ffffff", 1, 0);
  int changes = 0;
  // Counts recomputations; the capture by reference keeps the count in the test's own variable.
  bubble.OnChange = [&] { ++changes; };
  bubble.SetBackground("#ff0000");
  bubble.SetBorderColor("#00ff00");
  EXPECT_EQ(changes, 0);
  // The side does move the arrow, so this one call counts once.
  bubble.SetArrowSide("Left");
  EXPECT_EQ(changes, 1);
  // A left arrow stands its own size of 10 outside the edge, and the 1px border pushes the
  // triangle behind it to -11.
  EXPECT_EQ(bubble.AfterLeft, -10);
  EXPECT_EQ(bubble.BeforeLeft, -11);
  // The colour set earlier has arrived. It was given with its "#", the constructor's colours
  // without, and either way one "#" is written.
  EXPECT_EQ(bubble.AfterColours, "transparent #ff0000");
}

}  // namespace
}  // namespace vlm::props
