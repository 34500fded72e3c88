/*
 * Softens a picture in place, without a second buffer, so pixels written early in a pass feed the
 * averages of later ones. The two split blurs share one loop and differ only in the pair of
 * functions that replace coordinates falling outside the picture. The Gaussian blur simply repeats
 * the first of them.
 */
#include "imaging/core/effects/blur_effects.h"

#include <algorithm>

namespace vlm {
namespace {

// The sums stay within 1020 and the division truncates: 10, 10, 10 and 13 give 43 / 4 = 10.
QRgb MeanOfFour(QRgb a, QRgb b, QRgb c, QRgb d, QRgb keepAlphaOf) {
  return qRgba((qRed(a) + qRed(b) + qRed(c) + qRed(d)) / 4, (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)) / 4,
               (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)) / 4, qAlpha(keepAlphaOf));
}

// The split blur with the rule for samples before and past the edges.
template <class Before, class After>
void SplitBlurWith(Picture& bitmap, int distance, Before before, After after) {
  if (distance == 0 || bitmap.isEmpty()) return;
  const int width = bitmap.width(), height = bitmap.height();
  // The edge rules can themselves leave the picture: at row 0 the mirrored rule gives size − 0,
  // one past the last row, and a large distance has the same effect. Clamping here keeps each read
  // valid.
  const auto inside = [](int v, int size) { return std::clamp(v, 0, size - 1); };
  for (int y = 0; y < height; ++y) {
    const int upper = inside(y - distance < 0 ? before(y, height) : y - distance, height);
    const int lower = inside(y + distance >= height ? after(y, height) : y + distance, height);
    QRgb* line = bitmap.row(y);
    for (int x = 0; x < width; ++x) {
      const int left = inside(x - distance < 0 ? before(x, width) : x - distance, width);
      const int right = inside(x + distance >= width ? after(x, width) : x + distance, width);
      line[x] = MeanOfFour(bitmap.pixel(left, upper), bitmap.pixel(left, lower), bitmap.pixel(right, upper),
                           bitmap.pixel(right, lower), line[x]);
    }
  }
}

}  // namespace

void SmoothBitmap(Picture& bitmap) {
  for (int y = 1; y < bitmap.height() - 1; ++y) {
    QRgb* line = bitmap.row(y);
    for (int x = 1; x < bitmap.width() - 1; ++x)
      line[x] = MeanOfFour(bitmap.pixel(x, y - 1), bitmap.pixel(x, y + 1), line[x - 1], line[x + 1], line[x]);
  }
}

void SplitBlur(Picture& bitmap, int distance) {
  SplitBlurWith(
      bitmap, distance, [](int v, int) { return v; }, [](int v, int size) { return size - v; });
}

void SplitBlurClamped(Picture& bitmap, int distance) {
  SplitBlurWith(
      bitmap, distance, [](int, int) { return 0; }, [](int, int size) { return size - 1; });
}

void GaussianBlur(Picture& bitmap, int passes) {
  // The loop includes its upper bound, so 0 passes still blur once.
  for (int i = 0; i <= passes; ++i) SplitBlur(bitmap, 3);
}

}  // namespace vlm
