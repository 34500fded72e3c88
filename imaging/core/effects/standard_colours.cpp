/*
 * Looks up a colour number in a table of values with blue in the high byte, so 0x800000 is navy.
 */
#include "imaging/core/effects/standard_colours.h"

namespace vlm {

TColor IndexToColor(int index) {
  static constexpr TColor kColours[15] = {0x000000, 0x800000, 0x008000, 0xFFFF00, 0x0000FF,
                                          0x800080, 0x000080, 0xC0C0C0, 0x808080, 0xFF0000,
                                          0x00FF00, 0x008080, 0xFF00FF, 0x808000, 0x00FFFF};
  if (index < 0) return clBlack;
  // Index 15 becomes 1, 28 becomes 0.
  if (index > 14) index %= 14;
  return kColours[index];
}

}  // namespace vlm
