/*
 * Converts text to integers, floats and Booleans and values back to text; a parser takes the whole
 * text or gives nullopt, so a space or trailing character makes it fail.
 */
#include "platform/dataset/value_text.h"

#include <charconv>

namespace vlm {

std::optional<std::int64_t> ParseIntegerText(std::string_view text) {
  // from_chars reads a leading minus but no plus, so "+12" is cut to "12" first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character that does not fit: "12a" yields 12 with end at the
  // "a", so end must reach the text's end. A number beyond 64 bits sets ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::optional<double> ParseFloatText(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double f = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return f;
}

std::optional<bool> ParseBooleanText(std::string_view text) {
  std::string upper;
  for (char c : text) upper += FoldAscii(c);
  if (upper == "TRUE" || upper == "T" || upper == "Y" || upper == "YES" || upper == "1") return true;
  if (upper == "FALSE" || upper == "F" || upper == "N" || upper == "NO" || upper == "0") return false;
  return std::nullopt;
}

std::string FloatToText(double value) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same double,
  // well within 64 characters.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::string ValueToText(const Value& value) {
  if (const std::string* t = value.AsTextPtr()) return *t;
  if (const std::int64_t* i = value.AsIntegerPtr()) return std::to_string(*i);
  if (const double* f = value.AsFloatPtr()) return FloatToText(*f);
  if (const bool* b = value.AsBooleanPtr()) return *b ? "True" : "False";
  return {};
}

}  // namespace vlm
