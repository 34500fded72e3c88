/*
 * Makes pictures opaque and resamples them with Qt's smooth filter. ScaleGraphic chains the steps:
 * flatten, scale, then optionally centre on a new canvas, replacing the caller's picture last.
 */
#include "imaging/core/effects/scaling.h"

#include <QPainter>

namespace vlm {

Picture FlattenToBitmap(const Picture& picture) {
  if (!picture.hasAlpha()) return picture;
  Picture bitmap = NewBitmap(picture.width(), picture.height());
  if (bitmap.isEmpty()) return bitmap;
  QPainter painter(&bitmap.image);
  painter.drawImage(0, 0, picture.image);
  return bitmap;
}

void ScaleBitmapTo(Picture& bitmap, int width, int height) {
  if (width < 1 || height < 1 || bitmap.isEmpty()) return;
  bitmap.image = bitmap.image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ScaleGraphic(Picture& picture, int width, int height, int canvasWidth, int canvasHeight, TColor canvasColor) {
  Picture bitmap = FlattenToBitmap(picture);
  ScaleBitmapTo(bitmap, width, height);
  if (canvasWidth > 0 && canvasHeight > 0) {
    Picture canvas = NewBitmap(canvasWidth, canvasHeight);
    // A canvas colour of clNone falls back to white.
    canvas.image.fill(PixelOfColor(canvasColor == clNone ? clWhite : canvasColor));
    QPainter painter(&canvas.image);
    // Each half is truncated separately. A picture larger than the canvas gets a negative position
    // and is cropped evenly: width 140 on 100 starts at −20.
    painter.drawImage(canvasWidth / 2 - width / 2, canvasHeight / 2 - height / 2, bitmap.image);
    painter.end();
    bitmap = canvas;
  }
  picture = bitmap;
}

}  // namespace vlm
