/*
 * Resamples by walking over the pixels of the new picture and looking up where each one comes
 * from, so the result has no holes. Resizing averages a square of samples, stretching blends four
 * neighbours, and rotating turns each target position back by the angle. All three fill a separate
 * target and assign it to the caller's picture last, because the old pixels are read until the
 * end.
 */
#include "imaging/core/pictures/png_geometry.h"

#include <algorithm>
#include <cmath>

namespace vlm {
namespace {

// QImage leaves the pixels of a new image unset, so the fill is needed: RotatePng skips positions
// outside the source, and this ground shows there.
Picture NewTarget(const Picture& source, int width, int height) {
  if (source.hasAlpha()) return NewTransparentPng(width, height);
  Picture target;
  target.image = QImage(width, height, QImage::Format_RGB32);
  target.image.fill(qRgb(0, 0, 0));
  return target;
}

int RoundByte(double value) { return ClampByte(static_cast<int>(std::lrint(value))); }

// Alpha and colour have separate weights. An opaque red sample and a transparent white one give
// red 255 / 1 = 255 but alpha 255 / 2, rounded to 128; a shared weight would halve the red too.
struct Sums {
  double r = 0, g = 0, b = 0, a = 0, colourWeight = 0, weight = 0;
  void Add(QRgb p, double w, bool countsColour) {
    weight += w;
    a += qAlpha(p) * w;
    if (!countsColour) return;
    colourWeight += w;
    r += qRed(p) * w;
    g += qGreen(p) * w;
    b += qBlue(p) * w;
  }
};

}  // namespace

void FlipPngVertical(Picture& png) { png.image = png.image.mirrored(false, true); }

bool ResizePng(Picture& png, int newWidth, int newHeight) {
  if (newWidth < 1 || newHeight < 1 || png.isEmpty()) return false;
  Picture target = NewTarget(png, newWidth, newHeight);
  // Dividing by width − 1 keeps source positions below the last column: from 10 to 5 columns, x =
  // 4 gives 4 × 9 / 5 = 7.2, so column 7. A source one pixel wide makes sx infinite and x / sx 0.
  const double sx = newWidth / (png.width() - 1.0), sy = newHeight / (png.height() - 1.0);
  // The height ratio sets the window for both axes. From 400 to 100 rows the radius is 4 / 2 + 1 =
  // 3, so offsets run from −2 to 3, which is 36 samples.
  const int radius = (png.height() / newHeight) / 2 + 1;
  for (int y = 0; y < newHeight; ++y) {
    QRgb* out = target.row(y);
    const int centreY = static_cast<int>(y / sy);
    for (int x = 0; x < newWidth; ++x) {
      const int centreX = static_cast<int>(x / sx);
      Sums sums;
      for (int dy = 1 - radius; dy <= radius; ++dy)
        for (int dx = 1 - radius; dx <= radius; ++dx) {
          if (!png.contains(centreX + dx, centreY + dy)) continue;
          const QRgb p = png.pixel(centreX + dx, centreY + dy);
          // Fully transparent white is empty ground: it must not pale the colours around it.
          sums.Add(p, 1.0, !(png.hasAlpha() && qAlpha(p) == 0 && (p & 0x00FFFFFFu) == 0x00FFFFFFu));
        }
      // Averaged over the samples inside the picture, so edges keep their colour.
      const double cw = sums.colourWeight > 0 ? sums.colourWeight : 1;
      out[x] = qRgba(RoundByte(sums.r / cw), RoundByte(sums.g / cw), RoundByte(sums.b / cw),
                     png.hasAlpha() ? RoundByte(sums.a / std::max(sums.weight, 1.0)) : 255);
    }
  }
  png = target;
  return true;
}

bool StretchPng(Picture& png, int newWidth, int newHeight) {
  if (newWidth < 1 || newHeight < 1 || png.isEmpty()) return false;
  Picture target = NewTarget(png, newWidth, newHeight);
  const double sx = newWidth / (png.width() - 1.0);
  // An unchanged height maps each row onto itself with fy = 0, so widening alone never blends
  // rows.
  const double sy = newHeight == png.height() ? 1.0 : newHeight / (png.height() - 1.0);
  for (int y = 0; y < newHeight; ++y) {
    QRgb* out = target.row(y);
    const double fyPos = y / sy;
    const int iy = static_cast<int>(fyPos);
    const double fy = fyPos - iy;
    for (int x = 0; x < newWidth; ++x) {
      const double fxPos = x / sx;
      const int ix = static_cast<int>(fxPos);
      const double fx = fxPos - ix;
      double r = 0, g = 0, b = 0, a = 0;
      const struct {
        int x, y;
        double w;
      } samples[] = {{ix, iy, (1 - fx) * (1 - fy)},
                     {ix + 1, iy, fx * (1 - fy)},
                     {ix, iy + 1, (1 - fx) * fy},
                     {ix + 1, iy + 1, fx * fy}};
      for (const auto& s : samples) {
        if (!png.contains(s.x, s.y)) continue;
        const QRgb p = png.pixel(s.x, s.y);
        r += qRed(p) * s.w;
        g += qGreen(p) * s.w;
        b += qBlue(p) * s.w;
        a += qAlpha(p) * s.w;
      }
      out[x] = qRgba(RoundByte(r), RoundByte(g), RoundByte(b), png.hasAlpha() ? RoundByte(a) : 255);
    }
  }
  png = target;
  return true;
}

void RotatePng(Picture& png, double angle) {
  if (png.isEmpty()) return;
  const double t = angle * M_PI / 180.0;
  const double c = std::abs(std::cos(t)), s = std::abs(std::sin(t));
  // The tiny subtraction stops rounding noise in cos and sin from adding a pixel: 100 × 40 turned
  // by 90 degrees must give 40 × 100, not 41 × 101.
  const int width = static_cast<int>(std::ceil(png.width() * c + png.height() * s - 1e-9));
  const int height = static_cast<int>(std::ceil(png.width() * s + png.height() * c - 1e-9));
  Picture target = NewTarget(png, std::max(width, 1), std::max(height, 1));
  const int cx = target.width() / 2, cy = target.height() / 2;
  const int ox = (target.width() - png.width()) / 2, oy = (target.height() - png.height()) / 2;
  const double cosT = std::cos(-t), sinT = std::sin(-t);
  const auto channel = [](QRgb p, int k) {
    return k == 0 ? qRed(p) : k == 1 ? qGreen(p) : k == 2 ? qBlue(p) : qAlpha(p);
  };
  for (int j = 0; j < target.height(); ++j) {
    QRgb* out = target.row(j);
    for (int i = 0; i < target.width(); ++i) {
      // Doubling and adding 1 makes pixel centres whole numbers: with cx = 5, columns 4 and 5 lie
      // at −1 and 1. Turning by −t finds the source of a target pixel, so a positive angle turns
      // the picture clockwise.
      const double a = 2.0 * (i - cx) + 1, b = 2.0 * (j - cy) + 1;
      const double x = (a * cosT - b * sinT - 1) / 2 + cx - ox;
      const double y = (a * sinT + b * cosT - 1) / 2 + cy - oy;
      const int rx = static_cast<int>(std::lrint(x)), ry = static_cast<int>(std::lrint(y));
      if (!png.contains(rx, ry)) continue;
      // rx is the nearest pixel, so dx lies between −0.5 and 0.5. A negative dx extrapolates: 255
      // beside 55 at −0.5 gives 355 before RoundByte.
      const double dx = x - rx, dy = y - ry;
      const QRgb here = png.pixel(rx, ry);
      const QRgb right = png.pixel(std::min(rx + 1, png.width() - 1), ry);
      const QRgb below = png.pixel(rx, std::min(ry + 1, png.height() - 1));
      int v[4];
      for (int k = 0; k < 4; ++k)
        v[k] = RoundByte(channel(here, k) + dx * (channel(right, k) - channel(here, k)) +
                         dy * (channel(below, k) - channel(here, k)));
      out[i] = qRgba(v[0], v[1], v[2], png.hasAlpha() ? v[3] : 255);
    }
  }
  png = target;
}

}  // namespace vlm
