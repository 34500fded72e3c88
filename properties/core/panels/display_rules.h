// The display panel's rules that need no window: its lists, how it reads
// overflow, display, direction and opacity from CSS, and what it writes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

const std::vector<std::string>& OverflowItems();   // starts with the empty item
const std::vector<std::string>& DisplayItems();    // starts with the empty item
const std::vector<std::string>& DirectionItems();  // "unspecified", "left to right", "right to left"

// What the panel shows: list texts (empty, or "unspecified" for the
// direction, when the CSS holds no such value) and the opacity in percent
// (100 when the CSS sets none). Found says whether overflow, display or
// direction occurred; opacity alone does not count.
struct DisplayValues {
  std::string overflow, display, direction = "unspecified";
  int opacity = 100;
  bool found = false;
};
DisplayValues ReadDisplayCss(std::string_view css);

// Overflow, opacity (only below 100), display and direction, each when set.
// "flex" is written after its prefixed fallback, so browsers that know both
// keep the standard value.
std::string BuildDisplayCss(const DisplayValues& values);

}  // namespace vlm::props
