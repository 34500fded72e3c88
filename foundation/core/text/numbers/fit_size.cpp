/*
 * Scales a picture's size to a box by the ratios picture/box of the two sides. One side is pinned
 * to the box and the other divided by the pinned side's ratio; 0 in an output means not set yet.
 * The cover step then works on that fitted size, so it has to come last.
 */
#include "foundation/core/text/numbers/fit_size.h"

#include <climits>

#include "foundation/core/text/numbers/numbers.h"

namespace vlm {
namespace {

int RoundToInt(double value) {
  const double r = RoundHalfEven(value);
  // Clamped before the cast, because converting a double outside the int range is undefined.
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace

void CalcFitSize(int width, int height, int boxWidth, int boxHeight, int& newWidth, int& newHeight, int mode,
                 bool cover) {
  newWidth = newHeight = 0;
  if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0) return;
  const double rw = static_cast<double>(width) / boxWidth;
  const double rh = static_cast<double>(height) / boxHeight;

  if (mode == kFitBoxWidth) {
    newWidth = boxWidth;
    newHeight = RoundToInt(height / rw);
  } else if (mode == kFitBoxHeight) {
    newHeight = boxHeight;
    newWidth = RoundToInt(width / rh);
  } else if (mode == kFitInside || mode == kFitInsideOrCover) {
    // The larger ratio marks the tighter side: 400 × 200 in 100 × 100 gives 4 and 2, so the width
    // is pinned and line by line the height follows as 200 / 4 = 50.
    if (rw > rh)
      newWidth = boxWidth;
    else
      newHeight = boxHeight;
  }
  if (newHeight == 0) newHeight = RoundToInt(height / rw);
  if (newWidth == 0) newWidth = RoundToInt(width / rh);

  // At most one side is short here, as the other was pinned: 100 × 50 in 100 × 100 grows by 2 to
  // 200 × 100.
  if (mode == kFitInsideOrCover && cover) {
    // A side that rounded to 0 cannot be scaled; the picture's own
    // proportions give the same cover size without dividing by zero.
    if (newWidth < boxWidth) {
      const double factor = newWidth > 0 ? static_cast<double>(boxWidth) / newWidth : 1.0 / rw;
      newHeight = RoundToInt((newWidth > 0 ? newHeight : height) * factor);
      newWidth = boxWidth;
    } else if (newHeight < boxHeight) {
      const double factor = newHeight > 0 ? static_cast<double>(boxHeight) / newHeight : 1.0 / rh;
      newWidth = RoundToInt((newHeight > 0 ? newWidth : width) * factor);
      newHeight = boxHeight;
    }
  }
}

}  // namespace vlm
