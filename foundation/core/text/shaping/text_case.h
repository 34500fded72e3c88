// Case changes and case-insensitive comparisons that touch only the letters
// A-Z / a-z. Bytes of 128 and above are left alone: texts may be UTF-8, and
// folding those bytes would corrupt them.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

constexpr char AsciiLowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr char AsciiUpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string LowerAscii(std::string_view s);
std::string UpperAscii(std::string_view s);
std::u16string LowerAscii(std::u16string_view s);
std::u16string UpperAscii(std::u16string_view s);

// Equality and three-way order of two texts, letters compared without case.
bool SameTextAscii(std::string_view a, std::string_view b);
int CompareTextAscii(std::string_view a, std::string_view b);
// True when Text begins with Prefix, letters compared without case.
bool StartsTextAscii(std::string_view text, std::string_view prefix);

}  // namespace vlm
