// Colours in CSS text: "#" hex values and rgba(), read into the hex digits
// and opacity percent of the CSS records and written back.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/colours/colours.h"

namespace vlm {

// The rgba rule every reader shares: the first "rgba(" … ")" of Text (any
// case; to the end when ")" is missing) gives Color as six upper-case hex
// digits and Alpha as the fourth value times 100, halves rounded to even.
// Blanks and "|" around the values are ignored. The part is removed from
// Text. False, with Text, Color and Alpha untouched, when there is no "rgba(".
bool ReadCssRgba(std::string& text, std::string& color, int& alpha);

// "rgba(r,g,b,a)" of a hex colour and an opacity percent (Alpha 50 gives 0.50).
std::string CssRgbaText(std::string_view color, int alpha);

// A colour value: the hex digits after "#" up to a "|" or the end, or an
// rgba() value, which also sets Alpha. Color is emptied first; Alpha keeps
// its value unless an rgba() is read.
void ParseCssColor(std::string_view value, int& alpha, std::string& color);

// "#" and the colour for Alpha 100, else the rgba() form.
std::string CssColorWithAlpha(std::string_view color, int alpha);

// The colour of a record's colour text; "" and "none" give clNone.
TColor CssColorToColor(std::string_view value);

// A declaration list without the declarations whose value holds a "#"
// colour a browser rejects (anything but 3, 4, 6 or 8 hex digits), so that a
// colour stored broken drops out instead of making the rule invalid. A "#"
// inside url() or quotes is no colour.
std::string WithoutBrokenHexColours(std::string_view css);

}  // namespace vlm
