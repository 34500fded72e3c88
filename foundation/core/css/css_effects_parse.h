// Readers of the effect properties: text and box shadows, the transition
// (with the hover target the program keeps as its fifth word) and the
// transform. Forgiving text scanners like the box readers.
#pragma once
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

bool ParseCssTextShadow(std::string_view css, TCssTextShadowStyle& shadow);
bool ParseCssBoxShadow(std::string_view css, TCssBoxShadowStyle& shadow);
// Without "transition" the record gets Duration 2 and the rest empty or 0,
// and the result is false. Durations and delays are whole seconds.
bool ParseCssTransition(std::string_view css, TCssTransition& transition);
bool ParseCssTransform(std::string_view css, TCssTransform& transform);

}  // namespace vlm
