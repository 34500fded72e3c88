// Three related hex colours for a generated colour scheme (background,
// border, caption) around one base colour.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

// Shades Step apart; they go darker when lightening would reach white, lighter
// when darkening would reach black, and to both sides otherwise.
void GetColorShades(int step, TColor color, std::string& first, std::string& second, std::string& third);

}  // namespace vlm
