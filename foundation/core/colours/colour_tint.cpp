/*
 * Recolours a bitmap in place. As cb and cr are the same for the whole picture, the result depends
 * on a pixel's luma alone, so 256 tones are worked out first and each pixel is then one lookup.
 */
#include "foundation/core/colours/colour_tint.h"

#include <array>

#include "foundation/core/colours/colours.h"

namespace vlm {
namespace {

// Fixed point with 21 fraction bits: 1.402, 0.344136, 0.714136 and 1.772 for
// the colour, 0.299, 0.587 and 0.114 for the luma.
constexpr std::int64_t kOne = 1 << 21;

std::uint8_t Channel(std::int64_t scaled) {
  return static_cast<std::uint8_t>(ClampByte(static_cast<int>(scaled / kOne)));  // truncates towards zero
}

}  // namespace

void ColorizeBitmap(std::uint8_t* pixels, int width, int height, int stride, std::uint8_t cb, std::uint8_t cr) {
  if (!pixels || width <= 0 || height <= 0) return;

  struct Bgr {
    std::uint8_t b, g, r;
  };
  std::array<Bgr, 256> tone{};
  for (std::int64_t y = 0; y < 256; ++y) {
    tone[y].r = Channel(y * kOne + cr * 2940207LL - 373827830LL);
    tone[y].g = Channel(y * kOne - cb * 721706LL - cr * 1497652LL + 284016801LL);
    tone[y].b = Channel(y * kOne + cb * 3716153LL - 472760975LL);
  }

  for (int row = 0; row < height; ++row) {
    // Widened before multiplying, so a large picture does not overflow int.
    std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(row) * stride;
    for (int x = 0; x < width; ++x, p += 3) {
      // The weights add up to exactly 2^21, so white gives 255 and the index stays inside the
      // table; 1 << 20 rounds to nearest.
      const int luma = (p[2] * 627049 + p[1] * 1231028 + p[0] * 239075 + (1 << 20)) >> 21;
      p[0] = tone[luma].b;
      p[1] = tone[luma].g;
      p[2] = tone[luma].r;
    }
  }
}

}  // namespace vlm
