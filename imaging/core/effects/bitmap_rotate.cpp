/*
 * Makes turned or cut copies of a picture and leaves the source as it was. Each result starts from
 * Blank, which carries over the transparent colour and whether there is alpha. An empty source
 * gives an empty picture.
 */
#include "imaging/core/effects/bitmap_rotate.h"

#include <algorithm>

namespace vlm {
namespace {

// A new QImage has undefined pixels, so callers must write every one of them.
Picture Blank(const Picture& like, int width, int height) {
  Picture target;
  if (width < 1 || height < 1) return target;
  target.image = QImage(width, height, like.hasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  target.transparentColor = like.transparentColor;
  return target;
}

}  // namespace

Picture RotateBitmap90(const Picture& source) {
  Picture target = Blank(source, source.height(), source.width());
  // In a source 3 wide and 2 high, the bottom left pixel (0,1) lands at (0,0) and the top left one
  // at (1,0).
  for (int i = 0; i < source.width(); ++i)
    for (int j = 0; j < source.height(); ++j) target.setPixel(j, i, source.pixel(i, source.height() - 1 - j));
  return target;
}

Picture RotateBitmap180(const Picture& source) {
  Picture target = Blank(source, source.width(), source.height());
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      target.setPixel(source.width() - 1 - x, source.height() - 1 - y, source.pixel(x, y));
  return target;
}

Picture RotateBitmap270(const Picture& source) {
  Picture target = Blank(source, source.height(), source.width());
  // With the same source, the top right pixel (2,0) lands at (0,0).
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) target.setPixel(y, source.width() - 1 - x, source.pixel(x, y));
  return target;
}

Picture CopyBitmapRegion(const Picture& source, PictureRect rect) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  // Right and bottom name the last pixel taken, hence the 1 added to the size: columns 6 to 20 of
  // a source 10 wide become 6 to 9, four pixels.
  rect.right = std::min(rect.right, source.width() - 1);
  rect.bottom = std::min(rect.bottom, source.height() - 1);
  Picture target = Blank(source, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
  // A rectangle beside the source gives an empty target while its rows may still be valid, so the
  // loop must check for that.
  for (int y = rect.top; y <= rect.bottom && !target.isEmpty(); ++y)
    std::copy_n(source.row(y) + rect.left, target.width(), target.row(y - rect.top));
  return target;
}

}  // namespace vlm
