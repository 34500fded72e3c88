/*
 * Supplies the font panel's lists, interprets loaded line heights and weights, and joins the text
 * declarations. The lists are function-local statics, built on first use and returned by
 * reference, and two of them are derived from the font sizes. A change to the font size list
 * therefore also changes the line height and text indent lists.
 */
#include "properties/core/panels/font_rules.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {

const std::vector<std::string>& FontSizeItems() {
  static const std::vector<std::string> items{"8px",  "9px",  "10px", "11px", "12px", "13px", "14px", "16px", "18px",
                                              "20px", "22px", "24px", "26px", "28px", "38px", "48px", "72px"};
  return items;
}

const std::vector<std::string>& LineHeightItems() {
  static const std::vector<std::string> items = [] {
    // Skips the first two sizes, so the list starts at "10px"; new sizes put at the front of the
    // font size list would shift this.
    std::vector<std::string> list(FontSizeItems().begin() + 2, FontSizeItems().end());
    for (const char* percent : {"80%", "90%", "100%", "110%", "120%", "130%", "140%", "150%", "200%", "300%"})
      list.emplace_back(percent);
    return list;
  }();
  return items;
}

const std::vector<std::string>& LetterSpacingItems() {
  static const std::vector<std::string> items{"-1px", "0px", "1px", "2px", "3px", "4px", "5px"};
  return items;
}

const std::vector<std::string>& TextIndentItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list{"0px", "1px", "2px", "3px", "4px", "5px"};
    // Calling FontSizeItems here builds that list first if needed, so the order of first use does
    // not matter.
    list.insert(list.end(), FontSizeItems().begin(), FontSizeItems().end());
    return list;
  }();
  return items;
}

const std::vector<std::string>& TextDecorationItems() {
  static const std::vector<std::string> items{"none", "underline", "line-through"};
  return items;
}

const std::vector<std::string>& FontVariantItems() {
  static const std::vector<std::string> items{"normal", "small-caps"};
  return items;
}

const std::vector<std::string>& TextTransformItems() {
  static const std::vector<std::string> items{"none", "uppercase", "lowercase", "capitalize"};
  return items;
}

const std::vector<std::string>& TextAlignItems() {
  static const std::vector<std::string> items{"left", "right", "center"};
  return items;
}

std::string LineHeightShown(std::string_view value) {
  const std::string lower = LowerAscii(value);
  // Texts with a unit leave here, before the number is parsed; otherwise "2em" could be taken for
  // a factor.
  if (value.empty() || lower.find("px") != std::string::npos || lower.find("em") != std::string::npos ||
      lower.find('%') != std::string::npos)
    return ReplaceAll(value, "%%", "%");
  // A unitless line height multiplies the font size; written as it came, a
  // "%" after it would squeeze the lines together.
  const double factor = ParseFloat(value, -1);
  // The limit of 10 separates factors from percents: "2" gives "200%", while "12" stays a percent
  // and gives "12%".
  if (factor >= 0 && factor < 10) return GeneralText(factor * 100) + "%";
  return std::string(value) + "%";
}

bool WeightIsBold(std::string_view weight) {
  const std::string w = LowerAscii(TrimView(weight));
  if (w.empty() || w == "normal" || w == "lighter") return false;
  // Words do not parse and yield -1, which the next line counts as bold. So "bold" and "bolder"
  // are bold, as is any other word not listed above, while "500" is not.
  const int number = ParseInt(w, -1);
  return number < 0 || number >= 600;
}

// Only empty texts are left out: a decoration of "none" is still written, as
// "text-decoration:none;".
std::string FontTextCss(const FontTextParts& parts) {
  std::string css;
  if (!parts.letterSpacing.empty()) css += "letter-spacing:" + AddPxUnit(parts.letterSpacing) + ";";
  if (!parts.indent.empty()) css += "text-indent:" + AddPxUnit(parts.indent) + ";";
  if (!parts.align.empty()) css += "text-align:" + parts.align + ";";
  if (!parts.transform.empty()) css += "text-transform:" + parts.transform + ";";
  if (!parts.decoration.empty()) css += "text-decoration:" + parts.decoration + ";";
  return css;
}

}  // namespace vlm::props
