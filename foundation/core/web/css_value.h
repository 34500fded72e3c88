// Reading one property out of a CSS declaration list or rule.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The value of the first declaration of Name that is not "!important" (of a
// rule, only the part between its braces is read). Declarations end at ";"
// or a line break. Names are matched as prefixes, ignoring case, so a longer
// property that starts with Name and comes first ends the search with an
// empty value. CutAtPx cuts the value before its first "px"; RemovePx
// removes every "px".
std::string GetCssValue(std::string_view css, std::string_view name, bool cutAtPx, bool removePx = false);

}  // namespace vlm
