/*
 * Reads four display settings out of CSS text and writes them back as declarations. Reading
 * lower-cases the CSS once, cuts out each value by a plain text search and accepts overflow and
 * display only when their item list holds the value. Writing leaves out whatever is at its
 * default, so default values give an empty string.
 */
#include "properties/core/panels/display_rules.h"

#include <algorithm>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

constexpr std::string_view kFlexFallback = "-webkit-box";

bool DisplayListHolds(const std::vector<std::string>& items, const std::string& value) {
  return std::find(items.begin(), items.end(), value) != items.end();
}

// The value behind the first occurrence of name: up to the next ";", every
// ":" removed, trimmed. Occurrences whose value is `skip` are passed over.
bool DisplayValueOf(std::string_view css, std::string_view name, std::string& value, std::string_view skip = {}) {
  size_t at = 0;
  bool seen = false;
  // Each pass continues behind the last match. In "display: -webkit-box;display:flex;" the first
  // value equals skip, so the loop goes on and returns "flex".
  while ((at = css.find(name, at)) != std::string_view::npos) {
    seen = true;
    at += name.size();
    const std::string_view rest = css.substr(at);
    // Without a ";" the value runs to the end of the text.
    std::string candidate = Trim(ReplaceAll(std::string(rest.substr(0, rest.find(';'))), ":", ""));
    if (!skip.empty() && candidate == skip) continue;
    value = std::move(candidate);
    return true;
  }
  // If every occurrence was skipped, the result is still true, with an empty value.
  value.clear();
  return seen;
}

}  // namespace

const std::vector<std::string>& OverflowItems() {
  static const std::vector<std::string> items{"", "visible", "hidden", "scroll", "auto"};
  return items;
}

const std::vector<std::string>& DisplayItems() {
  static const std::vector<std::string> items{"",          "block", "inline", "none",       "inline-block",
                                              "list-item", "table", "flex",   "inline-flex"};
  return items;
}

const std::vector<std::string>& DirectionItems() {
  static const std::vector<std::string> items{"unspecified", "left to right", "right to left"};
  return items;
}

DisplayValues ReadDisplayCss(std::string_view css) {
  const std::string lower = LowerAscii(css);
  DisplayValues v;
  std::string value;
  if (DisplayValueOf(lower, "overflow", value)) {
    v.found = true;
    // An unlisted value still counts as found but leaves the text empty.
    if (DisplayListHolds(OverflowItems(), value)) v.overflow = value;
  }
  // The prefixed fallback written before "flex" is not the chosen value.
  if (DisplayValueOf(lower, "display", value, kFlexFallback)) {
    v.found = true;
    if (DisplayListHolds(DisplayItems(), value)) v.display = value;
  }
  // The check keeps the default of 100 when opacity is absent; parsing the missing text would give
  // 0.
  if (lower.find("opacity:") != std::string::npos) {
    const double number = ParseFloat(Trim(ExtractBetween(lower, "opacity:", ";")), 0);
    // Rounded before clamping: "0.5" gives 50, "1.7" gives 170 and then 100.
    v.opacity = static_cast<int>(std::clamp<long long>(RoundHalfEvenToInt(number * 100), 0, 100));
  }
  if (DisplayValueOf(lower, "direction", value)) {
    v.found = true;
    v.direction = value == "rtl" ? "right to left" : value == "ltr" ? "left to right" : "unspecified";
  }
  return v;
}

std::string BuildDisplayCss(const DisplayValues& v) {
  std::string css;
  if (!v.overflow.empty()) css += "overflow:" + v.overflow + ";";
  if (v.opacity != 100) {
    const int percent = std::clamp(v.opacity, 0, 99);
    // Below 10 a zero is needed: 5 becomes "0.05", where "0.5" would mean 50 percent.
    css += "opacity:0." + std::string(percent < 10 ? "0" : "") + std::to_string(percent) + ";";
  }
  // The fallback has to come first, because the later of two declarations wins in a browser that
  // knows both.
  if (v.display == "flex") css += "display: " + std::string(kFlexFallback) + ";";
  if (!v.display.empty()) css += "display:" + v.display + ";";
  if (v.direction == "left to right") css += "direction:ltr;";
  if (v.direction == "right to left") css += "direction:rtl;";
  return css;
}

}  // namespace vlm::props
