// Generated backgrounds: the layout text, the size limit, the tile and the
// drawn picture.
#include <gtest/gtest.h>

#include "imaging/core/backgrounds/background_drawing.h"
#include "imaging/core/backgrounds/background_layout.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;

// The round trip compares texts, not fields: the parsed layout is written out again and must give
// the same text. The values differ from one another, so two mixed-up keys would show.
TEST(BackgroundLayout, TextRoundTripsAndOddValuesFallBack) {
  BackgroundLayout layout;
  layout.tileWidth = 75;
  layout.tileHeight = 40;
  layout.width = 300;
  layout.height = 0;
  layout.pattern = "pattern_dots.png";
  layout.overlay = "336699";
  layout.start = "000000";
  layout.mid = "FFFFFF";
  layout.end = "none";
  layout.gradient = true;
  layout.orientation = kGradientTop2Bottom;
  layout.repeat = kRepeatBoth;
  layout.amount = 3;
  const std::string text = BackgroundLayoutText(layout);
  // The tile's size comes first, under height and width, and the background's own height follows
  // as heightbg. The three lines with their line ends are 11 + 10 + 12 = 33 characters, hence the
  // length of the cut.
  EXPECT_EQ(text.substr(0, 33), "height=40\r\nwidth=75\r\nheightbg=0\r\n");
  const BackgroundLayout back = ParseBackgroundLayout(text);
  EXPECT_EQ(BackgroundLayoutText(back), text);

  // Keys in any case; items out of range give the first item; a missing
  // amount is one copy.
  const BackgroundLayout odd = ParseBackgroundLayout(
      "HEIGHT=12\r\nWidth=x\r\npattern=quotes_open.png\r\ngradient=yes\r\ngrador=7\r\ntiletype=-1\r\n");
  EXPECT_EQ(odd.tileHeight, 12);
  // Width=x is no number and reads as 0, the value a layout holds when no tile width is chosen.
  EXPECT_EQ(odd.tileWidth, 0);
  EXPECT_EQ(odd.pattern, "quotes_open.png");
  EXPECT_TRUE(odd.gradient);
  // grador=7 and tiletype=-1 lie outside their lists on either side, and both fall back to item 0
  // instead of being clamped to the nearest end.
  EXPECT_EQ(odd.orientation, 0);
  EXPECT_EQ(odd.repeat, 0);
  EXPECT_EQ(odd.amount, 1);
  // The text names no overlay at all, so the field must come out as the word none, which the
  // drawing takes as no fill.
  EXPECT_EQ(odd.overlay, "none");
}

// The limit concerns the product of the sides: 1000 x 2000 is exactly two million and already
// refused, while 1000 x 1999 = 1,999,000 passes.
TEST(BackgroundDrawing, SizeLimitAndSizeFromTile) {
  EXPECT_FALSE(BackgroundSizeAllowed(1000, 2000)) << "two million pixels are too many";
  EXPECT_TRUE(BackgroundSizeAllowed(1000, 1999));
  struct Row {
    int repeat, amount, width, height;
  };
  // The amount multiplies only the sides that the repeat mode covers. With a 100 x 50 tile and 3
  // copies, horizontal gives 300 x 50 and vertical 100 x 150; without a repeat the 3 is ignored.
  for (const Row& r : {Row{kRepeatNone, 3, 100, 50}, Row{kRepeatHorizontal, 3, 300, 50},
                       Row{kRepeatVertical, 3, 100, 150}, Row{kRepeatBoth, 3, 300, 150}, Row{kRepeatBoth, 1, 100, 50}})
    EXPECT_EQ(SizeFromTile(100, 50, r.repeat, r.amount), QSize(r.width, r.height)) << r.repeat << " x" << r.amount;
}

TEST(BackgroundDrawing, TileTakesThePatternSizeOrTheChosenOneAndRepeats) {
  const Picture pattern = Filled(100, 50, qRgba(200, 0, 0, 255), true);
  // Width and height go in and come out: zero asks for the pattern's own size, and the call writes
  // the size it used back into them.
  int width = 0, height = 0;
  const Picture own = MakeBackgroundTile(pattern, width, height, kRepeatBoth, 3);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 50);
  EXPECT_EQ(own.width(), 300);
  EXPECT_EQ(own.height(), 150);
  // Pixel (299, 149) is the last corner of the 300 x 150 tile, so it is red only if the third copy
  // is drawn in both directions.
  EXPECT_EQ(qRed(own.pixel(299, 149)), 200) << "the last copy is drawn too";

  // A chosen size applies to one copy, before repeating: the pattern shrinks to 40 x 20, then two
  // copies side by side give 80 x 20.
  width = 40, height = 20;
  const Picture resized = MakeBackgroundTile(pattern, width, height, kRepeatHorizontal, 2);
  EXPECT_EQ(resized.width(), 80);
  EXPECT_EQ(resized.height(), 20);
  // Without a repeat the amount of 5 has no effect, and the 100 x 50 pattern is enlarged to the
  // chosen 300 instead of being laid out three times.
  width = 300, height = 150;
  EXPECT_EQ(MakeBackgroundTile(pattern, width, height, kRepeatNone, 5).width(), 300) << "stretched";

  // Each side falls back by itself: the chosen 150 stays, and only the missing height is replaced.
  width = 150, height = 0;
  const Picture blank = MakeBackgroundTile(Picture(), width, height, kRepeatNone, 1);
  EXPECT_EQ(blank.width(), 150);
  EXPECT_EQ(blank.height(), 256) << "a blank tile is 256 where no size is set";
  EXPECT_EQ(qAlpha(blank.pixel(10, 10)), 0);
}

