// Pixel effects, quarter turns, frames, the standard colours and scaling.
#include <gtest/gtest.h>

#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/effects/blur_effects.h"
#include "imaging/core/effects/frames.h"
#include "imaging/core/effects/pattern_effects.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/effects/standard_colours.h"
#include "imaging/core/effects/tone_effects.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::Numbered;

// Each input has one channel at 255 and the others at 0, so the grey that results is that
// channel's share alone: 76 for red, 150 for green and 28 for blue.
TEST(Effects, GreyscaleWeighsTheChannels) {
  struct Row {
    QRgb in;
    int grey;
  };
  for (const Row& r : {Row{qRgb(255, 0, 0), 76}, Row{qRgb(0, 0, 255), 28}, Row{qRgb(0, 255, 0), 150}}) {
    Picture pixel = Filled(1, 1, r.in);
    Greyscale(pixel);
    EXPECT_EQ(pixel.pixel(0, 0), qRgb(r.grey, r.grey, r.grey)) << std::hex << r.in;
  }
}

// The three effects share the shape of picture and amount, so contrast and lightness can run from
// one table of function pointers.
TEST(Effects, ContrastLightnessAndSaturation) {
  struct Row {
    void (*effect)(Picture&, int);
    int amount, in, out;
  };
  // Contrast moves values away from the middle and clamps them: at 255, 200 ends at 255 and 50 at
  // 0. The lightness rows fit the distance to white, scaled by amount / 255: 10 + 245 = 255 and
  // 200 - 55 = 145, so -255 does not mean black.
  for (const Row& r :
       {Row{AdjustContrast, 255, 200, 255}, Row{AdjustContrast, 255, 50, 0}, Row{AdjustContrast, 0, 50, 50},
        Row{AdjustContrast, 100, 200, 228}, Row{AdjustLightness, 255, 10, 255}, Row{AdjustLightness, -255, 200, 145}}) {
    Picture pixel = Filled(1, 1, qRgb(r.in, r.in, r.in));
    r.effect(pixel, r.amount);
    EXPECT_EQ(qRed(pixel.pixel(0, 0)), r.out) << r.amount << " on " << r.in;
  }
  // The values fit (10 - slider / 10) x 125 in whole numbers: 10 gives 9 x 125 = 1125 and 99 gives
  // 1 x 125. A higher slider therefore means less saturation.
  EXPECT_EQ(SaturationForSlider(10), 1125);
  EXPECT_EQ(SaturationForSlider(99), 125);
  Picture colour = Filled(1, 1, qRgb(200, 50, 20));
  AdjustSaturation(colour, SaturationForSlider(100));
  // Without saturation every channel becomes the plain mean, (200 + 50 + 20) / 3 = 90, not the
  // weighted grey of the greyscale effect.
  EXPECT_EQ(colour.pixel(0, 0), qRgb(90, 90, 90)) << "the slider at 100 turns the picture grey";
}

TEST(Effects, IndexToColorOfTheFifteenColours) {
  struct Row {
    int index;
    TColor colour;
  };
  // Indexes 0 to 14 are the colours themselves. Beyond them the rows agree with the remainder by
  // 14: 15 gives the colour of index 1 and 28 that of index 0. A negative index gives black.
  for (const Row& r :
       {Row{0, 0x000000}, Row{1, 0x800000}, Row{14, 0x00FFFF}, Row{15, 0x800000}, Row{28, 0x000000}, Row{-1, 0x000000}})
    EXPECT_EQ(IndexToColor(r.index), r.colour) << r.index;
}

