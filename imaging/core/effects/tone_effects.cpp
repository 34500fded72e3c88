/*
 * Recolours pixels one at a time by passing small functions to two shared loops. MapPixels hands
 * over all three channels and restores the alpha; MapChannels builds on it for effects that treat
 * every channel alike, and limits their results.
 */
#include "imaging/core/effects/tone_effects.h"

#include <cmath>

namespace vlm {
namespace {

// Replaces every pixel by f(red, green, blue) → QRgb, keeping its alpha.
template <class F>
void MapPixels(Picture& bitmap, F f) {
  for (int y = 0; y < bitmap.height(); ++y) {
    QRgb* line = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      const QRgb p = line[x];
      // qRgb always sets full alpha, so without the masks transparent pixels would turn opaque.
      line[x] = (f(qRed(p), qGreen(p), qBlue(p)) & 0x00FFFFFFu) | (p & 0xFF000000u);
    }
  }
}

template <class F>
void MapChannels(Picture& bitmap, F f) {
  MapPixels(bitmap, [&](int r, int g, int b) { return qRgb(ClampByte(f(r)), ClampByte(f(g)), ClampByte(f(b))); });
}

}  // namespace

void AdjustContrast(Picture& bitmap, int amount) {
  // With amount 50, channel 200 becomes 200 + 3650 / 255 = 214 and channel 60 becomes 60 − 13 =
  // 47.
  MapChannels(bitmap, [&](int c) { return c >= 128 ? c + amount * (c - 127) / 255 : c - amount * (127 - c) / 255; });
}

void AdjustLightness(Picture& bitmap, int amount) {
  MapChannels(bitmap, [&](int c) { return c + amount * (255 - c) / 255; });
}

void AdjustSaturation(Picture& bitmap, int amount) {
  MapPixels(bitmap, [&](int r, int g, int b) {
    const int grey = (r + g + b) / 3;
    // Amount 255 leaves the colour as it is, 0 gives plain grey and larger amounts strengthen it.
    const auto move = [&](int c) { return ClampByte(grey + amount * (c - grey) / 255); };
    return qRgb(move(r), move(g), move(b));
  });
}

// The division truncates before multiplying, so the result moves in steps of 125: slider 0 gives
// 12500, 30 gives 375, 100 gives 0.
int SaturationForSlider(int slider) { return 100 / (slider + 1) * 125; }

void Greyscale(Picture& bitmap) {
  MapPixels(bitmap, [](int r, int g, int b) {
    const int grey = ClampByte(static_cast<int>(std::lrint(0.3 * r + 0.59 * g + 0.11 * b)));
    return qRgb(grey, grey, grey);
  });
}

void InvertBitmap(Picture& bitmap) {
  MapChannels(bitmap, [](int c) { return 255 - c; });
}

void AddMonoNoise(Picture& bitmap, int amount, EffectRandom& random) {
  MapPixels(bitmap, [&](int r, int g, int b) {
    // Amount 10 gives −5 to 4.
    const int n = RandomBelow(random, amount) - amount / 2;
    return qRgb(ClampByte(r + n), ClampByte(g + n), ClampByte(b + n));
  });
}

}  // namespace vlm
