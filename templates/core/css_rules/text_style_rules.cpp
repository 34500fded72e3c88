/*
 * Finds a text style's rule by name and writes the edited rule back into the sheet. The two halves
 * are joined by the loaded text: the search returns the rule as it stands in the sheet, and the
 * write looks for that very text to replace it. After each write the caller's copy is renewed, so
 * the next edit finds its place again.
 */
#include "templates/core/css_rules/text_style_rules.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "templates/core/css_rules/css_rule_lines.h"

namespace vlm {
namespace {

constexpr const char* kButtonRule = ".input1[type=button],.input1[type=submit]";
constexpr const char* kRuntimeEnd = "/* end runtime styles */";

}  // namespace

TextStyleRule FindTextStyleRule(const std::string& textStyles, const std::string& name) {
  std::string selector = name == "pagemargins" ? "body" : name;
  // A name such as "note" is looked up as "span.note"; names with a dot and "body" are used as
  // they are.
  if (!Contains(selector, ".") && selector != "body") selector = "span." + selector;
  TextStyleRule found;
  found.loaded = FindCssChunk(textStyles, selector);
  if (!found.loaded.empty()) {
    // The rule shown starts with the selector as asked for, while loaded keeps the sheet's own
    // spelling.
    found.rule = selector + found.loaded.substr(selector.size());
    return found;
  }
  if (name == kButtonRule) {
    const std::string input = FindCssChunk(textStyles, ".input1");
    // 7 is the length of ".input1", so what is left starts right behind that selector.
    found.rule = std::string(kButtonRule) + (input.empty() ? "{}" : input.substr(7));
    // When the sheet does not hold this text, PutTextStyleRule adds the button rule and leaves the
    // plain input rule as it is.
    found.loaded = std::string(kButtonRule) + "{}";
  }
  return found;
}

std::string PutTextStyleRule(const std::string& textStyles, std::string& loaded, const std::string& selector,
                             const std::string& body) {
  const std::string written = LowerAscii(selector) + "{" + body + "}";
  std::string sheet;
  if (!loaded.empty() && FindAsciiNoCase(textStyles, loaded) != std::string::npos)
    sheet = ReplaceFirstNoCase(textStyles, loaded, written);
  else if (Contains(textStyles, kRuntimeEnd))
    sheet = ReplaceFirst(textStyles, kRuntimeEnd, written + "\r\n" + kRuntimeEnd);
  else
    sheet = textStyles + "\r\n" + written + "\r\n";
  loaded = written;
  return sheet;
}

}  // namespace vlm
