#include "imaging/core/pictures/png_crop.h"

namespace vlm {
namespace {

// Copies the pixels (alpha included) of a width × height block from Source at
// (fromX, fromY) to Target at (toX, toY), clipped to both pictures.
void CopyBlock(const Picture& source, int fromX, int fromY, Picture& target, int toX, int toY, int width, int height) {
  for (int y = 0; y < height; ++y) {
    const int sy = fromY + y, ty = toY + y;
    if (sy < 0 || ty < 0 || sy >= source.height() || ty >= target.height()) continue;
    const QRgb* in = source.row(sy);
    QRgb* out = target.row(ty);
    for (int x = 0; x < width; ++x) {
      const int sx = fromX + x, tx = toX + x;
      if (sx < 0 || tx < 0 || sx >= source.width() || tx >= target.width()) continue;
      out[tx] = target.hasAlpha() ? in[sx] : in[sx] | 0xFF000000u;
    }
  }
}

}  // namespace

Picture CropPng(const Picture& source, int part, int width, int height, int top, int left) {
  Picture target = source.hasAlpha() ? NewPng(width, height, 0, clWhite) : NewBitmap(width, height);
  if (target.isEmpty()) return target;
  const int startColumn = left == 0 ? part * (width + 1) : left;
  CopyBlock(source, startColumn, top, target, 0, 0, width, height);
  return target;
}

void CopyPngRect(const Picture& source, Picture& target, PictureRect rect) {
  CopyBlock(source, rect.left, rect.top, target, 0, 0, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
}

}  // namespace vlm
