// Writers of the box properties from the CSS records: margin, padding,
// border, rounded corners and shadows. The output is compact CSS (each
// declaration ends with ";", no line breaks) with the exact spacing the
// editors and the page comparison of later builds rely on. Lengths without a
// unit get "px".
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// Expand: a set All fills the empty sides and is not written itself, and a
// partial set of sides is written as four values with "0" for the missing
// ones (else as longhands). ZeroAsEmpty drops sides that are "0".
std::string BuildCssMargin(std::string_view all, std::string_view top, std::string_view right, std::string_view bottom,
                           std::string_view left, bool zeroAsEmpty, bool expand);
std::string BuildCssPadding(std::string_view all, std::string_view top, std::string_view right, std::string_view bottom,
                            std::string_view left, bool expand);
std::string CssMarginStyleToCss(const TCssMarginStyle& margin);
std::string CssPaddingStyleToCss(const TCssPaddingStyle& padding);

// Piecewise (the border panel) writes each part only when set and the
// all-sides border after the sides; ColorFirst puts the colour before the
// width. The result is lower-cased (A-Z only).
std::string BuildCssBorder(const TCssBorderStyle& border, bool piecewise, bool colorFirst);
// One "border:" declaration from the all-sides fields.
std::string BuildCssBorderShorthand(const TCssBorderStyle& border, bool colorFirst);
std::string BuildCssBorderRadius(std::string_view all, std::string_view topLeft, std::string_view topRight,
                                 std::string_view bottomRight, std::string_view bottomLeft, std::string_view allV,
                                 std::string_view topLeftV, std::string_view topRightV, std::string_view bottomRightV,
                                 std::string_view bottomLeftV);
std::string BuildCssTextShadow(const TCssTextShadowStyle& shadow);
std::string BuildCssBoxShadow(const TCssBoxShadowStyle& shadow);

}  // namespace vlm
