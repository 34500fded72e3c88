/*
 * Turns a colour field's text into its colour: empty or "none" beats the swatch, and other lengths
 * than six give none.
 */
#include "properties/core/preview_frame/colour_field.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm::props {

TColor ColourFieldValue(std::string_view text, TColor swatch) {
  return text.empty() || SameTextAscii(text, "none") ? clNone : swatch;
}

std::optional<TColor> TypedSwatchColour(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  return HtmlToColor(text);
}

}  // namespace vlm::props
