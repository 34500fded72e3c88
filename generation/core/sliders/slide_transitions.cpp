/*
 * Holds the effect names in one list and checks a name against it by exact, case-sensitive
 * comparison, so an empty name is refused.
 */
#include "generation/core/sliders/slide_transitions.h"

#include <algorithm>

namespace vlm {

const std::vector<std::string>& SlideTransitionNames() {
  // Built once on the first call; callers share it by reference.
  static const std::vector<std::string> names = {
      "random",      "sliceDownRight",     "sliceDownLeft", "sliceUpRight", "sliceUpLeft",
      "sliceUpDown", "sliceUpDownLeft",    "boxRandom",     "boxRain",      "boxRainReverse",
      "boxRainGrow", "boxRainGrowReverse", "fold",          "fade",         "pushLeft",
      "slideInLeft", "slideInRight"};
  return names;
}

bool IsSlideTransitionName(std::string_view name) {
  const auto& names = SlideTransitionNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace vlm
