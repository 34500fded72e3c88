/*
 * Rewrites the colour and alpha of pictures in place, one pixel at a time, and also samples and
 * trims them. The mask, opacity and fade routines give a picture an alpha channel if it lacks one,
 * whereas key colour and trimming return at once without it. Scaled values are clamped to a byte
 * before they are packed into a pixel.
 */
#include "imaging/core/pictures/png_alpha.h"

#include <cmath>

#include "foundation/core/text/numbers/numbers.h"

namespace vlm {
namespace {

QRgb WithAlpha(QRgb pixel, int alpha) { return (pixel & 0x00FFFFFFu) | (QRgb(alpha) << 24); }

// Maps 0 to c and 255 to 255. With c = 100, d = 51 gives 51 * 155 / 255 = 31, plus 100 is 131. A
// negative d lands below c, hence the clamp.
int TintChannel(int d, int c) { return ClampByte(d * (255 - c) / 255 + c); }

}  // namespace

void TintPngRows(Picture& png, TColor color, int firstRow, int lastRow, TColor color2) {
  if (png.isEmpty()) return;
  const TColor tint = ResolveColor(color);
  // Only the red byte of color2 counts, and it is taken off the pixel's red value before tinting.
  const int subtract = png.hasAlpha() ? 0 : RedOf(ResolveColor(color2));
  if (lastRow == -1 || lastRow >= png.height()) lastRow = png.height() - 1;
  for (int y = std::max(firstRow, 0); y <= lastRow; ++y) {
    QRgb* line = png.row(y);
    for (int x = 0; x < png.width(); ++x) {
      if (png.hasAlpha() && qAlpha(line[x]) == 0) continue;
      const int d = qRed(line[x]) - subtract;
      line[x] = qRgba(TintChannel(d, RedOf(tint)), TintChannel(d, GreenOf(tint)), TintChannel(d, BlueOf(tint)),
                      qAlpha(line[x]));
    }
  }
}

void KeyColorToAlpha(Picture& png, TColor newColor) {
  if (png.isEmpty() || !png.hasAlpha()) return;
  // Read before the loop, which overwrites this pixel too.
  const QRgb key = png.pixel(0, png.height() - 1);
  const QRgb colour = PixelOfColor(newColor);
  for (int y = 0; y < png.height(); ++y) {
    QRgb* line = png.row(y);
    for (int x = 0; x < png.width(); ++x) {
      const QRgb p = line[x];
      // Green may match the key or be exactly 4; red and blue must match in either case.
      const bool isKey = qRed(p) == qRed(key) && qBlue(p) == qBlue(key) && (qGreen(p) == qGreen(key) || qGreen(p) == 4);
      // Every pixel takes the new colour, key pixels included. Red serves as the brightness: 0
      // gives alpha 255, 200 gives 55.
      line[x] = WithAlpha(colour, isKey ? 0 : 255 - qRed(p));
    }
  }
}

// Only the area common to both pictures is rewritten; the rest keeps its pixels. A mask byte of 51
// gives keep = 0.8, so a channel of 200 becomes 160 and alpha becomes 204.
void MaskToPngAlpha(Picture& png, const Picture& mask, TColor color) {
  AddAlpha(png);
  const TColor rgb = ResolveColor(color);
  const int width = std::min(png.width(), mask.width()), height = std::min(png.height(), mask.height());
  for (int y = 0; y < height; ++y) {
    QRgb* line = png.row(y);
    const QRgb* maskLine = mask.row(y);
    for (int x = 0; x < width; ++x) {
      const int d = qBlue(maskLine[x]);
      const double keep = 1 - d / 255.0;
      const auto shade = [&](int channel) { return static_cast<int>(std::lrint(channel * keep)); };
      line[x] = qRgba(shade(RedOf(rgb)), shade(GreenOf(rgb)), shade(BlueOf(rgb)), 255 - d);
    }
  }
}

// Scales the present alpha, so repeated calls add up: 50 percent twice takes 200 to 100 and then
// to 50. Results above 255 are clamped.
void SetPngOpacity(Picture& png, int percent) {
  AddAlpha(png);
  for (int y = 0; y < png.height(); ++y) {
    QRgb* line = png.row(y);
    for (int x = 0; x < png.width(); ++x)
      if (const int alpha = qAlpha(line[x]); alpha != 0)
        line[x] = WithAlpha(line[x], ClampByte(static_cast<int>(std::lrint(alpha * percent / 100.0))));
  }
}

void FadePngAlpha(Picture& png, int percent) {
  AddAlpha(png);
  const int height = png.height();
  for (int y = 0; y < height; ++y) {
    const double rest = 1 - static_cast<double>(y) / height;
    // The fade is quadratic: at 100 percent, row 2 of 4 has rest 0.5 and factor 0.25, so alpha 200
    // becomes 50. Row 0 gets the full percentage, and a negative percentage counts as 0.
    const double factor = std::max(0.0, rest * rest * percent / 100.0);
    QRgb* line = png.row(y);
    for (int x = 0; x < png.width(); ++x)
      line[x] = WithAlpha(line[x], ClampByte(static_cast<int>(std::lrint(qAlpha(line[x]) * factor))));
  }
}

ThirdsColors GetPngThirdsColors(const Picture& png) {
  ThirdsColors colours;
  if (png.isEmpty()) return colours;
  const int third = static_cast<int>(RoundHalfEvenToInt(png.height() / 3.0));
  const int column = std::min(png.width() - 1, static_cast<int>(RoundHalfEvenToInt(png.width() / 2.0)));
  TColor* targets[] = {&colours.top, &colours.middle, &colours.bottom};
  for (int i = 0; i < 3; ++i) {
    // Samples half a third down in each third: a height of 90 gives rows 15, 45 and 75. In very
    // low pictures the rounded rows can pass the end, so they are clamped.
    const int row = std::clamp(static_cast<int>(RoundHalfEvenToInt(third / 2.0)) + i * third, 0, png.height() - 1);
    *targets[i] = ColorOfPixel(png.pixel(column, row));
  }
  return colours;
}

void TrimPng(Picture& png, bool keepWhite) {
  if (png.isEmpty() || !png.hasAlpha()) return;
  // The last row is never examined. If row 4 of 10 is the first to show, 5 rows remain; if the
  // second-last row shows, the picture stays whole, last row included.
  for (int y = png.height() - 2; y >= 0; --y) {
    const QRgb* line = png.row(y);
    bool shows = false;
    for (int x = 0; x < png.width() && !shows; ++x)
      shows = qAlpha(line[x]) >= 6 && (keepWhite || (line[x] & 0x00FFFFFFu) != 0x00FFFFFFu);
    if (!shows) continue;
    if (y != png.height() - 2) png.image = png.image.copy(0, 0, png.width(), y + 1);
    return;
  }
}

}  // namespace vlm
