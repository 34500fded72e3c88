// Editor painters of content items drawn into pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "content/core/editor_display/item_display.h"
#include "content/core/editor_display/rule_geometry.h"
#include "foundation/core/colours/colours.h"
#include "content/gui/editor_display/css_button_paint.h"
#include "content/gui/editor_display/item_paint.h"
#include "content/gui/editor_display/paragraph_border_paint.h"
#include "content/gui/editor_display/placeholder_paint.h"

namespace vlm {
namespace {

// The fill is green (10, 200, 10), so a pixel no painter touched can be told from one painted
// white. The tests compare against this exact colour, so a change here must be made there too.
QImage WhiteCanvas() {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 10));
  return image;
}

TEST(ContentPaint, CssButtonWithoutBackgroundIsWhiteWithBareRoundedCorner) {
  QImage image = WhiteCanvas();
  {
    // The painter lives in its own scope so that it has finished with the image before the pixels
    // are read.
    QPainter painter(&image);
    DrawCssButtonPlaceholder(painter, "<button_css>border-radius: 5px;</button_css><font_css></font_css>", "",
                             QRect(20, 22, 80, 30));
  }
  // The rectangle starts at row 22 but the button is drawn from row 20. That makes (20, 20) its
  // rounded corner and row 19 the first row above it.
  EXPECT_EQ(image.pixelColor(60, 25), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(20, 20), QColor(10, 200, 10)) << "the corner stays bare";
  EXPECT_EQ(image.pixelColor(60, 19), QColor(10, 200, 10)) << "drawn 2 pixels higher";
}

TEST(ContentPaint, PlaceholderSizes) {
  struct Case {
    std::string tag, kind;
    // With w_pro=true the result is 499 by 399 in place of the 20 by 30 in the tag. The MEMO row
    // takes its width from the tag, and its height equals the 44 passed as the last argument.
    int width, height;
  } cases[] = {{"&type=FLASH&width=20&height=30&w_pro=true&", "", 499, 399},
               {"&type=FLASH&width=20&height=30&", "", 20, 30},
               {"", "FIELDBUTTON#CHECK", 18, 18},
               {"&width=90&", "FIELDBUTTON#MEMO", 90, 44},
               {"&btn_type=css&button_width=120&", "", 120, 30}};
  for (const Case& c : cases) {
    const std::optional<ItemSize> size = PlaceholderSize(LookOfItem(c.tag, c.kind), c.tag, c.kind, 44);
    // Stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(size) << c.tag << c.kind;
    EXPECT_EQ(size->width, c.width) << c.tag << c.kind;
    EXPECT_EQ(size->height, c.height) << c.tag << c.kind;
  }
  // Tag and kind are passed empty, so the look worked out from the bmloader.swf tag has to be what
  // denies a size.
  EXPECT_FALSE(PlaceholderSize(LookOfItem("&type=FLASH&bmloader.swf&", "x.png"), "", "", 0));

  QImage image = WhiteCanvas();
  {
    QPainter painter(&image);
    DrawFieldPlaceholder(painter, "FIELDBUTTON#CHECK", "", QRect(10, 10, 18, 18));
  }
  EXPECT_EQ(image.pixelColor(12, 12), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::white));
}

TEST(ContentPaint, SelectedPictureGetsItsTagFrameOnlyWhenSelected) {
  QImage image = WhiteCanvas();
  const QRect box(50, 40, 60, 40);
  // BCOLOR=255 comes out as red, so the low byte of the number is the red part.
  const std::string tag = "&BWIDTH=3&BCOLOR=255&BSTYLE=4&";
  {
    QPainter painter(&image);
    DrawSelectedObjectFrame(painter, box, tag, QColor(Qt::blue));
  }
  // Along the frame's top edge, one pixel above the box: red dots with gaps.
  int red = 0, other = 0;
  // The box spans x 50 to 109. Staying 4 pixels away from both ends keeps the frame's upright
  // sides out of the count.
  for (int x = box.left() + 4; x < box.right() - 4; ++x)
    (image.pixelColor(x, box.top() - 1) == QColor(Qt::red) ? red : other)++;
  EXPECT_GT(red, 0);
  EXPECT_GT(other, 0) << "dotted";
  EXPECT_EQ(image.pixelColor(box.left() + 30, box.top() - 2), QColor(10, 200, 10)) << "3 pixels wide, from 1 above";

  QImage unselected = WhiteCanvas();
  {
    QPainter painter(&unselected);
    // A default QColor is invalid and stands for "not selected"; the picture must then stay
    // exactly as it was.
    DrawSelectedObjectFrame(painter, box, tag, QColor());
  }
  EXPECT_EQ(unselected, WhiteCanvas());
}

TEST(ContentPaint, RuleEndsAndBorderSides) {
  // A negative width is a percentage: -50 of 400 ends at 200. Without a tag the rule is inset by 5
  // at both ends, and align=2 centres it: (400 - 100) / 2 = 150.
  EXPECT_EQ(RuleEndsOf("&align=0&width=-50&", 0, 400).right, 200);
  EXPECT_EQ(RuleEndsOf("&align=0&width=-50&", 0, 400).left, 0);
  EXPECT_EQ(RuleEndsOf("", 0, 400).left, 5);
  EXPECT_EQ(RuleEndsOf("", 0, 400).right, 395);
  EXPECT_EQ(RuleEndsOf("&align=2&width=100&", 0, 400).left, 150);

  QPen pen;
  ASSERT_TRUE(ApplyBorderSideCss("border-top:", "border-top: 2px dashed #ff0000;", pen));
  EXPECT_EQ(pen.width(), 2);
  EXPECT_EQ(pen.style(), Qt::DashLine);
  EXPECT_EQ(pen.color(), QColor(Qt::red));
  // The side asked for must be the one in the CSS. With "none" the call still succeeds and takes
  // the same pen from width 2 to 0.
  EXPECT_FALSE(ApplyBorderSideCss("border-left:", "border-top: 2px dashed #ff0000;", pen));
  ASSERT_TRUE(ApplyBorderSideCss("border-left:", "border-left: none;", pen));
  EXPECT_EQ(pen.width(), 0);
}

TEST(ContentPaint, ParagraphBorderLinesGrowOutward) {
  struct Case {
    int kind;
    std::string css;
    std::vector<int> rows;  // rows above the paragraph's middle holding the border colour
  } cases[] = {{1, "", {30}},
               {2, "", {28, 30}},
               {3, "", {26, 28, 30}},
               {5, "", {28, 29, 30}},  // the outer line twice as wide
               {2, "border-top: none;", {}},
               {1, "border-top: 2px solid #0000ff;", {30, 31}}};
  for (const Case& c : cases) {
    richdoc::ParaStyle style;
    style.borderStyle = c.kind;
    style.borderColor = RGBToColor(0, 0, 0);
    QImage image = WhiteCanvas();
    {
      QPainter painter(&image);
      DrawParagraphBorder(painter, style, QRect(30, 30, 60, 30), c.css);
    }
    std::vector<int> rows;
    // Column 60 is about the middle of the paragraph, away from its side borders, and stopping
    // before row 40 leaves out the bottom border. Any colour but the canvas green counts, so the
    // blue CSS line is found like the black ones.
    for (int y = 20; y < 40; ++y)
      if (image.pixelColor(60, y) != QColor(10, 200, 10)) rows.push_back(y);
    EXPECT_EQ(rows, c.rows) << c.kind << " " << c.css;
  }
}

}  // namespace
}  // namespace vlm
