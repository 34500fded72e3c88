/*
 * Escapes text for PHP string literals by putting a backslash before the characters special to
 * each kind of quotes, and detects control characters.
 */
#include "foundation/core/web/php_literal.h"

namespace vlm {

std::string PhpSingleQuoted(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  return out;
}

std::string PhpDoubleQuoted(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\\' || c == '"' || c == '$') out += '\\';
    out += c;
  }
  return out;
}

bool HasControlCharacter(std::string_view s) {
  for (char c : s) {
    // Where char is signed, bytes from 128 up would be negative and count as below 32.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return true;
  }
  return false;
}

}  // namespace vlm