TEST(Effects, DropShadowAtOpacityZeroIsTheFullShadow) {
  Picture zero = Filled(20, 10, qRgb(255, 0, 0)), full = zero, half = zero;
  // Copies of a QImage share their pixels until one is written to, so this one is separated before
  // it is drawn on.
  zero.image.detach();
  DrawDropShadow(zero, 6, 0, 3, clWhite);
  DrawDropShadow(full, 6, 100, 3, clWhite);
  DrawDropShadow(half, 6, 50, 3, clWhite);
  // The canvas grows by the shadow size, 20 + 6 = 26. The offset of 3 is smaller than the size and
  // adds nothing.
  EXPECT_EQ(zero.width(), 26);
  EXPECT_EQ(zero.image, full.image);
  EXPECT_EQ(zero.pixel(3, 3), qRgb(255, 0, 0)) << "the picture sits at the offset";
  // The picture covers columns 3 to 22 and rows 3 to 12, so (24, 12) lies just right of it, in the
  // shadow. On the white ground a higher red value means a fainter shadow.
  EXPECT_LT(qRed(zero.pixel(24, 12)), qRed(half.pixel(24, 12))) << "half opacity gives a lighter shadow";
  Picture wide = Filled(20, 10, qRgb(255, 0, 0));
  DrawDropShadow(wide, 2, 100, 5, clWhite);
  // Here the offset 5 exceeds the size 2, and both count: 20 + 2 + 5 = 27.
  EXPECT_EQ(wide.width(), 27) << "an offset beyond the size widens the canvas";
}

TEST(Effects, ScaleGraphicCentresOnACanvas) {
  Picture picture = Filled(120, 80, qRgb(0, 0, 255));
  // The first pair is the size of the picture, the second that of the canvas around it. The
  // margins are (100 - 60) / 2 = 20 and (50 - 40) / 2 = 5, so the picture covers columns 20 to 79
  // and rows 5 to 44.
  ScaleGraphic(picture, 60, 40, 100, 50, RGBToColor(0, 255, 0));
  ASSERT_EQ(std::make_pair(picture.width(), picture.height()), std::make_pair(100, 50));
  EXPECT_EQ(picture.pixel(19, 5), qRgb(0, 255, 0));
  EXPECT_EQ(picture.pixel(20, 5), qRgb(0, 0, 255)) << "60 × 40 starts at (20, 5)";
  EXPECT_EQ(picture.pixel(79, 44), qRgb(0, 0, 255));
  EXPECT_EQ(picture.pixel(80, 44), qRgb(0, 255, 0));

  Picture plain = Filled(120, 80, qRgba(0, 0, 0, 0), true);
  // Without a canvas size the result is just the scaled picture.
  ScaleGraphic(plain, 30, 20);
  EXPECT_EQ(std::make_pair(plain.width(), plain.height()), std::make_pair(30, 20));
  EXPECT_EQ(plain.pixel(5, 5), qRgb(255, 255, 255)) << "alpha is flattened onto white";
}

TEST(Effects, QuarterTurnsAndRegions) {
  // Numbered writes each pixel's column into red and its row into green, so a pixel tells where it
  // came from after a turn or a copy.
  const Picture source = Numbered(3, 2);
  const Picture right = RotateBitmap90(source);
  ASSERT_EQ(std::make_pair(right.width(), right.height()), std::make_pair(2, 3));
  EXPECT_EQ(right.pixel(0, 0), source.pixel(0, 1)) << "clockwise: the bottom-left comes to the top-left";
  EXPECT_EQ(RotateBitmap270(source).pixel(0, 0), source.pixel(2, 0));
  EXPECT_EQ(RotateBitmap180(source).pixel(0, 0), source.pixel(2, 1));
  // The rectangle holds left, top, right and bottom with both edges included: columns 2 to 4 are 3
  // wide. Bottom 20 is cut to the last row 9, which leaves rows 3 to 9, 7 high.
  const Picture region = CopyBitmapRegion(Numbered(10, 10), {2, 3, 4, 20});
  EXPECT_EQ(std::make_pair(region.width(), region.height()), std::make_pair(3, 7)) << "both edges in, clipped";
  EXPECT_EQ(region.pixel(0, 0), qRgb(2, 3, 0));
}

