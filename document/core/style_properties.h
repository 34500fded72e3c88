// One table per style kind naming every stored property, its value form and
// how to read and write it. The page document form and the style ini form
// both read these tables, so a property added here is stored by both.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm::richdoc {

// Canonical value texts: Int decimal; Colour "RRGGBB" or "none"; Bool "0"/"1";
// Letters one letter per set member in a fixed order; Text as it is.
enum class ValueKind { Int, Colour, Bool, Letters, Text };

template <class S>
struct StyleProperty {
  const char* name;  // as the style files spell it: "StyleName", "Size", "Color" ...
  ValueKind kind;
  std::string (*get)(const S&);
  // False for a garbled value, which leaves the property as it was.
  bool (*set)(S&, std::string_view);
};

const std::vector<StyleProperty<TextStyle>>& TextStyleProperties();
const std::vector<StyleProperty<ParaStyle>>& ParaStyleProperties();
const std::vector<StyleProperty<ListStyle>>& ListStyleProperties();  // without the levels
const std::vector<StyleProperty<ListLevel>>& ListLevelProperties();

std::string ColourText(Colour colour);
bool ParseColourText(std::string_view text, Colour& colour);
bool ParseIntText(std::string_view text, int& value);

}  // namespace vlm::richdoc
