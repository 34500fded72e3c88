/*
 * Works out where a drop-down form goes and whether a text lacks both prefixes, from the arguments
 * alone.
 */
#include "site/core/pages/drop_down_position.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

ScreenPoint DropDownFormPosition(const ScreenRect& control, int formWidth, int formHeight, const ScreenRect& screen) {
  ScreenPoint at{control.left - 1, control.Bottom() + 1};
  // Control top 700, height 20, form height 100, screen bottom 768: 721 + 100 passes 768, so top
  // becomes 600.
  if (at.top + formHeight > screen.Bottom()) at.top = control.top - formHeight;
  if (at.left + formWidth > screen.Right()) at.left = control.Right() - formWidth - 1;
  return at;
}

bool LacksPrefix(std::string_view text, std::string_view firstPrefix, std::string_view secondPrefix) {
  if (firstPrefix.empty()) return false;
  if (StartsTextAscii(text, firstPrefix)) return false;
  return secondPrefix.empty() || !StartsTextAscii(text, secondPrefix);
}

}  // namespace vlm
