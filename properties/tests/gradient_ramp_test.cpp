// The gradient bar's ramp and patterns.
#include <gtest/gtest.h>

#include "properties/core/gradient/gradient_ramp.h"

namespace vlm::props {
namespace {

constexpr TColor kRed = RGBToColor(255, 0, 0), kBlue = RGBToColor(0, 0, 255);

// A stop whose colour is clNone is unused, whatever its position says.
GradientStops Stops(TColor a, TColor b, TColor c, TColor d, std::array<int, 4> positions) {
  GradientStops s;
  s.colors = {a, b, c, d};
  s.positions = positions;
  return s;
}

TEST(GradientRamp, RunsThroughTheUsedStopsOnly) {
  // With the middle stops unused, the ramp is one run from 0 to 255: index 100 is 255 - 100 = 155
  // in each channel.
  const GradientRamp twoEnds = BuildGradientRamp(Stops(clWhite, clNone, clNone, clBlack, {0, 100, 150, 255}), {});
  EXPECT_EQ(twoEnds[0], clWhite);
  EXPECT_EQ(twoEnds[255], clBlack);
  EXPECT_EQ(twoEnds[100], RGBToColor(155, 155, 155)) << "the unused middle stops take no part";

  const GradientRamp middle = BuildGradientRamp(Stops(clWhite, kRed, clNone, clBlack, {0, 100, 150, 255}), {});
  EXPECT_EQ(middle[100], kRed) << "a stop's own index has its colour";
  EXPECT_EQ(middle[50], RGBToColor(255, 128, 128)) << "255 + 50 × -255 / 100, truncated";
  EXPECT_EQ(middle[255], clBlack);
}

// Stops are sorted by position before the ramp is drawn. Indexes before the first stop, here 0 to
// 19, hold its colour, and those after the last one at 230 hold black.
TEST(GradientRamp, DrawsStopsInPositionOrderAndHoldsTheEnds) {
  // Stop 2 at 200 and stop 3 at 50: the ramp goes white, blue, red, black.
  const GradientRamp r = BuildGradientRamp(Stops(clWhite, kRed, kBlue, clBlack, {20, 200, 50, 230}), {});
  EXPECT_EQ(r[0], clWhite);
  EXPECT_EQ(r[20], clWhite);
  EXPECT_EQ(r[50], kBlue);
  EXPECT_EQ(r[200], kRed);
  EXPECT_EQ(r[240], clBlack);

  const GradientRamp swapped = BuildGradientRamp(Stops(clWhite, clNone, clNone, clBlack, {255, 0, 0, 0}), {});
  EXPECT_EQ(swapped[0], clBlack) << "without middle stops the later end goes last";
  EXPECT_EQ(swapped[255], clWhite);
}

// The options are reverse, shift and rotation, in that order. A positive shift moves the first
// colour towards the last, and a negative one moves the last towards the first, so -100 makes the
// end white too.
TEST(GradientRamp, ReverseAndShiftMoveTheEndColours) {
  const GradientStops s = Stops(clWhite, clNone, clNone, clBlack, {0, 0, 0, 255});
  const GradientRamp reversed = BuildGradientRamp(s, {true, 0, 0});
  EXPECT_EQ(reversed[0], clBlack);
  EXPECT_EQ(reversed[255], clWhite);
  // Half of the way from 255 to 0 is -127.5, which rounds to -128 and leaves 127. Rounding away
  // the half differently would give 128.
  EXPECT_EQ(BuildGradientRamp(s, {false, 50, 0})[0], RGBToColor(127, 127, 127))
      << "255 + round(-127.5), halves to even";
  EXPECT_EQ(BuildGradientRamp(s, {false, -100, 0})[255], clWhite);
  EXPECT_EQ(BuildGradientRamp(s, {false, 500, 0})[0], clBlack) << "clamped to 100";
}

TEST(GradientRamp, RotationFoldsTheRamp) {
  const GradientRamp r = BuildGradientRamp(Stops(clBlack, clNone, clNone, clWhite, {0, 0, 0, 255}), {false, 0, 50});
  // R = 128: rising over 0..126, falling back over 127..255.
  EXPECT_EQ(r[0], clBlack);
  // The rising part divides by 127 and the falling part by 128: index 126 gives 32130 / 127 = 252,
  // and index 127 is the peak at 255. The last index is back at the first colour.
  EXPECT_EQ(RedOf(r[126]), 126 * 255 / 127);
  EXPECT_EQ(RedOf(r[127]), 255 * 128 / 128);
  EXPECT_EQ(r[255], clBlack);
}

TEST(GradientPattern, EachStyleHasItsSizeAndReadsTheRamp) {
  GradientRamp ramp{};
  // Each ramp entry holds its own index as its colour, so a pixel's value tells directly which
  // ramp index the pattern read there.
  for (int i = 0; i < 256; ++i) ramp[i] = static_cast<TColor>(i);
  // A row gives a style, the size its pattern must have, one pixel to look at and the ramp index
  // expected there.
  struct Row {
    GradientStyle style;
    int w, h;
    int x, y;
    int index;
  };
  using S = GradientStyle;
  // Round styles use the distance from their centre: 3 across and 4 down from the corner give 5.
  // The full circle is two mirrored halves of 181, so both 180 and 181 are its centre, and the
  // corner, 180 × √2 = 254.6 away, reads index 255.
  const Row rows[] = {
      {S::gsLinearH, 256, 1, 77, 0, 77},         {S::gsLinearV, 1, 256, 0, 77, 77},
      {S::gsReflectedH, 1, 512, 0, 255, 0},      {S::gsReflectedH, 1, 512, 0, 511, 255},
      {S::gsReflectedV, 512, 1, 0, 0, 255},      {S::gsDiagonalLF, 128, 129, 127, 128, 255},
      {S::gsDiagonalLB, 128, 129, 127, 0, 0},    {S::gsDiagonalRF, 256, 256, 0, 0, 255},
      {S::gsDiagonalRB, 256, 256, 10, 200, 190}, {S::gsArrowL, 129, 256, 128, 255, 127},
      {S::gsArrowR, 129, 256, 0, 0, 127},        {S::gsArrowU, 256, 129, 127, 128, 0},
      {S::gsArrowD, 256, 129, 255, 128, 255},    {S::gsDiamond, 256, 256, 0, 0, 255},
      {S::gsButterfly, 256, 256, 0, 0, 128},     {S::gsRadialRect, 512, 512, 3, 300, 3},
      {S::gsRadialC, 362, 362, 180, 180, 0},     {S::gsRadialC, 362, 362, 0, 0, 255},
      {S::gsRadialC, 362, 362, 181, 181, 0},     {S::gsRadialT, 362, 181, 180, 30, 30},
      {S::gsRadialB, 362, 181, 181, 180, 0},     {S::gsRadialL, 181, 362, 40, 180, 40},
      {S::gsRadialR, 181, 362, 180, 181, 0},     {S::gsRadialTL, 181, 181, 3, 4, 5},
      {S::gsRadialTR, 181, 181, 180, 0, 0},      {S::gsRadialBL, 181, 181, 0, 180, 0},
      {S::gsRadialBR, 181, 181, 0, 0, 255},
  };
  for (const Row& r : rows) {
    const GradientPattern p = BuildGradientPattern(r.style, ramp);
    EXPECT_EQ(p.width, r.w) << static_cast<int>(r.style);
    EXPECT_EQ(p.height, r.h) << static_cast<int>(r.style);
    EXPECT_EQ(p.At(r.x, r.y), static_cast<TColor>(r.index)) << static_cast<int>(r.style) << " at " << r.x << "," << r.y;
  }
  // The custom style takes only the two ends of the ramp, in four pixels.
  const GradientPattern custom = BuildGradientPattern(S::gsCustom, ramp);
  EXPECT_EQ(custom.pixels, (std::vector<TColor>{0, 255, 255, 0}));
}

}  // namespace
}  // namespace vlm::props
