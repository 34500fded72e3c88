// The body rule of a style sheet file.
#pragma once
#include <string>

namespace vlm {

// The declarations between the braces of the first rule at or after the first
// "body" of a CSS file (any case; the whole text when there is none). Empty
// when the file is missing or no "}" follows.
std::string ReadCssBodyRule(const std::string& fileName);

}  // namespace vlm
