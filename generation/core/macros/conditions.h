// Conditional macros: "%IF(" condition "," true value "," false value ")%".
// Conditions compare texts by character codes, so "10 > 9" is false; a comma
// inside a value is written "&#44".
#pragma once
#include <string>

namespace vlm {

// The true or the false value of the text between "%IF(" and ")%".
std::string EvaluateCondition(const std::string& text);

// The PHP pages whose scripts decide their conditions at run time, from the
// data visitors post (blog, photoblog and its gallery, podcast, survey and
// the blogs' views): the build translates their macros instead.
bool ConditionsDecidedAtRunTime(int pageType);

// Every "%IF(" macro of Html evaluated, the innermost first, so an outer
// conditional sees the result of the ones nested in it. A "%IF(" without
// ")%" after it stays as it is.
std::string ExpandIfMacros(const std::string& html);

}  // namespace vlm
