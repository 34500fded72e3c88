// Colour fields: edit boxes whose colour is the swatch and whose text is six
// hexadecimal digits or "none".
#pragma once
#include <optional>
#include <string_view>

#include "foundation/core/colours/colours.h"

namespace vlm::props {

// The colour a field stands for: clNone when its text is empty or "none"
// (any case), else its swatch.
TColor ColourFieldValue(std::string_view text, TColor swatch);

// The colour a typed text shows in the swatch: only a text of exactly six
// characters recolours it, so half-typed codes leave the swatch alone.
std::optional<TColor> TypedSwatchColour(std::string_view text);

}  // namespace vlm::props
