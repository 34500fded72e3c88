/*
 * Takes units off CSS lengths, reads whole-number lengths within a range, and puts "px" on bare
 * numbers. Units are found by plain text search, wherever in the value they stand, and not by
 * parsing CSS. The length reader builds on the "px" stripper, and the "px" appender on the unit
 * test.
 */
#include "foundation/core/css/css_units.h"

#include <charconv>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string StripPx(std::string_view value) { return ReplaceFirstNoCase(value, "px", ""); }

CheckedLength ParseCssLength(std::string_view text, LengthRange range) {
  const std::string number = Trim(StripPx(text));
  // Index where the digits must begin. A lone "-" has size 1 and "" size 0, both equal to this
  // index, so neither is a number.
  const std::size_t digits = number.starts_with('-') ? 1 : 0;
  if (number.size() == digits || number.find_first_not_of("0123456789", digits) != std::string::npos) return {};
  long long value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Digits past the range of long long are out of range all the same.
  if (error != std::errc() || end != number.data() + number.size() || value < range.min || value > range.max)
    return {.check = LengthCheck::kOutOfRange, .value = 0};
  // The range was compared as long long, before this narrowing. With the default range "12px"
  // gives 12, but "-3px" is out of range because min is 0.
  return {.check = LengthCheck::kInRange, .value = static_cast<int>(value)};
}

std::string StripPercent(std::string_view value) { return ReplaceFirst(value, "%", ""); }

std::string StripCssUnits(std::string_view value) {
  return Trim(ReplaceFirstNoCase(StripPercent(StripPx(value)), "pt", ""));
}

bool IsUnitless(std::string_view value) {
  // A match inside a longer unit counts too: "2rem" is not unitless because it holds "em".
  for (std::string_view unit : {"px", "%", "pt", "em"})
    if (FindAsciiNoCase(value, unit) != std::string_view::npos) return false;
  return true;
}

std::string AddPxUnit(std::string_view value, std::string_view defaultValue) {
  const std::string_view text = value.empty() ? defaultValue : value;
  if (text.empty() || !IsUnitless(text) || SameTextAscii(text, "auto")) return std::string(text);
  return std::string(text) + "px";
}

std::string AlphaText(int alpha) { return FixedText(alpha / 100.0, 2); }

std::string RatioText(int a, int b) {
  if (b == 0) return {};
  // The cast keeps the fraction: 1 and 3 give "0.333", where an int division would give 0.
  return FixedText(static_cast<double>(a) / b, 3);
}

}  // namespace vlm
