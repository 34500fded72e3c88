// Text typed in the Symbol font stores Latin letters and 8-bit codes where
// the page shows Greek letters and mathematical signs; the page gets the
// named entities of the signs instead.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// UTF-8 text in the Symbol font as HTML: every character with a Symbol sign
// (its code, or the code in the U+F000 private range) as that sign's entity,
// the rest escaped for HTML.
std::string SymbolToEntities(std::string_view text);

}  // namespace vlm
