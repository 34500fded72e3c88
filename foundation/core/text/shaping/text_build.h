// Small text builders.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The line break of generated pages and of the settings files.
inline constexpr const char* kCrLf = "\r\n";

// S repeated N times; empty when N is 0 or less.
std::string RepeatStr(std::string_view s, int n);

}  // namespace vlm
