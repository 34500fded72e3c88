// The CSS declarations of an object's box-style keys (border, background,
// sizes, padding, margin, display, overflow, float, position, opacity).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Declarations one after the other, in a fixed order. The result may carry
// two parts that are not CSS and that callers take out before writing it:
// the hover CSS between "<a>" and "</a>", and "&licss=…&" for list items.
// A text holding "full_css=" gives only that CSS (and its hover part).
std::string StyleParamsToCss(std::string_view params);

// "opacity:.NN;" when "opa" is on and "opa_value" is below 100 (5 → ".05").
std::string OpacityCss(std::string_view params);

}  // namespace vlm
