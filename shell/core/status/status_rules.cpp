/*
 * Keeps the progress position and the page's edited mark.
 */
#include "shell/core/status/status_rules.h"

namespace vlm {

void ProgressBarState::Set(int value, bool increment, bool toEnd) {
  if (toEnd) {
    position = maximum;
  } else if (increment) {
    // A step that would pass the maximum is dropped, not cut short: at 95 of 100, adding 10 leaves
    // 95, adding 5 gives 100.
    if (position + value <= maximum) position += value;
  } else if (value <= maximum) {
    position = value;
  }
}

void PageEditedMark::Apply(const std::string& text) {
  if (text != "x") edited = text == "#";
}

std::string PageEditedMark::Caption(int viewWidth, int viewHeight) const {
  return std::to_string(viewWidth) + "x" + std::to_string(viewHeight) + "px " + (edited ? "#" : "");
}

}  // namespace vlm
