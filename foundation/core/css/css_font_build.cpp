/*
 * Writes font settings as CSS text, either as one "font:" shorthand or as separate longhands,
 * followed by colour and letter spacing. Both forms pass sizes and line heights through the same
 * helper, which adds a unit where none was given. Empty settings are left out, so the result can
 * be an empty string.
 */
#include "foundation/core/css/css_font_build.h"

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// A size or line height: plain numbers get "em" (converted) or "px".
std::string Length(std::string_view value, bool useEm, int baseSize) {
  // A value that brings its own unit, such as "120%", passes through unchanged even when ems are
  // wanted.
  if (!IsUnitless(value)) return std::string(value);
  if (useEm) return RatioText(ParseInt(value, 0), baseSize) + "em";
  return std::string(value) + "px";
}

// For the shorthand, which resets style, variant and weight to "normal" when they are left out;
// the longhands below do write "normal".
bool IsSetWord(std::string_view value) { return !value.empty() && value != "normal"; }

}  // namespace

std::string BuildFontCss(std::string_view fontStyle, std::string_view variant, std::string_view weight,
                         std::string_view size, std::string_view lineHeight, std::string_view family,
                         std::string_view color, int alpha, bool shorthand, bool useEm, int baseSize,
                         int letterSpacing) {
  const std::string colour = ReplaceFirst(color, "#", "");
  // The base size is the divisor of the em ratio, so it has to be above 0.
  const bool em = useEm && baseSize > 0;
  std::string out;
  // CSS requires both size and family in "font:" and fixes their order: style, variant and weight,
  // then size with "/line-height", and the family last, as in "font: italic bold 16px/24px
  // arial;".
  if (shorthand && !family.empty() && !size.empty()) {
    out = "font:";
    for (std::string_view word : {fontStyle, variant, weight})
      if (IsSetWord(word)) out += " " + std::string(word);
    out += " " + Length(size, em, baseSize);
    if (!lineHeight.empty()) out += "/" + Length(lineHeight, em, baseSize);
    out += " " + std::string(family) + ";";
  } else {
    if (!fontStyle.empty()) out += "font-style:" + std::string(fontStyle) + ";";
    if (!weight.empty()) out += "font-weight:" + std::string(weight) + ";";
    if (!variant.empty()) out += "font-variant:" + std::string(variant) + ";";
    // A size of "0" is no size; a line height of "0" is a choice.
    if (!size.empty() && size != "0") out += "font-size:" + Length(size, em, baseSize) + ";";
    if (!lineHeight.empty()) out += "line-height:" + Length(lineHeight, em, baseSize) + ";";
    if (!family.empty()) out += "font-family:" + std::string(family) + ";";
  }
  // The "#" was removed above so that it is written once whether the caller passed it or not.
  // Alpha is a percentage here: 100 gives the hex form, 99 and below the rgba() form.
  if (!colour.empty() && colour != "none")
    out += alpha > 99 ? "color:#" + colour + ";" : "color:" + CssRgbaText(colour, alpha) + ";";
  if (letterSpacing != 0) out += "letter-spacing:" + std::to_string(letterSpacing) + "px;";
  return out;
}

}  // namespace vlm
