// Reading a background out of CSS text: colour, picture, repeat,
// attachment, position, origin, size, and the stops of a gradient.
#pragma once
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// Callers pass an empty record: fields the text does not name keep their
// content. Without NoDefaults a shorthand without a repeat keyword reads
// "repeat". True for a gradient or when a background declaration was found.
bool ParseCssBackground(std::string_view css, TCssBgStyle& bg, bool noDefaults);
// The hover colour, its alpha and the hover position, from the body of a
// hover rule; no other field is touched.
void ParseCssBackgroundColorPos(std::string_view css, TCssBgStyle& bg);

}  // namespace vlm
