/*
 * Rearranges a picture's own content into tiles, blocks, mirror images or scattered pixels,
 * writing straight into it. The texture tile is resampled before painting starts, so it shows the
 * untouched picture. The other effects read pixels while the picture changes, so their loop order
 * matters.
 */
#include "imaging/core/effects/pattern_effects.h"

#include <QPainter>
#include <algorithm>

namespace vlm {

void Texturize(Picture& bitmap, int size) {
  // A 300 × 200 picture with size 120 gets tiles of 100. A side of one pixel gives 0, which must
  // return because the loops below would never advance.
  const int tileSize = std::min({bitmap.width() / 2, bitmap.height() / 2, size});
  if (tileSize < 1) return;
  const QImage tile = bitmap.image.scaled(tileSize, tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&bitmap.image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int y = 0; y < bitmap.height(); y += tileSize)
    for (int x = 0; x < bitmap.width(); x += tileSize) painter.drawImage(x, y, tile);
}

void Mosaic(Picture& bitmap, int size) {
  if (size <= 1) return;
  for (int top = 0; top < bitmap.height(); top += size)
    for (int left = 0; left < bitmap.width(); left += size) {
      // Read before the fill overwrites it. Blocks at the right and bottom edges are cut short.
      const QRgb colour = bitmap.pixel(left, top);
      for (int y = top; y < std::min(top + size, bitmap.height()); ++y)
        std::fill(bitmap.row(y) + left, bitmap.row(y) + std::min(left + size, bitmap.width()), colour);
    }
}

void MirrorLeftToRight(Picture& bitmap) {
  const int width = bitmap.width();
  for (int y = 0; y < bitmap.height(); ++y) {
    QRgb* line = bitmap.row(y);
    // For even widths the last step copies back a value just mirrored, changing nothing; the
    // second condition covers width 0.
    for (int x = 0; x <= width / 2 && x < width; ++x) line[width - 1 - x] = line[x];
  }
}

void MirrorTopToBottom(Picture& bitmap) {
  const int height = bitmap.height();
  for (int y = 0; y <= height / 2 && y < height; ++y)
    std::copy_n(bitmap.row(y), bitmap.width(), bitmap.row(height - 1 - y));
}

void Spray(Picture& bitmap, int amount, EffectRandom& random) {
  for (int i = 0; i < bitmap.width(); ++i)
    for (int j = 0; j < bitmap.height(); ++j) {
      // The reach a is drawn first, then each offset from −(a − 1) to a; a = 0 keeps the pixel.
      // The order of draws must stay for a seed to repeat its result.
      const int a = RandomBelow(random, amount);
      const int b = RandomBelow(random, 2 * a);
      const int c = RandomBelow(random, 2 * a);
      const int x = i + a - b, y = j + a - c;
      if (bitmap.contains(x, y)) bitmap.setPixel(i, j, bitmap.pixel(x, y));
    }
}

}  // namespace vlm
