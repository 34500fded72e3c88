/*
 * Converts between colour text in CSS and the hex digits plus opacity percent that the records
 * hold, and filters out declarations with malformed hex colours. ReadCssRgba does the rgba()
 * reading for ParseCssColor and for the border reader, and it consumes what it reads so that the
 * caller can go on with the remaining text. CssRgbaText is the way back, which CssColorWithAlpha
 * uses for anything not fully opaque. The filter works in two steps: one scan cuts the text into
 * declarations, a second one judges each piece.
 */
#include "foundation/core/css/css_colour.h"

#include <algorithm>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

bool ReadCssRgba(std::string& text, std::string& color, int& alpha) {
  const size_t start = FindAsciiNoCase(text, "rgba(");
  if (start == std::string::npos) return false;
  // Skips the five characters of "rgba(".
  const size_t open = start + 5;
  const size_t close = text.find(')', open);
  const size_t end = close == std::string::npos ? text.size() : close;
  // Callers may have turned blanks into bars before: "255,|0,|0,|0.5" becomes "255,0,0,0.5" again.
  const std::string values = ReplaceAll(std::string_view(text).substr(open, end - open), "|", "");
  const auto byte = [&](int n) {
    return static_cast<std::uint8_t>(ClampByte(ParseInt(GetFieldBy(values, n, ','), 0)));
  };
  color = ColorToHtml(RGBToColor(byte(1), byte(2), byte(3)));
  // Clamped before scaling, so Alpha stays within 0 to 100; an opacity of 1.5 gives 100.
  const double opacity = std::clamp(ParseFloat(GetFieldBy(values, 4, ','), 0), 0.0, 1.0);
  // 0.125 gives 12.5 and is rounded to 12.
  alpha = static_cast<int>(RoundHalfEven(opacity * 100));
  text.erase(start, close == std::string::npos ? std::string::npos : close + 1 - start);
  return true;
}

std::string CssRgbaText(std::string_view color, int alpha) {
  std::uint8_t r, g, b;
  SplitColor(HtmlToColor(color), r, g, b);
  // to_string widens the bytes to int, so they are written as numbers and not as characters.
  return "rgba(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," + AlphaText(alpha) + ")";
}

void ParseCssColor(std::string_view value, int& alpha, std::string& color) {
  color.clear();
  std::string text(value);
  if (const size_t hash = text.find('#'); hash != std::string::npos) {
    const size_t bar = text.find('|', hash);
    color =
        Trim(std::string_view(text).substr(hash + 1, bar == std::string::npos ? std::string::npos : bar - hash - 1));
    // The "#" part goes together with its bar. If an rgba() follows in the rest, its colour
    // replaces the one read here.
    text.erase(hash, bar == std::string::npos ? std::string::npos : bar + 1 - hash);
  }
  if (text.find("rgba") != std::string::npos) ReadCssRgba(text, color, alpha);
}

std::string CssColorWithAlpha(std::string_view color, int alpha) {
  // Taking out a "#" first means that "ff0000" and "#ff0000" both give "#ff0000".
  if (alpha == 100) return "#" + ReplaceFirst(color, "#", "");
  return CssRgbaText(color, alpha);
}

TColor CssColorToColor(std::string_view value) {
  if (value.empty() || value == "none") return clNone;
  return HtmlToColor(value);
}

namespace {

// Letters beyond f count as well, so that "#12xy" is collected whole and then rejected, instead of
// ending at the x.
bool IsColourNameChar(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when the declaration holds a "#" colour of the wrong length or with
// a character that is no hex digit.
bool HoldsBrokenHexColour(std::string_view declaration) {
  char quote = 0;
  int urlDepth = 0;
  for (size_t i = 0; i < declaration.size(); ++i) {
    const char c = declaration[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (urlDepth > 0) {
      // Nested brackets are counted so that the url() ends at its own ")".
      if (c == '(') ++urlDepth;
      if (c == ')') --urlDepth;
    } else if (c == '(' && i >= 3 && SameTextAscii(declaration.substr(i - 3, 3), "url")) {
      urlDepth = 1;
    } else if (c == '#') {
      size_t end = i + 1;
      while (end < declaration.size() && IsColourNameChar(declaration[end])) ++end;
      const std::string_view digits = declaration.substr(i + 1, end - i - 1);
      // all_of is true for an empty run; a lone "#" is rejected by its length of 0.
      const bool hex = std::all_of(digits.begin(), digits.end(), [](char d) { return HexDigitValue(d) >= 0; });
      const size_t n = digits.size();
      if (!hex || (n != 3 && n != 4 && n != 6 && n != 8)) return true;
      // The loop's ++i then continues with the first character after the colour.
      i = end - 1;
    }
  }
  return false;
}

}  // namespace

std::string WithoutBrokenHexColours(std::string_view css) {
  std::string kept;
  kept.reserve(css.size());
  // Start of the declaration being collected; it moves past each separator.
  size_t start = 0;
  char quote = 0;
  int depth = 0;
  for (size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    // A ";" inside brackets, as in url(data:image/png;base64,...), does not end the declaration.
    if (depth > 0 || (c != ';' && c != '{' && c != '}')) continue;
    const std::string_view declaration = css.substr(start, i - start);
    const bool broken = HoldsBrokenHexColour(declaration);
    if (!broken) kept += declaration;
    // A dropped declaration takes its ";" along; braces always stay.
    if (!broken || c != ';') kept += c;
    start = i + 1;
  }
  // The last declaration may lack its ";" and is judged here: "color:#12;margin:0" gives
  // "margin:0".
  if (const std::string_view last = css.substr(start); !HoldsBrokenHexColour(last)) kept += last;
  return kept;
}

}  // namespace vlm
