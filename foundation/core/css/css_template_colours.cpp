#include "foundation/core/css/css_template_colours.h"

#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"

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

}  // namespace

std::string GetChartColorsFromCss(std::string_view css) {
  TCssFontStyle label;
  ParseCssFont(ExtractBetween(css, ".a_chart_label", "}"), label, true);
  return Quoted(RuleBackgroundColour(css, ".a_chart_color1"), "ff0000") + "," +
         Quoted(RuleBackgroundColour(css, ".a_chart_color2"), "ff0000") + ",\"cccccc\"," +
         Quoted(label.Color, "000000");
}

TColor GetTemplateCssBackgroundColor(const std::string& projectFolder, std::string_view selector,
                                     TColor defaultColor) {
  const std::string colour = RuleBackgroundColour(LoadTextFile(projectFolder + "template/styles.css"), selector);
  return colour.empty() ? defaultColor : HtmlToColor(colour);
}

}  // namespace vlm
