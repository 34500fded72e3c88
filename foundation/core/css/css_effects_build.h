// Writers of transitions and transforms.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "transition: P Ns[ Timing][ Ds]" and Target, which carries its own leading
// blank; "" without a property or a positive duration.
std::string BuildCssTransition(std::string_view property, int duration, std::string_view timing, int delay,
                               std::string_view target);
// The program's transition declarations, whose fifth word is the hover
// target, as one standard "transition:" list; the hover declarations
// ("opacity: 0.50;", "width: 300px;") are appended to HoverCss.
std::string SplitCssTransitions(std::string_view css, std::string& hoverCss);
// The transform, written twice (standard and -webkit-); "" when nothing is set.
std::string BuildCssTransform(int rotate, int skewX, int skewY, double scale);

}  // namespace vlm
