// The transition effects a slider offers, in the order the effect lists of
// the images wizard, the slideshow dialog and the template images editor show
// them; the slider script knows each of them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

const std::vector<std::string>& SlideTransitionNames();
bool IsSlideTransitionName(std::string_view name);

}  // namespace vlm
