// Writing a font as CSS: the "font:" shorthand or the longhands, the colour
// and the letter spacing.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Shorthand is written only when Family and Size are both set. With UseEm,
// plain-number sizes and line heights become ems of BaseSize pixels (read as
// whole numbers); a BaseSize of 0 or below writes pixels as without UseEm.
// LetterSpacing is in pixels, 0 for none.
std::string BuildFontCss(std::string_view fontStyle, std::string_view variant, std::string_view weight,
                         std::string_view size, std::string_view lineHeight, std::string_view family,
                         std::string_view color, int alpha, bool shorthand, bool useEm, int baseSize,
                         int letterSpacing);

}  // namespace vlm
