/*
 * Checks the background painters by reading pixels from small in-memory canvases. Test pictures
 * are generated as PNG bytes and written to a temporary project folder, from which the code under
 * test loads them. The cases cover the editor's page background, pictures with nothing to draw,
 * and paragraph backgrounds with their cached picture.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "content/core/backgrounds/editor_background.h"
#include "content/gui/backgrounds/background_painting.h"
#include "content/gui/backgrounds/paragraph_background_painter.h"
#include "document/core/document.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// A picture of two colours side by side, as PNG bytes.
std::string PngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The blue first column marks where each tile starts, so a single pixel shows the tile offset.
  for (int y = 0; y < height; ++y) image.setPixel(0, y, qRgb(0, 0, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

QImage Canvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  return canvas;
}

// The program-wide editor background state is reset before each test, so that one test's page
// background can't show up in the next.
class BackgroundPainting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QGuiApplication keeps referring to argc and argv, so these are static and live as long as it
    // does.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) static QGuiApplication app(argc, argv);
  }
  void SetUp() override { editorBackgroundState() = {}; }
};

TEST_F(BackgroundPainting, TheSamePageBackgroundPaintsTheSamePixels) {
  testing::TempFolder project;
  project.Write("web/images/t.png", PngBytes(40, 30));
  EditorBackground editor;
  PageBackgroundSource source{project.path(), "", "", 0, ProbeBackgroundPicture};
  ShowPageBackgroundInEditor(&editor, "background: #00ff00 url(t.png) top center", "", false, source);
  // The bitmap is dereferenced further down, so the test has to stop here when it is not set.
  ASSERT_TRUE(editor.bitmap);
  ASSERT_EQ(editor.style, richdoc::kBackgroundTiledScrolled);

  QImage first = Canvas(300, 100), second = Canvas(300, 100);
  {
    QPainter painter(&first);
    PaintEditorBackground(painter, editor, first.size(), 0);
  }
  {
    QPainter painter(&second);
    // Only the second canvas gets this extra drawing; equal canvases then mean that it leaves no
    // trace under the editor's background.
    DrawBackgroundPicture(painter, 0, 8, QRect(0, 0, 300, 100), BackgroundImage(*editor.bitmap), 0, 0);
    PaintEditorBackground(painter, editor, second.size(), 0);
  }
  EXPECT_EQ(first, second);
  // The tiled pattern starts at the object's offset, -21: the blue first
  // column of a tile lies at x 19.
  EXPECT_EQ(first.pixel(19, 5), qRgb(0, 0, 255));
  // Tiles are 40 wide, so blue columns lie at -21, 19 and 59, and x 20 is the red second column of
  // its tile.
  EXPECT_EQ(first.pixel(20, 5), qRgb(255, 0, 0));
}

// Covers a null image, an image of size zero and a graphic whose bytes are no picture.
TEST_F(BackgroundPainting, EmptyPicturesDrawNothing) {
  QImage canvas = Canvas(20, 20);
  // Both share their pixels until painting detaches the canvas, so this copy stays white.
  const QImage before = canvas;
  QPainter painter(&canvas);
  DrawBackgroundPicture(painter, 0, 0, QRect(0, 0, 20, 20), QImage(), 0, 0);
  DrawBackgroundPictureShifted(painter, 0, 0, QRect(0, 0, 20, 20), QImage(0, 0, QImage::Format_RGB32), 0, 0, 3);
  EditorBackground editor;
  editor.bitmap = richdoc::Graphic{"png", "no picture", 0, 0};
  editor.style = richdoc::kBackgroundTiled;
  PaintEditorBackground(painter, editor, canvas.size(), 0);
  // The painter has to be finished before the canvas is compared.
  painter.end();
  EXPECT_EQ(canvas, before);
}

TEST_F(BackgroundPainting, ParagraphPictures) {
  testing::TempFolder project;
  project.Write("web/images/p.png", PngBytes(10, 5));
  // This file exists in the project folder but outside web/, so the refusal below is not just a
  // missing file.
  project.Write("x.png", PngBytes(10, 5));
  QImage canvas = Canvas(45, 20);
  ParagraphBackground paragraph;
  paragraph.colour = RGBToColor(0, 255, 0);
  {
    QPainter painter(&canvas);
    // The picture is 5 high and repeats only sideways, so row 2 lies in the tiles and row 10 shows
    // the colour.
    PaintParagraphBackground(painter, paragraph, QRect(0, 0, 44, 19), "background: url(../images/p.png) repeat-x;",
                             project.path(), true);
  }
  ASSERT_FALSE(paragraph.picture.isNull());
  // One row of tiles at the top, the colour below it.
  for (int x : {0, 10, 20, 30, 40}) EXPECT_EQ(canvas.pixel(x, 2), qRgb(0, 0, 255)) << x;
  EXPECT_EQ(canvas.pixel(5, 2), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(5, 10), qRgb(0, 255, 0));

  // A url that leaves web/ loads nothing; without a url the cache goes.
  ParagraphBackground outside;
  QImage other = Canvas(20, 20);
  QPainter painter(&other);
  PaintParagraphBackground(painter, outside, QRect(0, 0, 20, 20), "background: url(../../x.png);", project.path(),
                           true);
  EXPECT_TRUE(outside.picture.isNull());
  // The picture loaded above is still cached here, and CSS without a url must drop it even when no
  // colour is painted.
  PaintParagraphBackground(painter, paragraph, QRect(0, 0, 20, 20), "color: red", project.path(), false);
  EXPECT_TRUE(paragraph.picture.isNull());
}

}  // namespace
}  // namespace vlm
