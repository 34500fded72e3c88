// Reducing a picture to a palette of at most 256 colours, for GIF files and
// icons: the exact colours when the picture has few enough, else a median-cut
// palette. Deterministic: the same picture always gives the same palette.
#pragma once
#include <QRgb>
#include <cstdint>
#include <functional>
#include <vector>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<QRgb> palette;          // opaque colours (alpha ignored)
  std::vector<std::uint8_t> indices;  // row by row from the top
  int transparentIndex = -1;          // the entry of transparent pixels, -1 for none
};

// Pixels for which `isTransparent(x, y)` holds all take one extra entry at the
// end of the palette (black); the others share at most maxColours − 1 entries
// then, else maxColours (2 to 256).
IndexedPicture IndexPicture(const Picture& picture, int maxColours,
                            const std::function<bool(int x, int y)>& isTransparent);

}  // namespace vlm
