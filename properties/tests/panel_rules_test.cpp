// The panels' shared rules, the box-side tidying, the background panel's
// presets and the stop editor's arithmetic.
#include <gtest/gtest.h>

#include "properties/core/gradient/gradient_markers.h"
#include "properties/core/panels/background_rules.h"
#include "properties/core/panels/box_sides.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {
namespace {

TEST(PanelRules, FoldAfterLoading) {
  // Expanding needs both found and minimized, and autoHeight makes no difference to it.
  EXPECT_EQ(FoldAfterLoading({.found = true, .minimized = true}), FoldAfterLoad::kExpand);
  EXPECT_EQ(FoldAfterLoading({.found = true, .minimized = true, .autoHeight = true}), FoldAfterLoad::kExpand);
  // Collapsing needs autoHeight on a panel that found nothing and is still open. The last two
  // cases each break one of these conditions: one panel is already minimized, the other found
  // values.
  EXPECT_EQ(FoldAfterLoading({.autoHeight = true}), FoldAfterLoad::kCollapse);
  EXPECT_EQ(FoldAfterLoading({}), FoldAfterLoad::kKeep) << "an open panel stays open";
  EXPECT_EQ(FoldAfterLoading({.minimized = true, .autoHeight = true}), FoldAfterLoad::kKeep);
  EXPECT_EQ(FoldAfterLoading({.found = true, .autoHeight = true}), FoldAfterLoad::kKeep);
}

TEST(PanelRules, ColourTextsAndLengthKeys) {
  for (const char* complete : {"ff0000", "NONE", "none", "#FFCC88"})
    EXPECT_TRUE(IsCompleteColourText(complete)) << complete;
  // Digits are counted without the leading #, so #FFCC8 is incomplete although it has six
  // characters.
  for (const char* partial : {"ff00", "ff00000", "", "non", "zzzzzz", "FFCC8", "#FFCC8"})
    EXPECT_FALSE(IsCompleteColourText(partial)) << partial;
  // The second argument makes an empty text acceptable. Without it, the empty text in the list
  // above is refused.
  EXPECT_TRUE(IsCompleteColourText("", true));
  // The accepted letters are just those that spell em, px and pt, in lower case only, so a capital
  // X is refused. Minus and point are refused as well.
  for (const char32_t key : {U'5', U'%', U' ', U'\b', U'e', U'm', U'p', U't', U'x'}) EXPECT_TRUE(IsLengthKey(key));
  for (const char32_t key : {U'a', U'X', U'-', U'.', U'é'}) EXPECT_FALSE(IsLengthKey(key));
}

TEST(BoxSides, JoinAndSplit) {
  // The texts are given as all, top, right, bottom, left. Sides are compared without their
  // surrounding blanks, so the four count as equal, their value moves to all, and the sides are
  // emptied.
  BoxSideTexts same{"", "3px", " 3px", "3px", "3px "};
  JoinSides(same);
  EXPECT_EQ(same.all, "3px");
  EXPECT_EQ(same.top + same.right + same.bottom + same.left, "");

  // One differing side is enough to leave everything as it was, including the value in all.
  BoxSideTexts mixed{"1", "3px", "4px", "3px", "4px"};
  JoinSides(mixed);
  EXPECT_EQ(mixed.all, "1");
  EXPECT_EQ(mixed.top, "3px");

  // The common value is empty here and still replaces the old 9 in all.
  BoxSideTexts empty{"9", "", "", "", ""};
  JoinSides(empty);
  EXPECT_EQ(empty.all, "") << "four empty sides count as equal";

  // Splitting fills only the sides that have no value of their own. The top keeps its 5, a side
  // holding just a blank counts as empty and gets 2, and all keeps its value.
  BoxSideTexts split{"2", "5", "", " ", ""};
  SplitSides(split);
  EXPECT_EQ(split.all, "2");
  EXPECT_EQ(split.top + "|" + split.right + "|" + split.bottom + "|" + split.left, "5|2|2|2");
}

TEST(BackgroundRules, StopPresetsAndOlderParameters) {
  GradientSteps steps = DefaultGradientSteps();
  EXPECT_EQ(steps[0].Color, "ffffff");
  EXPECT_EQ(steps[1].Position, 45);
  EXPECT_EQ(steps[3].Color, "000000");
  // A colour and a position are changed first, so that the checks show MakeFourSteps putting back
  // both instead of only filling gaps.
  steps[1].Color = "ff0000";
  steps[0].Position = 10;
  MakeFourSteps(steps);
  EXPECT_EQ(steps[0].Position, 0);
  EXPECT_EQ(steps[1].Color, "ffffff");
  EXPECT_EQ(steps[2].Color, "000000");
  MakeTwoStops(steps);
  EXPECT_EQ(steps[1].Color + steps[2].Color, "");

  // Both readers trim, but they treat unknown text differently: a position is passed on unchanged
  // and only an empty one becomes left, whereas an unknown repeat value falls back to no-repeat.
  EXPECT_EQ(PositionFromParameter(" top%20left "), "top left");
  EXPECT_EQ(PositionFromParameter(""), "left");
  EXPECT_EQ(PositionFromParameter("10px 20px"), "10px 20px");
  EXPECT_EQ(RepeatFromParameter(" repeat-x"), "repeat-x");
  EXPECT_EQ(RepeatFromParameter("tile"), "no-repeat");
}

TEST(GradientMarkers, PositionsAndPercents) {
  // Percents are scaled to 0 to 255, rounded to the nearest whole number and clamped at both ends.
  // On the way back 128 is 50.2 percent and becomes 50.
  EXPECT_EQ(EditorPosition(0), 0);
  EXPECT_EQ(EditorPosition(100), 255);
  EXPECT_EQ(EditorPosition(120), 255);
  EXPECT_EQ(EditorPosition(-5), 0);
  EXPECT_EQ(EditorPosition(45), 115);  // 114.75
  EXPECT_EQ(StopPercent(128), 50);
  EXPECT_EQ(StopPercent(255), 100);
  // Position 255 lies at 196, the end of the marker's way, and MarkerPosition turns that pixel
  // back into 255.
  EXPECT_EQ(MarkerLeft(4, 196, 0), 0);
  EXPECT_EQ(MarkerLeft(4, 196, 255), 196);
  EXPECT_EQ(MarkerPosition(196, 196), 255);
  EXPECT_EQ(MarkerPosition(-10, 196), 0) << "left of the bar is its start";
  // Quotes, blanks and a leading # are stripped before the colour is read, and letter case does
  // not matter.
  for (const char* same : {"#FF0000", "ff0000", " \"#ff0000\" "})
    EXPECT_EQ(StopColor(same), RGBToColor(255, 0, 0)) << same;
  for (const char* none : {"", " ", "None"}) EXPECT_EQ(StopColor(none), clNone) << none;
}

TEST(GradientMarkers, ADraggedMarkerStaysBetweenItsVisibleNeighbours) {
  const std::array<int, 4> lefts{0, 50, 120, 196};
  // Markers are numbered from 1 while lefts starts at index 0. The upper limit lies one pixel
  // before the next visible marker: 50 gives 49 for marker 1, and 120 gives 119 for marker 2.
  // Marker 4 has no neighbour to its right and may go to the end, 196.
  EXPECT_EQ(MarkerDragLimits(1, {true, true, true, true}, lefts, 4, 196), std::make_pair(0, 49));
  EXPECT_EQ(MarkerDragLimits(2, {true, true, true, true}, lefts, 4, 196), std::make_pair(-1, 119));
  EXPECT_EQ(MarkerDragLimits(4, {true, true, true, true}, lefts, 4, 196), std::make_pair(119, 196));
  EXPECT_EQ(MarkerDragLimits(1, {true, false, false, true}, lefts, 4, 196), std::make_pair(0, 195))
      << "hidden middle markers are passed over";
  EXPECT_EQ(MarkerDragLimits(3, {true, false, true, true}, lefts, 4, 196), std::make_pair(-1, 195))
      << "nor past stop 1 when stop 2 is hidden";
}

}  // namespace
}  // namespace vlm::props
