// The one picture type of the image routines: a QImage that is either
// ARGB32 (not premultiplied: the picture has an alpha channel) or RGB32
// (opaque), and the colour that counts as transparent where there is no alpha
// channel. "Bitmaps" and "PNG pictures" of the routines are both this type.
#pragma once
#include <QImage>
#include <cstdint>

#include "foundation/core/colours/colours.h"
#include "foundation/core/colours/qt_color.h"

namespace vlm {

struct Picture {
  QImage image;
  // For pictures without alpha: pixels of this colour count as transparent.
  TColor transparentColor = clNone;

  Picture() = default;
  // Takes any QImage and keeps it as ARGB32 when it has an alpha channel, else RGB32.
  explicit Picture(const QImage& source);

  int width() const { return image.width(); }
  int height() const { return image.height(); }
  bool isEmpty() const { return image.isNull() || image.width() < 1 || image.height() < 1; }
  bool hasAlpha() const { return image.format() == QImage::Format_ARGB32; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

  QRgb* row(int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
  const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
  QRgb pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, QRgb value) { row(y)[x] = value; }
};

// A rectangle by its edges; each routine says whether right and bottom are
// inside it.
struct PictureRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A new opaque picture without alpha, all white (a fresh 24-bit bitmap).
Picture NewBitmap(int width, int height);
// A new picture with alpha: filled with `fill` (white for clNone) at the
// alpha value given.
Picture NewPng(int width, int height, std::uint8_t alpha, TColor fill);
// A new white picture with an opaque alpha channel.
Picture NewRgbaPng(int width, int height);
// A new black, fully transparent picture with alpha.
Picture NewTransparentPng(int width, int height);

// Gives a picture without alpha an alpha channel of the value; a picture that
// has one is left as it is.
void AddAlpha(Picture& picture, std::uint8_t alpha = 255);

// Pixel values ($AARRGGBB) to and from the program's colours ($00BBGGRR);
// clNone counts as white, the ground of a new picture.
inline TColor ColorOfPixel(QRgb pixel) { return FromQColor(QColor::fromRgb(pixel)); }
inline QRgb PixelOfColor(TColor color, int alpha = 255) {
  QColor qt = ToQColor(color == clNone ? clWhite : color);
  qt.setAlpha(alpha);
  return qt.rgba();
}
// The alpha a pixel shows: its alpha channel, or for a picture without one 0
// where it has the picture's transparent colour and 255 elsewhere.
int ShownAlpha(const Picture& picture, QRgb pixel);

}  // namespace vlm
