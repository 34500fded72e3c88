// The text factory, offscreen: the text's shadow copies, the selection
// frame's Shift and Ctrl rules under a real drag, and the crop cut to the
// picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "foundation/testing/gui/gui_app.h"
#include "imaging/core/factory/text_factory_port.h"
#include "imaging/core/text_factory/text_factory_rules.h"
#include "imaging/gui/text_factory/layer_canvas.h"
#include "imaging/gui/text_factory/text_factory_dialog.h"
#include "imaging/gui/text_factory/text_layer_painter.h"

namespace vlm {
namespace {

// Sends the three events straight to the canvas, so its own handlers run without a window on
// screen. One move is enough, because the canvas works out the frame from where the drag started.
void TextFactoryDrag(LayerCanvas& canvas, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers) {
  QMouseEvent press(QEvent::MouseButtonPress, from, canvas.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    modifiers);
  QCoreApplication::sendEvent(&canvas, &press);
  QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(&canvas, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, canvas.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, modifiers);
  QCoreApplication::sendEvent(&canvas, &release);
}

TEST(TextFactory, ShadowCopiesLieUnderTheText) {
  // The text itself is drawn 5 pixels in, so a shadow of width 3 starts one pixel further on, at
  // 6, and ends at 8.
  EXPECT_EQ(TextShadowOffsets(3), (std::vector<int>{6, 7, 8}));
  EXPECT_TRUE(TextShadowOffsets(0).empty());
  testing::GuiApplication();
  TextLayerLook look{
      .text = "II", .size = 36, .colour = clWhite, .shadowColour = RGBToColor(255, 0, 0), .shadowWidth = 3};
  const QImage layer = PaintTextLayer(look, 120, 80);
  int red = 0, white = 0;
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x) {
      const QColor c = layer.pixelColor(x, y);
      if (c.alpha() == 255 && c.red() == 255 && c.green() == 0) ++red;
      if (c.alpha() == 255 && c == Qt::white) ++white;
    }
  EXPECT_GT(red, 0) << "the shadow shows below and right of the text";
  EXPECT_GT(white, 0);
  EXPECT_EQ(layer.pixelColor(2, 2).alpha(), 0) << "nothing above the text's place";
}

TEST(TextFactory, FrameRulesUnderShiftAndCtrlDrags) {
  testing::GuiApplication();
  LayerCanvas canvas;
  canvas.SetPicture(QImage(400, 400, QImage::Format_RGB32));
  canvas.SetLayer(CanvasLayer::kText, {0, 0, 200, 40});
  // The press at the corner takes the right and bottom edges. The width grows from 200 to 300, a
  // factor of 1.5, and the height follows as 40 * 1.5 = 60, not the pointer's 300.
  TextFactoryDrag(canvas, {200, 40}, {300, 300}, Qt::ShiftModifier);
  EXPECT_EQ(canvas.LayerRect(), (FrameRect{0, 0, 300, 60}));

  canvas.SetLayer(CanvasLayer::kText, {90, 10, 110, 50});  // centred at 100
  // Left at 99 would mean 99..101 about the centre 100; the expected 98..102 shows the rule
  // holding the frame wider than that.
  TextFactoryDrag(canvas, {90, 30}, {99, 30}, Qt::ControlModifier);
  EXPECT_EQ(canvas.LayerRect(), (FrameRect{98, 10, 102, 50}));
  // The frame is now 4 pixels wide, so both edges lie within the grip of 5; the press at 102 must
  // take the right one, at distance 0. Pulling it to 130 mirrors the left edge to 100 - 30 = 70.
  TextFactoryDrag(canvas, {102, 30}, {130, 30}, Qt::ControlModifier);
  EXPECT_EQ(canvas.LayerRect(), (FrameRect{70, 10, 130, 50}));

  TextFactoryDrag(canvas, {100, 30}, {110, 40}, Qt::NoModifier);
  EXPECT_EQ(canvas.LayerRect(), (FrameRect{80, 20, 140, 60})) << "a plain drag inside moves the frame";
  TextFactoryDrag(canvas, {350, 350}, {360, 360}, Qt::NoModifier);
  EXPECT_FALSE(canvas.Selected()) << "a press outside every layer clears the selection";
}

TEST(TextFactory, CropIsCutToThePictureAndRemembered) {
  testing::GuiApplication();
  TtextFactory editor;
  QImage picture(100, 50, QImage::Format_RGB32);
  picture.fill(Qt::green);
  editor.SetImage(picture);
  // The frame overhangs on the left, right and bottom. Cut to the 100 x 50 picture it is 0, 20,
  // 100, 50, hence a result 30 high.
  editor.BeginCrop({-10, 20, 300, 300});
  editor.ApplyCrop();
  EXPECT_EQ(editor.Flatten().size(), QSize(100, 30));
  const PictureRect last = LastCropRect();
  EXPECT_EQ(last.left, 0);
  EXPECT_EQ(last.top, 20);
  EXPECT_EQ(last.right, 100);
  EXPECT_EQ(last.bottom, 50);

  // Crop mode starts again on the whole new picture.
  editor.BeginCrop({10.4, 0, 30.6, 10});
  editor.ApplyCrop();
  // The edges 10.4 and 30.6 become 10 and 31, which makes 21 pixels.
  EXPECT_EQ(editor.Flatten().size(), QSize(21, 10));
  EXPECT_EQ(ClampCropRect({-5, -5, -3, -3}, 10, 10).right, 1) << "a frame left of the picture keeps one pixel";
}

TEST(TextFactory, TextIsFlattenedIntoThePicture) {
  testing::GuiApplication();
  TtextFactory editor;
  QImage picture(200, 60, QImage::Format_RGB32);
  picture.fill(Qt::black);
  editor.SetImage(picture);
  editor.BeginText({0, 0, 200, 40});
  editor.ed_texttodraw->setText("Hello");
  editor.ed_FontColor->setText("FFFFFF");
  // setText does not fire textEdited, the signal on which the dialog converts a typed colour, so
  // it is sent by hand.
  emit editor.ed_FontColor->textEdited("FFFFFF");
  const QImage flat = editor.Flatten();
  int light = 0;
  for (int y = 0; y < flat.height(); ++y)
    for (int x = 0; x < flat.width(); ++x) light += flat.pixelColor(x, y).lightness() > 128;
  EXPECT_GT(light, 0);
  // isHidden reports the explicit hide; isVisible would be false in either case, as the dialog is
  // not shown here.
  EXPECT_TRUE(editor.panel_textLayer->isHidden());
}

}  // namespace
}  // namespace vlm
