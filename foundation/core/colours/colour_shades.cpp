/*
 * Picks three shades by testing whether a full step up or down runs into white or black. Black,
 * white and clNone have fixed answers.
 */
#include "foundation/core/colours/colour_shades.h"

#include "foundation/core/text/numbers/numbers.h"

namespace vlm {

void GetColorShades(int step, TColor color, std::string& first, std::string& second, std::string& third) {
  if (color == clBlack) {
    first = "000000";
    second = "242424";
    third = "454545";
    return;
  }
  if (color == clWhite || color == clNone) {
    first = "ffffff";
    second = "f5f5f5";
    third = "e2e2e2";
    return;
  }
  // Halves round to even: step 5 gives 2, step 7 gives 4.
  const int half = static_cast<int>(RoundHalfEvenToInt(step / 2.0));
  auto lighter = [color](int amount) { return ColorToHtml(LightenColor(color, amount)); };
  auto darker = [color](int amount) { return ColorToHtml(DarkenColor(color, amount)); };
  // Each channel is limited to 255, so white is reached only when all three get there.
  if (LightenColor(color, step) == clWhite) {
    first = darker(half);
    second = darker(step);
    third = darker(2 * step);
  } else if (DarkenColor(color, step) != clBlack) {
    first = lighter(half);
    second = darker(half);
    third = darker(step);
  } else {
    first = lighter(half);
    second = lighter(step);
    third = lighter(2 * step);
  }
}

}  // namespace vlm
