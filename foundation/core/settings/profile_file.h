// Profile files: sections in square brackets, each followed by "key=value"
// lines. Section and key names are matched without regard to case; values
// are trimmed single lines.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The section names of the text, in order (a name seen twice counts once).
std::vector<std::string> ProfileSectionNames(std::string_view text);

// The value of Key in Section; "" when either is missing.
std::string ProfileValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace vlm
