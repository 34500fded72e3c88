/*
 * Draws background pictures with Qt. Layout and drawing are separate: functions declared elsewhere
 * work out a list of tiles from the repeat, position, sizes and scrolling, and
 * PaintBackgroundTiles copies those tiles to the painter. PaintEditorBackground also decodes the
 * picture and fills the colour beneath it, while the other drawing functions expect a decoded
 * picture.
 */
#include "content/gui/backgrounds/background_painting.h"

#include "document/core/document.h"
#include "foundation/core/colours/qt_color.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

BackgroundRect ToBackgroundRect(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

}  // namespace

// A picture that cannot be decoded gives a null image, which callers test with isNull. Exceptions
// other than PictureError pass through.
QImage BackgroundImage(const richdoc::Graphic& graphic) {
  try {
    return DecodePicture(graphic.bytes, "background picture").image;
  } catch (const PictureError&) {
    return {};
  }
}

// Width and height are set only on success and keep their old values when the result is false.
bool ProbeBackgroundPicture(const std::string& bytes, const std::string& format, int& width, int& height) {
  const QImage image = BackgroundImage(richdoc::Graphic{format, bytes, 0, 0});
  if (image.isNull()) return false;
  width = image.width();
  height = image.height();
  return true;
}

// Source and target have the same size, so a tile is copied without scaling; a cut-off tile starts
// at its source offset.
void PaintBackgroundTiles(QPainter& painter, const QImage& picture, const std::vector<BackgroundTile>& tiles) {
  for (const BackgroundTile& tile : tiles)
    painter.drawImage(QRect(tile.x, tile.y, tile.width, tile.height), picture,
                      QRect(tile.sourceX, tile.sourceY, tile.width, tile.height));
}

void DrawBackgroundPicture(QPainter& painter, int repeat, int position, const QRect& rect, const QImage& picture,
                           int scrollX, int scrollY) {
  PaintBackgroundTiles(painter, picture,
                       BackgroundPictureTiles(repeat, position, ToBackgroundRect(rect), picture.width(),
                                              picture.height(), scrollX, scrollY));
}

void DrawBackgroundPictureShifted(QPainter& painter, int repeat, int position, const QRect& rect, const QImage& picture,
                                  int scrollX, int scrollY, int shiftX) {
  PaintBackgroundTiles(painter, picture,
                       BackgroundPictureTilesShifted(repeat, position, ToBackgroundRect(rect), picture.width(),
                                                     picture.height(), scrollX, scrollY, shiftX));
}

void PaintEditorBackground(QPainter& painter, const EditorBackground& background, const QSize& size, int scrollY) {
  // The picture stays null without a bitmap or with the style "none", and its width and height
  // then count as 0 below.
  QImage picture;
  if (background.bitmap && background.style != richdoc::kBackgroundNone) picture = BackgroundImage(*background.bitmap);
  // A JPEG or a picture without alpha cannot let the colour through.
  const bool opaque = !picture.isNull() && (!picture.hasAlphaChannel() || background.bitmap->format == "jpeg");
  // Repeat, position and content width come from this shared state and not from the arguments, so
  // it must be up to date before painting.
  const EditorBackgroundState& state = editorBackgroundState();
  const BackgroundObjectDrawing drawing =
      DrawBackgroundObject(background.style, state.repeatKind, state.positionCode, size.width(), size.height(),
                           picture.width(), picture.height(), opaque, state.contentWidth, scrollY);
  // The fill covers the whole area and has to come before the tiles, or it would paint over them.
  if (drawing.fill && background.colour != clNone)
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(background.colour));
  PaintBackgroundTiles(painter, picture, drawing.tiles);
}

// The inner call has no painter and so picks the overload that returns the tiles; it is not a
// recursion.
void TileBackgroundPicture(QPainter& painter, std::string_view css, const QRect& rect, const QImage& picture) {
  PaintBackgroundTiles(painter, picture,
                       vlm::TileBackgroundPicture(css, ToBackgroundRect(rect), picture.width(), picture.height()));
}

}  // namespace vlm
