// Trimming: the characters with codes 0 to 32 (blanks and control
// characters) count as white space.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

constexpr bool IsTrimmedChar(char c) { return static_cast<unsigned char>(c) <= 32; }

// The view without white space at either end (no copy).
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// S without its last character when that character is C.
std::string TrimTrailingChar(std::string_view s, char c);
// The same with C given as a one-character text; any other C removes nothing.
std::string TrimTrailingCharStr(std::string_view s, std::string_view c);

}  // namespace vlm
