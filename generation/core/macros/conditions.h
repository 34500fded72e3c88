// Conditional macros: "%IF(" condition "," true value "," false value ")%".
// Conditions compare texts by character codes, so "10 > 9" is false; a comma
// inside a value is written "&#44".
#pragma once
#include <string>

namespace vlm {

// The true or the false value of the text between "%IF(" and ")%".
std::string EvaluateCondition(const std::string& text);

// Every "%IF(" macro of Html evaluated, the innermost first, so an outer
// conditional sees the result of the ones nested in it. A "%IF(" without
// ")%" after it stays as it is.
std::string ExpandIfMacros(const std::string& html);

}  // namespace vlm