TEST(BackgroundDrawing, FillsTheColourOrGradientUnderTheTile) {
  int width = 150, height = 150;
  // An empty picture stands for no pattern. Its transparent tile lets the fill below show through
  // unchanged, so the pixels checked here come from the colour or gradient alone.
  const Picture blank = MakeBackgroundTile(Picture(), width, height, kRepeatNone, 1);
  BackgroundLayout layout;
  layout.overlay = "000000";
  const Picture black = DrawBackground(blank, layout, false, 100).picture;
  // The sizes are asserted, not just expected, because the pixel reads that follow need a picture
  // that large. The layout sets no size of its own here, and the result takes the tile's 150 x
  // 150.
  ASSERT_EQ(black.width(), 150);
  ASSERT_EQ(black.height(), 150);
  EXPECT_EQ(black.pixel(75, 75), qRgba(0, 0, 0, 255)) << "a transparent tile over a black fill";

  layout.overlay = "none";
  EXPECT_EQ(qAlpha(DrawBackground(blank, layout, false, 100).picture.pixel(5, 5)), 0) << "no colour, no fill";

  // The end colour "none" makes the gradient run from start to mid over the whole width.
  layout.gradient = true;
  // The same layout is carried on from here, so each block changes only what it needs; the overlay
  // stays at none while the gradient is drawn.
  layout.start = "FF0000";
  layout.mid = "0000FF";
  layout.end = "none";
  layout.width = 200;
  layout.height = 20;
  const Picture two = DrawBackground(blank, layout, false, 100).picture;
  ASSERT_EQ(two.width(), 200);
  EXPECT_EQ(qRed(two.pixel(0, 10)), 255);
  // Column 199 is the last of 200 and may fall a little short of pure blue, so the two checks at
  // this end allow a margin of 10.
  EXPECT_GT(qBlue(two.pixel(199, 10)), 245);
  EXPECT_LT(qRed(two.pixel(199, 10)), 10);

  // With a real end colour the gradient has two halves: red to blue over rows 0 to 45, then blue
  // to green down to row 89 of 90.
  layout.end = "00FF00";
  layout.orientation = kGradientTop2Bottom;
  layout.height = 90;
  const Picture three = DrawBackground(blank, layout, false, 100).picture;
  EXPECT_EQ(qRed(three.pixel(100, 0)), 255);
  EXPECT_GT(qBlue(three.pixel(100, 45)), 200) << "mid colour halfway down";
  EXPECT_GT(qGreen(three.pixel(100, 89)), 245);
  // Two pixels at opposite ends of one row must match, which a gradient running sideways could not
  // give.
  EXPECT_EQ(three.pixel(0, 30), three.pixel(199, 30)) << "top to bottom: rows are even";
}

TEST(BackgroundDrawing, OpacityFadesTheTileAndOnceMoreTheWhole) {
  const Picture red = Filled(10, 10, qRgba(255, 0, 0, 255), true);
  BackgroundLayout layout;
  layout.overlay = "000000";
  const Picture drawn = DrawBackground(red, layout, false, 50).picture;
  // Half of red 255 over black is 127.5, so 128 with a tolerance of 2 leaves room for rounding.
  // The fill itself is not faded, which keeps the alpha at 255.
  EXPECT_NEAR(qRed(drawn.pixel(5, 5)), 128, 2) << "half the tile over the black fill";
  EXPECT_EQ(qAlpha(drawn.pixel(5, 5)), 255);
  // Finishing applies the opacity to the whole picture, fill included, so here the alpha drops to
  // about 128. At 100 it must leave the pixel as it was.
  const Picture saved = FinishBackground(drawn, 50);
  EXPECT_NEAR(qAlpha(saved.pixel(5, 5)), 128, 2);
  EXPECT_EQ(FinishBackground(drawn, 100).pixel(5, 5), drawn.pixel(5, 5));
}

TEST(BackgroundDrawing, QuotesAreRecolouredAndNotFilled) {
  // Only columns 0 to 9 carry black marks; columns 10 to 19 stay transparent, so x = 3 tests a
  // mark and x = 15 the ground beside it.
  Picture quote = Filled(20, 10, qRgba(0, 0, 0, 0), true);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) quote.setPixel(x, y, qRgba(0, 0, 0, 255));
  BackgroundLayout layout;
  layout.overlay = "C0C0C0";
  // The third argument selects the quote handling. The overlay colour then goes into the marks,
  // whereas for an ordinary tile it fills the ground behind them.
  const BackgroundDrawing drawing = DrawBackground(quote, layout, true, 100);
  EXPECT_EQ(drawing.quote.pixel(3, 3), qRgba(0xC0, 0xC0, 0xC0, 255)) << "black marks take the overlay colour";
  EXPECT_EQ(qAlpha(drawing.quote.pixel(15, 3)), 0);
  EXPECT_EQ(qAlpha(drawing.picture.pixel(15, 3)), 0) << "quotes have no fill";
  EXPECT_EQ(drawing.picture.pixel(3, 3), qRgba(0xC0, 0xC0, 0xC0, 255));
}

}  // namespace
}  // namespace vlm
