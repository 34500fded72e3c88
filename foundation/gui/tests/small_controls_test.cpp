// The slider, the paint panel and the coloured glyph button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "foundation/gui/colours/colour_button.h"
#include "foundation/gui/controls/panel_paint.h"
#include "foundation/gui/controls/trackbar_m.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// QColor::rgb() always reports full alpha, so only red, green and blue are compared. An image
// without pixels counts as one colour.
bool SingleColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() != colour.rgb()) return false;
  return true;
}

// The bounding box of the pixels of one colour.
QRect AreaOf(const QImage& image, QColor colour) {
  // Starts as a null rectangle, which a union ignores, so the first match sets the area and an
  // image without the colour gives an empty one.
  QRect area;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) area |= QRect(x, y, 1, 1);
  return area;
}

// An 8 x 8 glyph: a white ground (see-through, as its bottom-left pixel) and
// a red square.
QPixmap RedSquareGlyph() {
  QPixmap glyph(8, 8);
  glyph.fill(Qt::white);
  // The temporary painter ends with this statement, before the pixmap is returned. The square
  // covers pixels 2 to 5 both ways, which leaves a white border two pixels wide.
  QPainter(&glyph).fillRect(2, 2, 4, 4, Qt::red);
  return glyph;
}

// Both panel classes get the same bevels and caption. The plain TPanel must show them, which
// proves that the settings would be visible, and TPanelPaint must show nothing but its colour.
TEST(PanelPaint, ShowsOnlyItsColour) {
  testing::GuiApplication();
  for (bool paintPanel : {false, true}) {
    std::unique_ptr<TPanel> panel(paintPanel ? new TPanelPaint : new TPanel);
    panel->resize(60, 30);
    panel->SetColor(QColor(10, 120, 200));
    panel->SetBevelOuter(TBevelCut::bvRaised);
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetCaption("Caption");
    EXPECT_EQ(SingleColour(panel->grab().toImage(), QColor(10, 120, 200)), paintPanel);
  }
}

TEST(TrackBarM, StartsWithStepFifteenAndReportsTheValueOnRelease) {
  testing::GuiApplication();
  TTrackBarM bar;
  EXPECT_EQ(bar.Step(), 15);
  EXPECT_EQ(bar.tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(bar.orientation(), Qt::Horizontal);

  bar.setRange(0, 100);
  QSignalSpy down(&bar, &TTrackBarM::MouseDown), up(&bar, &TTrackBarM::MouseUp);
  // The value starts at the left end, so a press five pixels from the right end has to move the
  // thumb.
  const QPoint nearTheEnd(bar.width() - 5, bar.height() / 2);
  QTest::mousePress(&bar, Qt::LeftButton, {}, nearTheEnd);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, nearTheEnd);
  ASSERT_EQ(up.count(), 1);
  EXPECT_EQ(down.count(), 1);
  EXPECT_GT(bar.value(), 0);  // the press moved the thumb
  // The signal's first argument is the value after the move, so a listener need not ask the slider
  // for it.
  EXPECT_EQ(up.at(0).at(0).toInt(), bar.value());
}

class ColourButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button.resize(40, 30);
    button.SetColor(face);
    button.SetGlyph(RedSquareGlyph());
  }
  // Must stay declared before the button: members are built in this order, and a QWidget needs an
  // existing application.
  QApplication& app = testing::GuiApplication();
  TBitBtnWithColor button;
  QColor face{200, 220, 240};
};

TEST_F(ColourButtonTest, PressedGlyphMovesOnePixelDownAndRightOnTheFace) {
  const QRect up = AreaOf(button.grab().toImage(), Qt::red);
  button.setDown(true);
  const QImage pressedImage = button.grab().toImage();
  const QRect pressed = AreaOf(pressedImage, Qt::red);
  ASSERT_EQ(up.size(), QSize(4, 4));
  // Comparing whole rectangles checks the size as well as the shift: a square at (16, 11) must
  // turn up at (17, 12), still 4 x 4.
  EXPECT_EQ(pressed, up.translated(1, 1));
  // The glyph's ground lets the face colour through.
  EXPECT_EQ(pressedImage.pixelColor(pressed.left() - 1, pressed.top() - 1).rgb(), face.rgb());
}

