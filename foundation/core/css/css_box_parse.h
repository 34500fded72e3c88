// Readers of the box properties: margin, padding, border and rounded
// corners. They search property names in the text and never fail; what they
// do not find stays empty or at its default. Those with a Boolean result
// return whether they found anything.
#pragma once
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// Longhands first (a missing one empties its side), then the shorthand: one
// value sets All, more set the sides (FillOpposite: an empty Bottom takes
// Top, an empty Left takes Right).
bool ParseCssMargin(std::string_view css, TCssMarginStyle& margin, bool fillOpposite);
// As ParseCssMargin, but a missing longhand keeps its side, and two values
// always fill all four sides.
bool ParseCssPadding(std::string_view css, TCssPaddingStyle& padding, bool fillOpposite);
// Side flags from the side properties present, each side and the all-sides
// "border:" read as width (without "px"), style keyword and colour (hex or
// rgba() with its alpha), in any order.
bool ParseCssBorder(std::string_view css, TCssBorderStyle& border);
// Only the four sides' width, style and colour, read in the order width,
// style, colour; "border:" fills all four sides.
void ParseCssBorderSideValues(std::string_view css, TCssBorderStyle& border);
bool ParseCssBorderRadius(std::string_view css, TCssBorderradiusStyle& radius);

}  // namespace vlm
