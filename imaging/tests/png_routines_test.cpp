// Cutting, compositing, alpha and geometry of pictures.
#include <gtest/gtest.h>

#include "imaging/core/pictures/placement.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_crop.h"
#include "imaging/core/pictures/png_geometry.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::Numbered;

// Pins the picture routines to small inputs whose results can be worked out by hand. Numbered
// pictures carry their coordinates in red and green, so a cut or a tile shows where each pixel
// came from, while filled ones isolate a single change of colour or alpha. CropPng and OverlayPng
// return a new picture; routines such as SetPngOpacity and TrimPng change their argument, so a
// test that needs the earlier state copies it first.
TEST(PngRoutines, CropPngTakesNumberedSlicesOrAnOffset) {
  const Picture source = Numbered(40, 10);
  // After the source come part, width, height, top and left. Twelve columns from column 13 end at
  // column 24, and the top of 2 shows up in green.
  const Picture slice = CropPng(source, 1, 12, 5, 2, 0);
  ASSERT_EQ(slice.width(), 12);
  EXPECT_EQ(qRed(slice.pixel(0, 0)), 13) << "part 1 of width 12 starts at column 13";
  EXPECT_EQ(qRed(slice.pixel(11, 0)), 24);
  EXPECT_EQ(qGreen(slice.pixel(0, 0)), 2);
  EXPECT_EQ(qRed(CropPng(source, 1, 12, 5, 0, 30).pixel(0, 0)), 30) << "a left offset wins over the part";

  // Of 40 columns, an offset of 35 leaves columns 35 to 39, which fill slice columns 0 to 4;
  // column 5 is the first outside.
  const Picture clipped = CropPng(source, 0, 12, 5, 0, 35);
  EXPECT_EQ(qRed(clipped.pixel(4, 0)), 39);
  EXPECT_EQ(clipped.pixel(5, 0), qRgb(255, 255, 255)) << "outside the source stays white";
  EXPECT_FALSE(CropPng(Numbered(4, 4, true), 0, 2, 2, 0, 0).isEmpty());
  EXPECT_TRUE(CropPng(Numbered(4, 4, true), 0, 2, 2, 0, 0).hasAlpha());
}

TEST(PngRoutines, GetPlacementOfNinePositions) {
  struct Row {
    int position, pictureWidth, areaWidth, x, y;
  };
  // Positions count along rows of three, with a margin of 10 at the edges. Position 8 gives x =
  // 200 − 50 − 10 = 140 and y = 100 − 20 − 10 = 70, and position 4 gives (200 − 50) / 2 = 75 and
  // (100 − 20) / 2 = 40. A picture of 250 in an area of 200 gets x = 200 − 250 = −50 in place of
  // the margin.
  for (const Row& r : {Row{8, 50, 200, 140, 70}, Row{4, 50, 200, 75, 40}, Row{0, 250, 200, -50, 10},
                       Row{2, 50, 200, 140, 10}, Row{6, 50, 200, 10, 70}}) {
    // No row expects −7, so a coordinate that was never set would show.
    int x = -7, y = -7;
    GetPlacement(r.position, r.areaWidth, 100, x, y, 20, r.pictureWidth);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.x, r.y)) << "position " << r.position;
  }
  int x = 3, y = 4;
  GetPlacement(12, 200, 100, x, y, 20, 50);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 4)) << "unknown positions keep the point";
}

TEST(PngRoutines, KeyColorToAlphaTurnsBlackOnWhiteIntoColouredText) {
  Picture text = Filled(3, 2, qRgba(255, 255, 255, 255), true);
  text.setPixel(0, 0, qRgb(0, 0, 0));
  text.setPixel(1, 0, qRgb(100, 100, 100));
  text.setPixel(2, 0, qRgb(255, 4, 255));  // the key with green 4 counts as key
  // For greys the new alpha is 255 minus the grey: black gives 255, grey 100 gives 155 and white
  // gives 0. The colour itself is replaced by the one passed in.
  KeyColorToAlpha(text, RGBToColor(200, 10, 20));
  EXPECT_EQ(text.pixel(0, 0), qRgba(200, 10, 20, 255));
  EXPECT_EQ(qAlpha(text.pixel(1, 0)), 155);
  EXPECT_EQ(qAlpha(text.pixel(2, 0)), 0);
  EXPECT_EQ(qAlpha(text.pixel(0, 1)), 0);

  Picture opaque = Filled(2, 2, qRgb(0, 0, 0));
  KeyColorToAlpha(opaque, clWhite);
  EXPECT_EQ(opaque.pixel(0, 0), qRgb(0, 0, 0)) << "pictures without alpha are left alone";
}

