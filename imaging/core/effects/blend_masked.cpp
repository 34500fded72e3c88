/*
 * Lays an overlay on a copy of the base, weighted by the mask's blue channel: 0 shows the overlay,
 * 255 keeps the base. Size and alpha stay the base's.
 */
#include "imaging/core/effects/blend_masked.h"

#include <cmath>

namespace vlm {

Picture BlendBitmapMasked(const Picture& base, const Picture& overlay, const Picture& mask, int colOffset,
                          int rowOffset, bool softMask) {
  Picture target = base;
  // Copies of a QImage share their pixels, so the target needs its own before rows are written.
  target.image.detach();
  for (int r = 0; r < target.height(); ++r) {
    QRgb* out = target.row(r);
    // Rows below the mask use its first row, so a mask one row high serves the whole picture.
    const int maskRow = r < mask.height() ? r : 0;
    for (int c = 0; c < target.width(); ++c) {
      if (!overlay.contains(c + colOffset, r + rowOffset)) continue;
      double w = 1;
      if (mask.contains(c, maskRow)) {
        const int m = qBlue(mask.pixel(c, maskRow));
        // A soft mask value of 51 gives weight 0.8, so base 100 and overlay 200 mix to 180;
        // without softMask the overlay's 200 is taken.
        if (m != 0 && (softMask || m == 255)) w = 1 - m / 255.0;
      }
      const QRgb over = overlay.pixel(c + colOffset, r + rowOffset);
      const auto mix = [&](int b, int o) { return static_cast<int>(std::lrint((1 - w) * b + w * o)); };
      out[c] = qRgba(mix(qRed(out[c]), qRed(over)), mix(qGreen(out[c]), qGreen(over)), mix(qBlue(out[c]), qBlue(over)),
                     qAlpha(out[c]));
    }
  }
  return target;
}

}  // namespace vlm
