/*
 * Paints decorations into a picture. The banded and the fading frame mix a colour into the
 * existing pixels through one shared blend that keeps their alpha. The drop shadow instead builds
 * a larger canvas, computes the shadow there first, copies the picture over it and then replaces
 * the caller's picture. Colours are resolved once, before the pixel loops.
 */
#include "imaging/core/effects/frames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vlm {
namespace {

// Alpha 1 gives the colour and 0 the pixel: colour 200 over pixel 100 at 0.25 is 50 + 75 = 125.
int Blend(int colour, int pixel, double alpha) {
  return ClampByte(static_cast<int>(std::lrint(colour * alpha + (1 - alpha) * pixel)));
}

QRgb PaintPixel(QRgb pixel, TColor colour, double alpha) {
  return qRgba(Blend(RedOf(colour), qRed(pixel), alpha), Blend(GreenOf(colour), qGreen(pixel), alpha),
               Blend(BlueOf(colour), qBlue(pixel), alpha), qAlpha(pixel));
}

// Paints columns from..to (both included, clipped) of one row.
void PaintColumns(Picture& bitmap, int y, int from, int to, TColor colour, double alpha) {
  // A range whose end lies before its start paints nothing, so bands of width 0 need no special
  // case.
  QRgb* line = bitmap.row(y);
  for (int x = std::max(from, 0); x <= std::min(to, bitmap.width() - 1); ++x)
    line[x] = PaintPixel(line[x], colour, alpha);
}

}  // namespace

void DrawBandFrame(Picture& bitmap, const BandFrame& frame) {
  const int w = bitmap.width(), h = bitmap.height();
  const int n = frame.width1, m = frame.width2, e = frame.width3;
  const double alpha = frame.opacity / 100.0;
  const TColor c1 = ResolveColor(frame.color1), c2 = ResolveColor(frame.color2), c3 = ResolveColor(frame.color3);
  for (int y = 0; y < h; ++y) {
    const auto paint = [&](int from, int to, TColor colour) { PaintColumns(bitmap, y, from, to, colour, alpha); };
    // Rows are tested from the outer band inwards and the first match wins. With widths 2 and 3
    // and height 20, rows 0–1 and 18–19 are outer, 2–4 and 15–17 middle.
    if (y < n || y >= h - n) {
      paint(0, w - 1, c1);
    } else if (y < n + m || y >= h - n - m) {
      paint(0, n, c1);
      paint(n, w - n - 1, c2);
      paint(w - n, w - 1, c1);
    } else if (y < n + m + e || y >= h - n - m - e) {
      paint(0, n, c1);
      paint(n, n + m, c2);
      paint(n + m, w - n - m - 1, c3);
      paint(w - n - m, w - n, c2);
      paint(w - n, w - 1, c1);
    } else {
      paint(0, n - 1, c1);
      paint(n, n + m - 1, c2);
      paint(n + m, n + m + e - 1, c3);
      paint(w - n, w - 1, c1);
      paint(w - n - m, w - n - 1, c2);
      paint(w - n - m - e, w - n - m - 1, c3);
    }
  }
}

void DrawFadedFrame(Picture& bitmap, int width, TColor color) {
  // Also keeps the division by the width below from dividing by zero.
  if (width <= 0) return;
  const int w = bitmap.width(), h = bitmap.height(), a = width;
  const TColor colour = ResolveColor(color);
  // Distance to the nearest edge inside a top or bottom band of depth `band`.
  const auto bandDistance = [&](int x, int band) {
    // In the corners the smaller of the two distances counts, so the fades meet along a diagonal.
    // For width 10, the pixel at column 3, row 6 has distance 3 and takes 0.7 of the colour.
    if (x <= a) return std::min(band, x);
    if (x >= w - a) return std::min(band, w - x);
    return band;
  };
  for (int y = 0; y < h; ++y) {
    QRgb* line = bitmap.row(y);
    for (int x = 0; x < w; ++x) {
      int distance;
      if (y <= a)
        distance = bandDistance(x, y);
      else if (y >= h - a)
        distance = bandDistance(x, h - y);
      else if (x <= a)
        distance = x;
      else if (x >= w - a)
        distance = w - x;
      else
        continue;
      line[x] = PaintPixel(line[x], colour, 1 - static_cast<double>(distance) / a);
    }
  }
}

void DrawDropShadow(Picture& bitmap, int size, int opacity, int offset, TColor backColor) {
  if (bitmap.isEmpty()) return;
  const int w = bitmap.width(), h = bitmap.height(), s = std::max(size, 0);
  // The canvas must hold both the shadow, which ends Size past the picture's dimensions, and the
  // picture moved by Offset. Size 5 with offset 3 grows it by 5; size 3 with offset 5 grows it by
  // 8.
  const int grow = s < offset ? s + offset : s;
  const TColor back = ResolveColor(backColor);
  Picture canvas = NewBitmap(w + grow, h + grow);
  canvas.image.fill(PixelOfColor(back));
  // Without a positive size the loop is skipped, which also avoids dividing by s × s.
  for (int y = 0; y < std::min(h + s, canvas.height()) && s > 0; ++y) {
    // Rises from 0 over the first s rows, stays at s, then falls again past row h; v does the same
    // for columns.
    const int u = y < s ? y : y > h ? (h + s) - y : s;
    QRgb* line = canvas.row(y);
    for (int x = 0; x < std::min(w + s, canvas.width()); ++x) {
      const int v = x < s ? x : x > w ? (w + s) - x : s;
      if (u * v <= 0) continue;
      // The product of both ramps is the darkness, 0 to 255. With s = 4, u = 1 and v = 4 it is 64,
      // giving grey 191 at opacity 100 and 223 at opacity 50.
      const long long k = std::lrint(static_cast<double>(u) * v / (static_cast<double>(s) * s) * 255);
      const int grey = opacity <= 0 ? static_cast<int>(255 - k)
                                    : static_cast<int>(std::lrint(k * (100 - opacity) / 100.0) - k + 255);
      // Taking the darker value per channel means the shadow never lightens the background.
      line[x] = qRgb(std::min(grey, static_cast<int>(RedOf(back))), std::min(grey, static_cast<int>(GreenOf(back))),
                     std::min(grey, static_cast<int>(BlueOf(back))));
    }
  }
  QPainter painter(&canvas.image);
  // Source mode replaces the shadow pixels under the picture instead of mixing with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(offset, offset, bitmap.image.convertToFormat(QImage::Format_RGB32));
  painter.end();
  bitmap = canvas;
}

}  // namespace vlm
