// Small pictures and fixture paths for the imaging tests.
#pragma once
#include <cstdlib>
#include <string>

#include "imaging/core/pictures/picture.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

inline Picture Filled(int width, int height, QRgb colour, bool alpha = false) {
  Picture picture = alpha ? NewTransparentPng(width, height) : NewBitmap(width, height);
  picture.image.fill(colour);
  return picture;
}

// A picture whose pixel (x, y) is opaque with red x, green y and blue 0.
inline Picture Numbered(int width, int height, bool alpha = false) {
  Picture picture = Filled(width, height, qRgb(0, 0, 0), alpha);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x, y, 0));
  return picture;
}

// An opaque picture with colour in every pixel, red running along the rows.
inline Picture Colourful(int width, int height) {
  Picture picture = NewBitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, 60, 220 - y % 100));
  return picture;
}

// True when no pixel's channels differ by more than a JPEG's rounding.
inline bool IsGrey(const Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      if (std::abs(qRed(p) - qGreen(p)) > 3 || std::abs(qGreen(p) - qBlue(p)) > 3) return false;
    }
  return true;
}

inline std::string Fixture(const std::string& name) { return FixturePath(VLM_FIXTURES_DIR, name); }

}  // namespace vlm::testing
