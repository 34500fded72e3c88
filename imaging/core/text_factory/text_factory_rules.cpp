/*
 * Works out frames, shadow offsets and crop rectangles in functions that keep no state between
 * calls. The two resize functions build a new frame from the old one and the dragged one, and
 * ClampCropRect turns a frame into whole pixels of a picture. SoftenDiagonally is the one that
 * changes its argument.
 */
#include "imaging/core/text_factory/text_factory_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/text/numbers/fit_size.h"

namespace vlm {

FrameRect ResizeKeepingAspect(const FrameRect& old, const FrameRect& proposed) {
  // The fit works in whole pixels, so right and bottom end up a whole number of pixels from left
  // and top.
  int width = 0, height = 0;
  CalcFitSize(static_cast<int>(std::lround(old.width())), static_cast<int>(std::lround(old.height())),
              static_cast<int>(std::lround(proposed.width())), static_cast<int>(std::lround(proposed.height())), width,
              height, kFitInside, false);
  return {proposed.left, proposed.top, proposed.left + width, proposed.top + height};
}

FrameRect ResizeAboutCentre(const FrameRect& old, const FrameRect& proposed, FrameEdges dragged) {
  const double centreX = (old.left + old.right) / 2, centreY = (old.top + old.bottom) / 2;
  double halfWidth = old.width() / 2, halfHeight = old.height() / 2;
  // A frame from 0 to 100 with its right edge dragged to 80 gets half width 30 and spans 20 to 80.
  // The absolute value keeps the width positive when an edge is dragged past the centre.
  if (dragged.left)
    halfWidth = std::abs(centreX - proposed.left);
  else if (dragged.right)
    halfWidth = std::abs(proposed.right - centreX);
  if (dragged.top)
    halfHeight = std::abs(centreY - proposed.top);
  else if (dragged.bottom)
    halfHeight = std::abs(proposed.bottom - centreY);
  halfWidth = std::max(halfWidth, 2.0);
  halfHeight = std::max(halfHeight, 2.0);
  return {centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight};
}

std::vector<int> TextShadowOffsets(int shadowWidth) {
  std::vector<int> offsets;
  for (int k = 1; k <= shadowWidth; ++k) offsets.push_back(k + 5);
  return offsets;
}

void SoftenDiagonally(Picture& picture) {
  const int width = picture.width(), height = picture.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0}, count = 0;
      // The upper neighbours are already softened when read and the lower ones are not, so the
      // scan order is part of the result.
      for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        if (!picture.contains(x + dx, y + dy)) continue;
        const QRgb p = picture.pixel(x + dx, y + dy);
        sum[0] += qAlpha(p);
        sum[1] += qRed(p);
        sum[2] += qGreen(p);
        sum[3] += qBlue(p);
        ++count;
      }
      // In a picture one pixel wide or high no diagonal neighbour exists, and the pixel stays as
      // it is.
      if (count > 0) picture.setPixel(x, y, qRgba(sum[1] / count, sum[2] / count, sum[3] / count, sum[0] / count));
    }
  }
}

PictureRect ClampCropRect(const FrameRect& frame, int pictureWidth, int pictureHeight) {
  PictureRect rect{static_cast<int>(std::lround(frame.left)), static_cast<int>(std::lround(frame.top)),
                   static_cast<int>(std::lround(frame.right)), static_cast<int>(std::lround(frame.bottom))};
  // std::clamp requires that the picture's width and height are not negative.
  rect.left = std::clamp(rect.left, 0, pictureWidth);
  rect.top = std::clamp(rect.top, 0, pictureHeight);
  if (rect.right < 0) rect.right = 1;
  if (rect.bottom < 0) rect.bottom = 1;
  rect.right = std::min(rect.right, pictureWidth);
  rect.bottom = std::min(rect.bottom, pictureHeight);
  // A frame beyond the picture still cuts one pixel, never an empty picture.
  if (rect.right <= rect.left) {
    // In a 100-column picture a frame from 150 to 180 clamps to 100 and 100, then becomes 99 to
    // 100, the last column. The right edge is exclusive here, unlike in CopyPngRect.
    rect.left = std::max(0, std::min(rect.left, pictureWidth - 1));
    rect.right = rect.left + 1;
  }
  if (rect.bottom <= rect.top) {
    rect.top = std::max(0, std::min(rect.top, pictureHeight - 1));
    rect.bottom = rect.top + 1;
  }
  return rect;
}

}  // namespace vlm
