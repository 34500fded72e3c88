// Small pictures and fixture paths for the imaging tests.
#pragma once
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

inline std::string Fixture(const std::string& name) { return FixturePath(VLM_FIXTURES_DIR, name); }

}  // namespace vlm::testing