TEST(Effects, BlursMosaicAndMirrors) {
  Picture dot = Filled(5, 5, qRgb(0, 0, 0));
  dot.setPixel(2, 2, qRgb(200, 200, 200));
  Picture gauss = dot;
  // The copy still shares its pixels with dot, which must stay unblurred both for the comparison
  // and for the smoothing after it.
  gauss.image.detach();
  GaussianBlur(gauss, 0);
  EXPECT_NE(gauss.image, dot.image) << "Gaus Blur at 0 still blurs once";
  SmoothBitmap(dot);
  // The neighbour above the dot receives a quarter of its value, 200 / 4 = 50.
  EXPECT_EQ(qRed(dot.pixel(2, 1)), 50);

  Picture tiny = Filled(1, 1, qRgb(8, 8, 8));
  // A reach of 3 goes past every edge of a single pixel, so samples have to be held inside the
  // picture.
  SplitBlur(tiny, 3);
  SplitBlurClamped(tiny, 3);
  EXPECT_EQ(tiny.pixel(0, 0), qRgb(8, 8, 8)) << "samples stay inside a one-pixel picture";

  Picture blocks = Numbered(5, 5);
  Mosaic(blocks, 2);
  EXPECT_EQ(blocks.pixel(1, 1), qRgb(0, 0, 0));
  // Blocks of 2 start at columns and rows 0, 2 and 4. Pixel (4, 3) belongs to the block starting
  // at (4, 2), only one column wide, and takes the colour of that corner.
  EXPECT_EQ(blocks.pixel(4, 3), qRgb(4, 2, 0)) << "short blocks at the edges";

  Picture mirrored = Numbered(4, 1);
  MirrorLeftToRight(mirrored);
  // The left half is copied over the right, not swapped with it: column 3 repeats column 0 and
  // column 2 repeats column 1.
  EXPECT_EQ(mirrored.pixel(3, 0), qRgb(0, 0, 0));
  EXPECT_EQ(mirrored.pixel(2, 0), qRgb(1, 0, 0));
}

TEST(Effects, NoiseAndSprayRepeatWithTheSameSeed) {
  const auto run = [](unsigned seed) {
    Picture picture = Numbered(16, 16);
    // Noise and spray draw from one generator in turn, so the result depends on the order of the
    // two calls as well as on the seed.
    EffectRandom random(seed);
    AddMonoNoise(picture, 40, random);
    Spray(picture, 5, random);
    return picture.image;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
  Picture untouched = Numbered(4, 4);
  EffectRandom random(1);
  AddMonoNoise(untouched, 0, random);
  EXPECT_EQ(untouched.image, Numbered(4, 4).image);
}

TEST(Effects, FramesPaintTheBorder) {
  Picture picture = Filled(10, 10, qRgb(255, 255, 255));
  // The bands run from the outside inwards. At one pixel each they take rows 0, 1 and 2, and the
  // middle of the picture stays white.
  DrawBandFrame(picture, {.width1 = 1,
                          .width2 = 1,
                          .width3 = 1,
                          .opacity = 100,
                          .color1 = clBlack,
                          .color2 = RGBToColor(255, 0, 0),
                          .color3 = RGBToColor(0, 0, 255)});
  EXPECT_EQ(picture.pixel(5, 0), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(5, 1), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(5, 2), qRgb(0, 0, 255));
  EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 255, 255));

  Picture faded = Filled(10, 10, qRgb(255, 255, 255));
  DrawFadedFrame(faded, 4, clBlack);
  EXPECT_EQ(faded.pixel(0, 5), qRgb(0, 0, 0));
  // The frame fades from full black at the edge to nothing after 4 pixels. Column 2 is halfway, so
  // black over white gives 128.
  EXPECT_EQ(faded.pixel(2, 5), qRgb(128, 128, 128));
  EXPECT_EQ(faded.pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace vlm
