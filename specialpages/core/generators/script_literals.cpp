/*
 * Turns stored settings into text for a PHP script. Texts are escaped byte by byte, while switches
 * and numbers are reduced to plain forms. PhpNumber returns its fallback unchecked, so the caller
 * must pass one that is fit for the script.
 */
#include "specialpages/core/generators/script_literals.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

namespace {

// Bytes above the ASCII range match nothing here, so each byte of a multi-byte character is
// escaped.
bool StaysAsIs(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case ' ':
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '?':
    case '@':
    case '-':
    case '_':
    case '+':
    case '=':
    case '/':
    case '(':
    case ')':
    case '*':
    case '#':
    case '&':
    case '[':
    case ']': return true;
    default: return false;
  }
}

}  // namespace

std::string PhpTextContent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (StaysAsIs(c)) {
      out += c;
      continue;
    }
    // Plain char may be signed, and a negative value would index outside kHex. For "$", byte 0x24,
    // the halves 2 and 4 give \x24.
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

std::string PhpText(std::string_view text) { return "\"" + PhpTextContent(text) + "\""; }

std::string PhpSwitch(std::string_view stored) {
  const std::string text = Trim(stored);
  const std::string lower = LowerAscii(text);
  if (lower == "true" || lower == "false" || text == "1" || text == "0") return text;
  return BoolToText(ParseBoolExpr(text));
}

std::string PhpNumber(std::string_view stored, std::string_view fallback) {
  const std::string text = Trim(stored);
  size_t digits = text.starts_with('-') ? 1 : 0;
  // Catches an empty text and a lone "-", which the digit loop would let through.
  if (digits == text.size()) return std::string(fallback);
  for (size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::string(fallback);
  // The limit counts the sign: "-123456789" has 10 characters and stays, "12345678901" has 11 and
  // gives the fallback.
  return text.size() > 10 ? std::string(fallback) : text;
}

}  // namespace vlm
