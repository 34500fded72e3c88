// The corner shapes of the border-radius panel's menu.
#include <gtest/gtest.h>

#include "properties/core/panels/radius_shapes.h"

namespace vlm::props {
namespace {

TEST(RadiusShapes, MarksTheShapeTheValuesMake) {
  struct Row {
    RadiusTexts texts;
    RadiusShape shape;
  };
  // The texts start with the radius for all corners, then top left, top right, bottom right and
  // bottom left; the second radii follow in the same order. A zero with or without a unit counts
  // as not set, and a second radius makes the shape elliptical whatever else is set.
  const Row rows[] = {
      {{}, kNoRadius},
      {{"0px", "0", "", "", ""}, kNoRadius},
      {{"8"}, kAllCorners},
      {{"8", "", "", "", "", "2"}, kElliptical},
      {{"", "5", "5"}, kTopCorners},
      {{"", "", "", "5", "5"}, kBottomCorners},
      {{"", "5", "", "", "5"}, kLeftCorners},
      {{"", "", "5", "5", ""}, kRightCorners},
      {{"", "", "5", "", "5"}, kDiagonalCorners1},
      {{"", "5", "", "5", ""}, kDiagonalCorners2},
  };
  for (const Row& r : rows) EXPECT_EQ(MarkedShape(r.texts), r.shape) << static_cast<int>(r.shape);
}

TEST(RadiusShapes, ShapeValuesTakeTheFirstSetRadius) {
  const RadiusTexts empty;
  // With no radius set, the shapes fall back to 10px, and the elliptical one to 40px / 10px.
  EXPECT_EQ(ShapeRadiusValue(kAllCorners, empty), " 10px");
  EXPECT_EQ(ShapeRadiusValue(kElliptical, empty), "40px / 10px");
  EXPECT_EQ(ShapeRadiusValue(kNoRadius, empty), "");
  const RadiusTexts eight{"8"};
  // The four values follow the CSS order, clockwise from the top left, with 0 for the corners the
  // shape leaves square.
  EXPECT_EQ(ShapeRadiusValue(kTopCorners, eight), " 8px 8px 0 0");
  EXPECT_EQ(ShapeRadiusValue(kBottomCorners, eight), " 0 0 8px 8px");
  EXPECT_EQ(ShapeRadiusValue(kLeftCorners, eight), " 8px 0 0 8px");
  EXPECT_EQ(ShapeRadiusValue(kRightCorners, eight), " 0 8px 8px 0");
  EXPECT_EQ(ShapeRadiusValue(kDiagonalCorners1, eight), " 0 8px 0 8px");
  EXPECT_EQ(ShapeRadiusValue(kDiagonalCorners2, eight), " 8px 0 8px 0");
  // The 0px for all corners is passed over, so the top right's 1em is the first set radius, and
  // the 3% among the second radii is placed before the slash.
  const RadiusTexts corner{"0px", "", "1em", "", "", "", "", "", "3%"};
  EXPECT_EQ(ShapeRadiusValue(kElliptical, corner), " 3% / 1em") << "an em radius is no whole number of pixels";
  EXPECT_EQ(ShapeRadiusValue(kElliptical, RadiusTexts{"", "", "1em"}), "0px / 1em");
}

TEST(RadiusShapes, SecondRadiusIsSeenInTheDeclarationOnly) {
  // The property name is found in any letter case and behind other declarations.
  EXPECT_TRUE(HoldsSecondRadius("color:red; Border-Radius: 40px / 10px;"));
  // The slash belongs to the address in the background declaration, so it must not be taken for a
  // second radius.
  EXPECT_FALSE(HoldsSecondRadius("border-radius: 4px; background: url(a/b.png);"));
  EXPECT_FALSE(HoldsSecondRadius(""));
}

}  // namespace
}  // namespace vlm::props
