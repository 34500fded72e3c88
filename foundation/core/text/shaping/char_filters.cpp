/*
 * Passes a text byte by byte through a small rule that keeps, replaces, drops or escapes each one.
 * The public routines differ in the rule they hand to Filter, which owns the output string and the
 * loop. Letters and digits are plain ASCII ranges, independent of the locale, so each byte of a
 * multi-byte UTF-8 character is treated on its own.
 */
#include "foundation/core/text/shaping/char_filters.h"

#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAlnum(char c) { return IsDigit(c) || IsLetter(c); }
constexpr bool IsWordChar(char c) { return IsAlnum(c) || c == '_'; }
// Where char is signed, byte 0xE4 would read as -28; the cast makes it 228, so comparisons with
// 128 work.
constexpr unsigned Code(char c) { return static_cast<unsigned char>(c); }

// Builds the result character by character: `map` appends what C becomes.
template <class Map>
std::string Filter(std::string_view s, Map map) {
  std::string out;
  // Only a starting size: escaped bytes take more room and the string then grows.
  out.reserve(s.size());
  for (char c : s) map(out, c);
  return out;
}

}  // namespace

std::string ReplaceSpaces(std::string_view s, char c) {
  return Filter(s, [c](std::string& out, char ch) { out += ch == ' ' ? c : ch; });
}

std::string MakeLowerId(std::string_view s) {
  return Filter(s, [](std::string& out, char ch) {
    // Folding comes before the tests, so capitals are kept as small letters: "My Page!" becomes
    // "my_page".
    ch = AsciiLowerChar(ch);
    if (IsDigit(ch) || IsLowerLetter(ch) || ch == '_')
      out += ch;
    else if (ch == ' ')
      out += '_';
  });
}

std::string ReplaceNonWordChars(std::string_view s, bool hexHigh) {
  return Filter(s, [hexHigh](std::string& out, char ch) {
    if (IsWordChar(ch))
      out += ch;
    else if (hexHigh && Code(ch) > 128)
      AppendHexByte(out, ch);
    else
      out += '_';
  });
}

std::string ReplaceNonTextChars(std::string_view s, char c) {
  return Filter(s, [c](std::string& out, char ch) { out += IsAlnum(ch) || ch == ' ' || ch == '-' ? ch : c; });
}

std::string KeepAlphaNum(std::string_view s) {
  return Filter(s, [](std::string& out, char ch) {
    if (IsAlnum(ch)) out += ch;
  });
}

// Nothing is folded first, so "Ab1" becomes "_b1" with the default replacement.
std::string MakeLowerAlnum(std::string_view s, char replacement) {
  return Filter(
      s, [replacement](std::string& out, char ch) { out += IsDigit(ch) || IsLowerLetter(ch) ? ch : replacement; });
}

std::string EscapeHighChars(std::string_view s, std::string_view prefix) {
  return Filter(s, [prefix](std::string& out, char ch) {
    if (Code(ch) < 128) {
      out += ch;
    } else {
      out += prefix;
      AppendHexByte(out, ch);
    }
  });
}

// With "%" as prefix, "a b" becomes "a%20b", and a "%" in the text itself becomes "%25".
std::string EscapeNonWordChars(std::string_view s, std::string_view prefix) {
  return Filter(s, [prefix](std::string& out, char ch) {
    if (IsWordChar(ch)) {
      out += ch;
    } else {
      out += prefix;
      AppendHexByte(out, ch);
    }
  });
}

}  // namespace vlm
