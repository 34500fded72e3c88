/*
 * Brings images into the two pixel formats the picture routines work with, and makes blank
 * pictures in them. The format itself records whether there is an alpha channel, so adding alpha
 * means converting the image.
 */
#include "imaging/core/pictures/picture.h"

namespace vlm {

Picture::Picture(const QImage& source) {
  // A null source leaves the image null, which isEmpty reports.
  if (source.isNull()) return;
  image = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

Picture NewBitmap(int width, int height) {
  Picture picture;
  // A side below 1 gives an empty picture, not an error.
  if (width < 1 || height < 1) return picture;
  picture.image = QImage(width, height, QImage::Format_RGB32);
  picture.image.fill(qRgb(255, 255, 255));
  return picture;
}

Picture NewPng(int width, int height, std::uint8_t alpha, TColor fill) {
  Picture picture;
  if (width < 1 || height < 1) return picture;
  picture.image = QImage(width, height, QImage::Format_ARGB32);
  picture.image.fill(PixelOfColor(fill, alpha));
  return picture;
}

Picture NewRgbaPng(int width, int height) { return NewPng(width, height, 255, clWhite); }

Picture NewTransparentPng(int width, int height) { return NewPng(width, height, 0, clBlack); }

void AddAlpha(Picture& picture, std::uint8_t alpha) {
  if (picture.isEmpty() || picture.hasAlpha()) return;
  QImage withAlpha = picture.image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < withAlpha.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
    // Replaces the top byte and keeps the colour: 0xFF102030 with alpha 128 becomes 0x80102030.
    for (int x = 0; x < withAlpha.width(); ++x) line[x] = (line[x] & 0x00FFFFFFu) | (QRgb(alpha) << 24);
  }
  picture.image = withAlpha;
}

int ShownAlpha(const Picture& picture, QRgb pixel) {
  if (picture.hasAlpha()) return qAlpha(pixel);
  // Both sides are resolved colours, and clNone is ruled out first because it means that no colour
  // is transparent.
  return picture.transparentColor != clNone && ColorOfPixel(pixel) == ResolveColor(picture.transparentColor) ? 0 : 255;
}

}  // namespace vlm