TEST(PngRoutines, OverlayTakesOverAlphaInsideItsRectangle) {
  const Picture base = Filled(4, 4, qRgb(10, 20, 30));
  Picture over = Filled(2, 2, qRgba(200, 0, 0, 255), true);
  // This pixel lands on (2, 2) of the result because the overlay is placed at (1, 1). There the
  // base keeps its colour and loses its alpha.
  over.setPixel(1, 1, qRgba(0, 0, 255, 0));
  const Picture out = OverlayPng(base, over, QPoint(1, 1));
  EXPECT_TRUE(out.hasAlpha());
  EXPECT_EQ(out.pixel(1, 1), qRgba(200, 0, 0, 255));
  EXPECT_EQ(out.pixel(2, 2), qRgba(10, 20, 30, 0)) << "an alpha-0 pixel of Over leaves the target transparent";
  EXPECT_EQ(out.pixel(0, 0), qRgba(10, 20, 30, 255));

  Picture keyed = Filled(1, 1, qRgb(1, 2, 3));
  keyed.transparentColor = RGBToColor(1, 2, 3);
  EXPECT_EQ(qAlpha(OverlayPng(base, keyed, QPoint(0, 0)).pixel(0, 0)), 0) << "transparent colour without alpha";
}

TEST(PngRoutines, OpacityFadeAndTrim) {
  Picture png = Filled(2, 4, qRgba(9, 9, 9, 200), true);
  png.setPixel(0, 0, qRgba(9, 9, 9, 0));
  Picture same = png;
  // Copies of a QImage share their pixels until one is written to; detaching gives this copy its
  // own, so png stays an independent reference.
  same.image.detach();
  SetPngOpacity(same, 100);
  EXPECT_EQ(same.image, png.image);
  // 50 per cent of alpha 200 is 100.
  SetPngOpacity(png, 50);
  EXPECT_EQ(qAlpha(png.pixel(1, 0)), 100);
  SetPngOpacity(png, 0);
  EXPECT_EQ(qAlpha(png.pixel(1, 3)), 0);

  Picture fade = Filled(1, 4, qRgba(0, 0, 0, 255), true);
  FadePngAlpha(fade, 100);
  EXPECT_EQ(qAlpha(fade.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(fade.pixel(0, 2)), 64);  // (1 − 2/4)² × 255 = 63.75

  Picture trim = Filled(2, 6, qRgba(255, 255, 255, 0), true);
  trim.setPixel(0, 1, qRgba(0, 0, 0, 255));
  TrimPng(trim, false);
  EXPECT_EQ(trim.height(), 2) << "row 1 becomes the last";
  Picture lastShown = Filled(2, 6, qRgba(255, 255, 255, 0), true);
  lastShown.setPixel(0, 5, qRgba(0, 0, 0, 255));
  TrimPng(lastShown, false);
  EXPECT_EQ(lastShown.height(), 6) << "the scan starts one row above the last";
  // The flag decides whether opaque white counts as content. Without it no row qualifies and all 6
  // stay; with it row 2 is the last one kept, which leaves 3.
  Picture white = Filled(2, 6, qRgba(255, 255, 255, 0), true);
  white.setPixel(0, 2, qRgba(255, 255, 255, 255));
  Picture whiteKept = white;
  whiteKept.image.detach();
  TrimPng(white, false);
  TrimPng(whiteKept, true);
  EXPECT_EQ(white.height(), 6);
  EXPECT_EQ(whiteKept.height(), 3);
}

TEST(PngRoutines, TintMapsGreyOntoTheColourRange) {
  Picture png = Filled(2, 2, qRgba(0, 0, 0, 255), true);
  png.setPixel(1, 0, qRgba(255, 255, 255, 255));
  png.setPixel(0, 1, qRgba(0, 0, 0, 0));
  // Both ends of the range are checked: grey 0 becomes the colour and grey 255 stays white. The
  // clear pixel is black too, so a tint that ignored alpha would recolour it.
  TintPngRows(png, RGBToColor(100, 0, 200), 0, -1, clBlack);
  EXPECT_EQ(png.pixel(0, 0), qRgba(100, 0, 200, 255)) << "black takes the colour";
  EXPECT_EQ(png.pixel(1, 0), qRgba(255, 255, 255, 255)) << "white stays white";
  EXPECT_EQ(png.pixel(0, 1), qRgba(0, 0, 0, 0)) << "hidden pixels are left";
}

TEST(PngRoutines, ResamplingKeepsFlatColoursAndAlpha) {
  Picture white = Filled(30, 20, qRgb(255, 255, 255));
  // Flat white exposes rounding: filter weights adding up to slightly less than one would give 254
  // somewhere.
  ASSERT_TRUE(ResizePng(white, 7, 5));
  EXPECT_FALSE(white.hasAlpha());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(white.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

  Picture half = Filled(10, 10, qRgba(0, 0, 200, 128), true);
  // With one colour and one alpha throughout, weighting by alpha and dividing it out again must
  // give back exactly the same values.
  ASSERT_TRUE(StretchPng(half, 25, 10));
  EXPECT_EQ(half.width(), 25);
  EXPECT_EQ(half.pixel(24, 9), qRgba(0, 0, 200, 128));
  EXPECT_FALSE(StretchPng(half, 0, 10));

  Picture tall = Numbered(10, 4, true);
  RotatePng(tall, 90);
  EXPECT_EQ(std::make_pair(tall.width(), tall.height()), std::make_pair(4, 10));
  Picture square = Filled(10, 10, qRgba(0, 255, 0, 255), true);
  RotatePng(square, 45);
  // The diagonal of a 10 × 10 square is about 14.14, rounded up to 15 so that no corner is cut.
  EXPECT_EQ(square.width(), 15);
  EXPECT_EQ(qAlpha(square.pixel(0, 0)), 0) << "corners outside the turned picture stay transparent";
  EXPECT_EQ(square.pixel(7, 7), qRgba(0, 255, 0, 255));
}

TEST(PngRoutines, TileAndMaskedBlend) {
  Picture tile = Numbered(3, 2, true);
  TilePng(tile, true, 3);
  EXPECT_EQ(tile.width(), 9);
  // Three copies of 3 columns make 9, and column 7 is column 7 − 6 = 1 of the third copy.
  EXPECT_EQ(tile.pixel(7, 1), qRgba(1, 1, 0, 255));

  Picture base = Filled(3, 1, qRgba(0, 0, 0, 255), true);
  const Picture over = Filled(3, 1, qRgba(200, 100, 50, 255), true);
  Picture mask = Filled(3, 1, qRgb(0, 0, 0));
  mask.setPixel(1, 0, qRgb(255, 255, 255));
  mask.setPixel(2, 0, qRgb(102, 102, 102));
  // The overlay's share is (255 − mask) / 255. Grey 102 gives 0.6, so 200, 100 and 50 over black
  // become 120, 60 and 30.
  BlendPngMasked(base, over, mask, {.softMask = true});
  EXPECT_EQ(base.pixel(0, 0), qRgba(200, 100, 50, 255)) << "black shows Over";
  EXPECT_EQ(base.pixel(1, 0), qRgba(0, 0, 0, 255)) << "white keeps Base";
  EXPECT_EQ(base.pixel(2, 0), qRgba(120, 60, 30, 255)) << "grey mixes with a soft mask";
}

}  // namespace
}  // namespace vlm
