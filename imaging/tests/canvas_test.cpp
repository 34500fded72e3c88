// Gradients, the percent bar and the arrow drawn on a picture.
#include <gtest/gtest.h>

#include "imaging/core/canvas/canvas_shapes.h"
#include "imaging/core/canvas/gradients.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;

// Each pair of neighbouring colours shares the extent equally. Three colours over 100 columns make
// two parts of 50, so column 50 is pure blue and column 99, at 49/50 of the way to black, keeps
// blue 5.
TEST(Canvas, GradientStepsCutTheExtentIntoBands) {
  struct Row {
    std::vector<TColor> colours;
    int column;
    QRgb expected;
  };
  const TColor red = RGBToColor(255, 0, 0), blue = RGBToColor(0, 0, 255), black = clBlack;
  for (const Row& r : {Row{{red, blue, black}, 0, qRgb(255, 0, 0)}, Row{{red, blue, black}, 50, qRgb(0, 0, 255)},
                       Row{{red, blue, black}, 99, qRgb(0, 0, 5)}, Row{{red, blue}, 99, qRgb(3, 0, 252)},
                       Row{{red, blue}, 50, qRgb(128, 0, 127)}}) {
    Picture picture = Filled(100, 4, qRgb(9, 9, 9));
    {
      // The inner block ends the painter's life, and with it the painting on the image, before a
      // pixel is read.
      QPainter canvas(&picture.image);
      FillGradientSteps(canvas, {0, 0, 100, 4}, r.colours, kGradientLeftToRight, false);
    }
    EXPECT_EQ(picture.pixel(r.column, 2), r.expected) << r.colours.size() << " colours, column " << r.column;
  }
  Picture untouched = Filled(10, 10, qRgb(9, 9, 9));
  {
    QPainter canvas(&untouched.image);
    // A single colour has nothing to run to, and 2 is no direction the function draws. Both calls
    // must leave the grey ground untouched.
    FillGradientSteps(canvas, {0, 0, 10, 10}, {red}, kGradientTopToBottom, false);
    FillGradientSteps(canvas, {0, 0, 10, 10}, {red, blue}, 2, false);
  }
  EXPECT_EQ(untouched.pixel(5, 5), qRgb(9, 9, 9));
}

TEST(Canvas, GradientRectRunsFromTheFirstToTheLastColour) {
  // With 512 rows there are two for each of the 256 grey levels, so row 256 is grey 128. Unlike
  // the stepped gradient above, the last row reaches the end colour exactly.
  Picture picture = Filled(10, 512, qRgb(9, 9, 9));
  {
    QPainter canvas(&picture.image);
    FillGradientRect(canvas, clBlack, clWhite, true, {0, 0, 10, 512});
  }
  EXPECT_EQ(picture.pixel(3, 0), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(3, 511), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(3, 256), qRgb(128, 128, 128));
}

TEST(Canvas, PercentBarStripesUpToThePercent) {
  const TColor green = RGBToColor(0, 128, 0);
  const auto draw = [&](int percent) {
    Picture picture = Filled(102, 20, qRgb(9, 9, 9));
    QPainter canvas(&picture.image);
    DrawPercentBar(canvas, {0, 0, 102, 20}, percent, green);
    // The painter has to let go of the image before the picture is returned; its destructor would
    // run only after the return value is made.
    canvas.end();
    return picture;
  };
  const Picture empty = draw(0);
  EXPECT_EQ(empty.pixel(0, 0), qRgb(255, 255, 255)) << "white outline";
  // At 0 percent no bar is drawn, so the inside shows the ground colour that was passed in.
  EXPECT_EQ(empty.pixel(30, 10), qRgb(0, 128, 0));
  const Picture full = draw(100);
  // The right edge is 102, so the full bar stops before column 100: column 99 is still bar grey
  // and column 100 is ground again.
  EXPECT_EQ(full.pixel(99, 10), qRgb(0xD5, 0xD5, 0xD5)) << "the bar ends at Right − 2";
  EXPECT_EQ(full.pixel(100, 10), qRgb(0, 128, 0));
  EXPECT_EQ(full.pixel(8, 10), qRgb(0, 128, 0)) << "the first stripe";
  // Stripes are in the ground colour and sit 9 columns apart, at 8 and then 17; column 12 lies
  // between them and shows the bar.
  EXPECT_EQ(full.pixel(17, 10), qRgb(0, 128, 0)) << "every 9 pixels";
  EXPECT_EQ(full.pixel(12, 10), qRgb(0xD5, 0xD5, 0xD5));
}

TEST(Canvas, ArrowNeedsSomeLength) {
  Picture picture = Filled(60, 60, qRgb(255, 255, 255));
  QPainter canvas(&picture.image);
  canvas.setPen(Qt::black);
  canvas.setBrush(Qt::black);
  // The ends are 15 pixels apart here and 50 in the second call. The short arrow must draw
  // nothing, not even its shaft.
  DrawArrowLine(canvas, QPoint(5, 30), QPoint(20, 30), 2, 8);
  EXPECT_EQ(picture.image.pixel(12, 30), qRgb(255, 255, 255)) << "15 pixels apart is too short";
  DrawArrowLine(canvas, QPoint(5, 30), QPoint(55, 30), 2, 8);
  canvas.end();
  EXPECT_EQ(picture.pixel(40, 32), qRgb(0, 0, 0)) << "the head is wider than the shaft";
  // Three rows below the line the shaft is already over, while nearer the tip the head still
  // covers the row two below it.
  EXPECT_EQ(picture.pixel(20, 33), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(20, 30), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace vlm