TEST_F(ColourButtonTest, DisabledGlyphIsMadeFromTheUpImage) {
  button.setEnabled(false);
  const QImage image = button.grab().toImage();
  EXPECT_TRUE(AreaOf(image, Qt::red).isEmpty());
  // The square keeps its size but turns mid grey, so the disabled picture follows the glyph's
  // shape and loses its colours.
  EXPECT_EQ(AreaOf(image, QColor(128, 128, 128)).size(), QSize(4, 4));
}

TEST_F(ColourButtonTest, PropertiesKeepTheirRanges) {
  button.SetNumGlyphs(6);
  // The glyph count is held between 1 and 4, so 6 becomes 4 and 0 becomes 1. A margin of -2 is not
  // clamped but ignored, and the earlier 3 stays.
  EXPECT_EQ(button.NumGlyphs(), 4);
  button.SetNumGlyphs(0);
  EXPECT_EQ(button.NumGlyphs(), 1);
  button.SetMargin(3);
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), 3);
  EXPECT_EQ(button.Spacing(), 4);
  EXPECT_EQ(button.Kind(), TBitBtnWithColorKind::bkCustom);
}

TEST_F(ColourButtonTest, LayoutPlacesGlyphAndCaption) {
  button.setText("Go");
  const QRect client(0, 0, 100, 40);
  struct Row {
    TButtonLayout layout;
    int margin;
  };
  // A margin of -1 asks for glyph and caption to be centred together, while 5 fixes the glyph's
  // distance from the left edge.
  for (const Row r :
       {Row{TButtonLayout::blGlyphLeft, -1}, Row{TButtonLayout::blGlyphRight, -1}, Row{TButtonLayout::blGlyphTop, -1},
        Row{TButtonLayout::blGlyphBottom, -1}, Row{TButtonLayout::blGlyphLeft, 5}}) {
    button.SetLayout(r.layout);
    button.SetMargin(r.margin);
    const auto [glyph, text] = button.Place(client);
    SCOPED_TRACE(static_cast<int>(r.layout) * 10 + r.margin);
    EXPECT_EQ(glyph.size(), QSize(8, 8));
    switch (r.layout) {
      // QRect::right() is the last column inside the rectangle, hence the extra 1: a glyph ending
      // at column 17 and a text starting at 22 have 22 - 17 - 1 = 4 free columns between them.
      // This is the default spacing.
      case TButtonLayout::blGlyphLeft: EXPECT_EQ(text.left() - glyph.right() - 1, 4); break;
      case TButtonLayout::blGlyphRight: EXPECT_EQ(glyph.left() - text.right() - 1, 4); break;
      case TButtonLayout::blGlyphTop: EXPECT_EQ(text.top() - glyph.bottom() - 1, 4); break;
      case TButtonLayout::blGlyphBottom: EXPECT_EQ(glyph.top() - text.bottom() - 1, 4); break;
    }
    if (r.margin >= 0) {
      EXPECT_EQ(glyph.left(), r.margin);
    } else if (r.layout == TButtonLayout::blGlyphLeft || r.layout == TButtonLayout::blGlyphRight) {
      // Compares the free space on both sides of the pair: in the 100 wide client a pair over
      // columns 30 to 69 leaves 30 before and 99 - 69 = 30 after. An odd remainder cannot be
      // halved, so a difference of 1 is allowed.
      const int before = std::min(glyph.left(), text.left());
      const int after = client.right() - std::max(glyph.right(), text.right());
      EXPECT_LE(std::abs(before - after), 1);
      EXPECT_LE(std::abs(glyph.center().y() - client.center().y()), 1);
    } else {
      EXPECT_LE(std::abs(glyph.center().x() - client.center().x()), 1);
    }
  }
}

}  // namespace
}  // namespace vlm
