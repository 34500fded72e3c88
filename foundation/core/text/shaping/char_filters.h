// Filters that turn free text into names, identifiers and escaped forms.
// Hexadecimal codes are written upper case, always two digits.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Every blank becomes C.
std::string ReplaceSpaces(std::string_view s, char c);
// Lower case; keeps 0-9, a-z and "_", a blank becomes "_", the rest goes.
std::string MakeLowerId(std::string_view s);
// Keeps 0-9, A-Z, a-z and "_"; a character above 128 becomes its hex code
// when HexHigh, anything else "_".
std::string ReplaceNonWordChars(std::string_view s, bool hexHigh);
// Keeps the blank, "-", 0-9, A-Z and a-z; anything else becomes C.
std::string ReplaceNonTextChars(std::string_view s, char c);
// Keeps 0-9, A-Z and a-z only.
std::string KeepAlphaNum(std::string_view s);
// Keeps 0-9 and a-z (upper-case letters too are replaced).
std::string MakeLowerAlnum(std::string_view s, char replacement = '_');
// Characters of 128 and above become Prefix + their hex code.
std::string EscapeHighChars(std::string_view s, std::string_view prefix);
// Anything but 0-9, A-Z, a-z and "_" becomes Prefix + its hex code.
std::string EscapeNonWordChars(std::string_view s, std::string_view prefix);

}  // namespace vlm
