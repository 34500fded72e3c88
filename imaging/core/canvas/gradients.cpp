/*
 * Paints gradients as strips of solid colour, one fillRect each. A gradient of several colours is
 * cut into bands that DrawGradient paints one by one, with one line per pixel step.
 * FillGradientRect works on its own, with 256 colour steps whatever the size. DrawGradient takes
 * any direction other than 0 as downwards, while FillGradientSteps draws nothing for directions
 * other than 0 and 1.
 */
#include "imaging/core/canvas/gradients.h"

#include <cmath>

namespace vlm {
namespace {

QRect ToQRect(PictureRect rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

long long MulDiv(long long number, long long numerator, long long denominator) {
  // The result is rounded to the nearest whole number, where integer division would cut it off.
  return static_cast<long long>(std::lrint(static_cast<double>(number) * numerator / denominator));
}

}  // namespace

void DrawGradient(QPainter& canvas, PictureRect rect, TColor color1, TColor color2, int direction, bool reverse) {
  const int n = direction == kGradientLeftToRight ? rect.right - rect.left : rect.bottom - rect.top;
  if (n <= 0) return;
  TColor from = ResolveColor(color1), to = ResolveColor(color2);
  if (reverse) std::swap(from, to);
  const auto step = [&](int c1, int c2, int k) { return static_cast<int>(std::lrint(c1 + (c2 - c1) / double(n) * k)); };
  // Line n lies on the right or bottom edge itself. Between two bands, the next band's first line
  // covers it in the same colour.
  for (int k = 0; k <= n; ++k) {
    const QColor colour(step(RedOf(from), RedOf(to), k), step(GreenOf(from), GreenOf(to), k),
                        step(BlueOf(from), BlueOf(to), k));
    if (direction == kGradientLeftToRight)
      canvas.fillRect(QRect(rect.left + k, rect.top, 1, rect.bottom - rect.top), colour);
    else
      canvas.fillRect(QRect(rect.left, rect.top + k, rect.right - rect.left, 1), colour);
  }
}

void FillGradientSteps(QPainter& canvas, PictureRect rect, const std::vector<TColor>& colors, int direction,
                       bool reverse) {
  // Two colours are the least that make a band; with one, the division by bands below would be by
  // zero.
  if (direction >= 2 || direction < 0 || colors.size() < 2) return;
  std::vector<TColor> ordered = colors;
  if (reverse) std::reverse(ordered.begin(), ordered.end());
  const int bands = static_cast<int>(ordered.size()) - 1;
  const int extent = direction == kGradientLeftToRight ? rect.right - rect.left : rect.bottom - rect.top;
  const int band = extent / bands;
  for (int i = 0; i < bands; ++i) {
    PictureRect part = rect;
    if (direction == kGradientLeftToRight) {
      part.left = rect.left + band * i;
      part.right = part.left + band;
    } else {
      part.top = rect.top + band * i;
      part.bottom = part.top + band;
    }
    // The list is already in its final order, so passing reverse on would turn each band round
    // again.
    DrawGradient(canvas, part, ordered[i], ordered[i + 1], direction, false);
  }
}

void FillGradientRect(QPainter& canvas, TColor color1, TColor color2, bool vertical, PictureRect rect) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return;
  const TColor c1 = ResolveColor(color1), c2 = ResolveColor(color2);
  const int size = vertical ? height : width;
  // Dividing by 255 makes band 0 exactly the first colour and band 255 exactly the second.
  const auto channel = [](int from, int to, int i) { return static_cast<int>(from + MulDiv(i, to - from, 255)); };
  for (int i = 0; i < 256; ++i) {
    // A band's end is worked out like the next band's start, so bands meet without gaps or
    // overlaps. At size 100, band 0 runs from 0 to 0 and is skipped, and band 1 covers pixel 0.
    const int start = static_cast<int>(MulDiv(i, size, 256)), end = static_cast<int>(MulDiv(i + 1, size, 256));
    if (end <= start) continue;
    const QColor colour(channel(RedOf(c1), RedOf(c2), i), channel(GreenOf(c1), GreenOf(c2), i),
                        channel(BlueOf(c1), BlueOf(c2), i));
    canvas.fillRect(vertical ? QRect(rect.left, rect.top + start, width, end - start)
                             : QRect(rect.left + start, rect.top, end - start, height),
                    colour);
  }
}

void FillRectColor(QPainter& canvas, PictureRect rect, TColor color) {
  canvas.fillRect(ToQRect(rect), QColor::fromRgb(PixelOfColor(color)));
}

}  // namespace vlm
