/*
 * Combines two pictures pixel by pixel, either by replacing alpha or by weighing colours. Plain
 * overlaying builds a new picture, and the in-place form and tiling are built on it. The two
 * blending routines write into the base directly and share the same weighted average, where weight
 * 1 gives the upper picture and 0 the base.
 */
#include "imaging/core/pictures/png_composite.h"

#include <cmath>

namespace vlm {
namespace {

// Rounded weighted average; with a weight from 0 to 1 the result stays between the two values.
int Mix(double weight, int over, int base) { return static_cast<int>(std::lrint(weight * over + (1 - weight) * base)); }

QRgb MixPixel(double weight, QRgb over, QRgb base, int alpha) {
  return qRgba(Mix(weight, qRed(over), qRed(base)), Mix(weight, qGreen(over), qGreen(base)),
               Mix(weight, qBlue(over), qBlue(base)), alpha);
}

}  // namespace

Picture OverlayPng(const Picture& base, const Picture& over, QPoint pos) {
  Picture target = NewTransparentPng(base.width(), base.height());
  for (int y = 0; y < target.height(); ++y) {
    const QRgb* baseLine = base.row(y);
    QRgb* out = target.row(y);
    const int overY = y - pos.y();
    const bool overRow = overY >= 0 && overY < over.height();
    for (int x = 0; x < target.width(); ++x) {
      const int overX = x - pos.x();
      if (overRow && overX >= 0 && overX < over.width()) {
        const QRgb pixel = over.pixel(overX, overY);
        const int alpha = ShownAlpha(over, pixel);
        // Over's alpha replaces Base's and is not blended with it, so a transparent Over pixel
        // makes a hole that still carries Base's colour.
        out[x] = (alpha != 0 ? pixel & 0x00FFFFFFu : baseLine[x] & 0x00FFFFFFu) | (QRgb(alpha) << 24);
      } else {
        out[x] = (baseLine[x] & 0x00FFFFFFu) | (QRgb(ShownAlpha(base, baseLine[x])) << 24);
      }
    }
  }
  return target;
}

// The result is complete before it is assigned, so Base can be read throughout.
void OverlayPngInPlace(Picture& base, const Picture& over, QPoint pos) { base = OverlayPng(base, over, pos); }

void DrawPngOverPng(Picture& base, const Picture& over) {
  if (!base.hasAlpha() || !over.hasAlpha()) return;
  const int width = std::min(base.width(), over.width()), height = std::min(base.height(), over.height());
  for (int y = 0; y < height; ++y) {
    QRgb* out = base.row(y);
    const QRgb* in = over.row(y);
    for (int x = 0; x < width; ++x) {
      const int overAlpha = qAlpha(in[x]);
      const double a = overAlpha / 255.0;
      int alpha = qAlpha(out[x]);
      // A lower base alpha moves towards Over's by Over's own weight: 100 under 200 gives a weight
      // of about 0.784 and a result of 178. An equal or higher one stays.
      if (alpha < overAlpha) alpha = Mix(a, overAlpha, alpha);
      out[x] = MixPixel(a, in[x], out[x], alpha);
    }
  }
}

void BlendPngMasked(Picture& base, const Picture& over, const Picture& mask, const MaskedBlend& how) {
  AddAlpha(base);
  for (int r = 0; r < base.height(); ++r) {
    QRgb* out = base.row(r);
    // Rows below the mask's end read its first row, so a mask one row high serves the whole
    // picture.
    const int maskRow = r < mask.height() ? r : 0;
    const int overRow = r + how.rowOffset;
    for (int c = 0; c < base.width(); ++c) {
      const int overColumn = c + how.colOffset;
      const bool overHas = over.contains(overColumn, overRow);
      // x is Over's share. It stays 1 where the mask is 0 or has no pixel at this column. With
      // softMask, a mask byte of 51 gives 0.8; without it, only 255 lowers x, to 0, and greys
      // count like black.
      double x = 1;
      if (how.ignoreMask) {
        x = overHas ? 1 : 0;
      } else if (mask.contains(c, maskRow)) {
        const int m = qBlue(mask.pixel(c, maskRow));
        if (m != 0 && (how.softMask || m == 255)) x = 1 - m / 255.0;
      }
      if (!overHas) continue;
      const QRgb in = over.pixel(overColumn, overRow);
      int alpha = qAlpha(out[c]);
      QRgb colour = out[c];
      if (how.softMask) {
        // Over's alpha stands in for the mask weight only where the mask is partly open; fully
        // open or closed spots keep x.
        const double w = (!how.useOverAlpha || x == 1 || x <= 0) ? x : qAlpha(in) / 255.0;
        colour = MixPixel(w, in, out[c], alpha);
      } else if (alpha == 255) {
        colour = in;
      } else if (alpha == 0) {
        x = 0;
      }
      // Alpha is only ever raised, and only when Over has an alpha channel of its own.
      if (over.hasAlpha() && alpha < qAlpha(in)) alpha = Mix(x, qAlpha(in), alpha);
      out[c] = (colour & 0x00FFFFFFu) | (QRgb(alpha) << 24);
    }
  }
}

void TilePng(Picture& png, bool horizontal, int count) {
  if (count < 1 || png.isEmpty()) return;
  Picture tiled =
      NewRgbaPng(horizontal ? png.width() * count : png.width(), horizontal ? png.height() : png.height() * count);
  // Three copies of a picture 40 wide land at 0, 40 and 80 and fill the 120 exactly, so the white
  // start colour remains only under pixels with alpha 0. Each pass rebuilds the whole strip, so
  // the cost grows with the square of the count.
  for (int i = 0; i < count; ++i)
    OverlayPngInPlace(tiled, png, horizontal ? QPoint(i * png.width(), 0) : QPoint(0, i * png.height()));
  png = tiled;
}

}  // namespace vlm
