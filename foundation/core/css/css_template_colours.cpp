/*
 * Picks single colours out of stylesheet text by cutting out one rule's declarations and handing
 * them to the background or font parser. Rules are found in two ways: the chart colours take the
 * text between a class name and a "}", while the single background lookup walks the rules and
 * compares whole selectors. In both, an empty colour after parsing means the rule set none, and a
 * default takes its place.
 */
#include "foundation/core/css/css_template_colours.h"

#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string RuleBackgroundColour(std::string_view css, std::string_view selector) {
  TCssBgStyle bg;
  ParseCssBackground(ExtractBetween(css, selector, "}"), bg, false);
  return bg.Color;
}

std::string Quoted(const std::string& colour, std::string_view fallback) {
  return "\"" + (colour.empty() ? std::string(fallback) : colour) + "\"";
}

// Whether a rule's selector text (a comment before it ignored) names
// Selector, alone or in a list.
bool NamesSelector(std::string_view selectors, std::string_view selector) {
  if (const size_t comment = selectors.rfind("*/"); comment != std::string_view::npos)
    selectors.remove_prefix(comment + 2);
  while (true) {
    const size_t comma = selectors.find(',');
    // Without a further comma the substr runs to the end, so the last or only selector is compared
    // before the loop gives up.
    if (SameTextAscii(TrimView(selectors.substr(0, comma)), selector)) return true;
    if (comma == std::string_view::npos) return false;
    selectors.remove_prefix(comma + 1);
  }
}

// The declarations of the first top-level rule of Selector (any case): a
// rule of ".megamenu li" or ".megamenu2" is not one of ".megamenu".
std::string_view RuleDeclarations(std::string_view css, std::string_view selector) {
  // With ".a{x}.b{y}" and ".b", the first pass compares ".a" and moves start to 5; the second
  // compares ".b" and returns "y". The result is a view into css, so css must outlive it.
  size_t start = 0;
  while (true) {
    const size_t open = css.find('{', start);
    if (open == std::string_view::npos) return {};
    const size_t close = css.find('}', open);
    // A last rule without its "}" still counts: its declarations then run to the end of the text.
    if (NamesSelector(css.substr(start, open - start), selector))
      return css.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    if (close == std::string_view::npos) return {};
    start = close + 1;
  }
}

}  // namespace

std::string GetChartColorsFromCss(std::string_view css) {
  TCssFontStyle label;
  ParseCssFont(ExtractBetween(css, ".a_chart_label", "}"), label, true);
  return Quoted(RuleBackgroundColour(css, ".a_chart_color1"), "ff0000") + "," +
         Quoted(RuleBackgroundColour(css, ".a_chart_color2"), "ff0000") + ",\"cccccc\"," +
         Quoted(label.Color, "000000");
}

TColor CssRuleBackgroundColor(std::string_view css, std::string_view selector, TColor defaultColor) {
  TCssBgStyle bg;
  ParseCssBackground(RuleDeclarations(css, selector), bg, false);
  return bg.Color.empty() ? defaultColor : HtmlToColor(bg.Color);
}

TColor GetTemplateCssBackgroundColor(const std::string& projectFolder, std::string_view selector, TColor defaultColor) {
  // The loaded text is a temporary that lives until this whole expression ends, so views into it
  // stay valid while the colour is parsed.
  return CssRuleBackgroundColor(LoadTextFile(projectFolder + "template/styles.css"), selector, defaultColor);
}

}  // namespace vlm
