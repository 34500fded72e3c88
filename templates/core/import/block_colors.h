// The colour scheme of the block styles an imported template appends to its
// style sheet, derived from the editor background the user chose.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// In the section from "/*blocks*/" to "/*endblocks*/" (any case), the
// placeholders "%BGn%", "%BOn%", "%CAn%" and "%FCn%" (n = 1, 2, 3) become
// the shades of ColorText 32, 16 and 8 steps apart and the readable text
// colour on the base shade. Text outside the section is left alone.
std::string FillBlockColors(std::string_view css, std::string_view colorText);

}  // namespace vlm
