// The live preview's scripts: one jQuery statement per property panel that
// sets an element's inline style from the panel's CSS, so an owner's
// embedded page follows the user's edits without reloading. The selector and
// every value are written as escaped JavaScript string literals, so quotes,
// backslashes or "</" in a value neither break the script nor run code.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

// The value of the declaration that starts with `start` ("padding:"): the
// text after its first occurrence (any case) up to the next ";" or the end,
// a leading blank kept; empty when there is none.
std::string PreviewCssValue(std::string_view css, std::string_view start);

// $("S").css("property","V") with V the value of "property:" in css; an
// empty V removes the inline style. For margin, padding, border-radius,
// box-shadow, text-shadow and transform.
std::string PreviewDeclarationScript(std::string_view selector, std::string_view property, std::string_view css);
// The "border" statement ("none" without one), then one per side set.
std::string PreviewBorderScript(std::string_view selector, std::string_view css);
// The "background" value; a gradient previews its prefixed declaration, and
// a picture path that climbs out of the page's folder is read from it.
std::string PreviewBackgroundScript(std::string_view selector, std::string_view css);
// Overflow, direction and opacity, each when set; empty when none is.
std::string PreviewAdditionalScript(std::string_view selector, std::string_view css);

// What the font panel's controls hold, as the font preview reads them.
struct FontPreviewTexts {
  std::string letterSpacing, textIndent, textAlign, textTransform, textDecoration;
  std::string family, size, lineHeight, colour;
  bool bold = false, italic = false, smallCaps = false;
};
// One chained statement that resets the font shorthand and sets each part.
std::string PreviewFontScript(std::string_view selector, const FontPreviewTexts& font);

}  // namespace vlm::props
