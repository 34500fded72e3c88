// Where a drop-down form opens beside the control that opened it, and when
// an address box is marked as wrong. The GUI applies both (site/gui).
#pragma once
#include <string_view>

namespace vlm {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

struct ScreenPoint {
  int left = 0, top = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Just below the control, one pixel to its left; above it when the form would
// pass the screen's bottom, right-aligned with it when it would pass the
// screen's right edge. Rectangles in screen coordinates.
ScreenPoint DropDownFormPosition(const ScreenRect& control, int formWidth, int formHeight, const ScreenRect& screen);

// True when Text begins (ignoring case) with neither prefix; never when the
// first prefix is empty. The site address box uses "http://" and "https://".
bool LacksPrefix(std::string_view text, std::string_view firstPrefix, std::string_view secondPrefix);

}  // namespace vlm
