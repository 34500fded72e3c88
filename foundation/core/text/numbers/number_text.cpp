/*
 * Converts between texts and numbers or truth values. The readers for decimal numbers trim first,
 * check the first character themselves and then demand that std::from_chars consumes the whole
 * text, while the writers format into local buffers or strings. No state is kept between calls.
 */
#include "foundation/core/text/numbers/number_text.h"

#include <charconv>
#include <cmath>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

int ParseInt(std::string_view s, int defaultValue) {
  const std::string_view t = TrimView(s);
  if (t.empty()) return defaultValue;
  if (t == "TRUE") return 1;
  if (t == "FALSE") return 0;
  if (t[0] != '-' && !(t[0] >= '0' && t[0] <= '9')) return defaultValue;
  int value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Both tests are needed: "12abc" converts to 12 without an error but stops early, and an
  // overflow reports an error.
  return error == std::errc() && end == t.data() + t.size() ? value : defaultValue;
}

double ParseFloat(std::string_view s, double defaultValue) {
  std::string t(TrimView(s));
  if (t.empty()) return defaultValue;
  if (const size_t comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (*begin == '+' || *begin == '-') ++begin;
  // from_chars would also read "inf" and "nan", which are not numbers a user writes.
  if (begin == end || !(*begin == '.' || (*begin >= '0' && *begin <= '9'))) return defaultValue;
  // from_chars accepts a leading minus but no plus, so only the minus is given back to it; "+2,5"
  // is read as "2.5".
  if (*t.data() == '-') --begin;
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return defaultValue;
  return value;
}

std::string FixedText(double value, int decimals) {
  char buffer[400];  // room for the largest double in fixed notation
  // Fails when sign, digits and decimals together exceed the buffer; the result is then an empty
  // text.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

std::string GeneralText(double value) {
  char buffer[64];
  // Sign, 15 digits, point and exponent stay far below 64 characters, so the error code is not
  // looked at.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

bool ParseBoolExpr(std::string_view s) {
  const std::string text = LowerAscii(s);
  const std::string_view t = text;
  // The offsets 5 and 4 are the lengths of " and " and " or ". "1 or 0 and 0" becomes (1 or 0) and
  // 0, which is false. Terms are not trimmed, so an extra space makes one false.
  if (const size_t at = t.find(" and "); at != std::string_view::npos)
    return ParseBoolExpr(t.substr(0, at)) && ParseBoolExpr(t.substr(at + 5));
  if (const size_t at = t.find(" or "); at != std::string_view::npos)
    return ParseBoolExpr(t.substr(0, at)) || ParseBoolExpr(t.substr(at + 4));
  return t == "true" || t == "1" || t == "yes";
}

std::string BoolToText(bool value, bool asDigit) {
  if (asDigit) return value ? "1" : "0";
  return value ? "TRUE" : "FALSE";
}

std::string ZeroPadInt(int n, int width) {
  std::string text = std::to_string(n);
  // Compared as int, so a negative width adds nothing instead of turning into a huge count.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return text;
}

int HexToInt(std::string_view s) {
  unsigned value = 0;  // wraps like the 32-bit integer it is stored in
  unsigned weight = 1;
  // Read from the last digit, so a skipped character does not move the weight: "1F" and "1-F" both
  // give 15 + 1 * 16 = 31. After eight digits the weight wraps to 0, and digits further left no
  // longer count.
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const char c = AsciiLowerChar(*it);
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else
      continue;
    value += digit * weight;
    weight *= 16;
  }
  return static_cast<int>(value);
}

}  // namespace vlm
