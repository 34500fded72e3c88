#include "foundation/core/css/css_units.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string StripPx(std::string_view value) { return ReplaceFirstNoCase(value, "px", ""); }

std::string StripPercent(std::string_view value) { return ReplaceFirst(value, "%", ""); }

std::string StripCssUnits(std::string_view value) {
  return Trim(ReplaceFirstNoCase(StripPercent(StripPx(value)), "pt", ""));
}

bool IsUnitless(std::string_view value) {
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
  return FixedText(static_cast<double>(a) / b, 3);
}

}  // namespace vlm
