// Reading a font out of CSS text: the longhands, the colour and the "font:"
// shorthand. The text is lower-cased first, so family names come out in
// lower case.
#pragma once
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// DropPx cuts sizes and line heights before their "px". Filter declarations
// are ignored; a named colour ("red") leaves Color empty. True when any font
// property was found.
bool ParseCssFont(std::string_view css, TCssFontStyle& font, bool dropPx);

}  // namespace vlm
