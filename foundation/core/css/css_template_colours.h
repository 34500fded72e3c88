// Colours that scripts and plugins take from a template's stylesheet.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/colours/colours.h"

namespace vlm {

// The four chart colours of a stylesheet as a script array's items:
// "\"c1\",\"c2\",\"cccccc\",\"c4\"", the first two from the backgrounds of
// .a_chart_color1 and .a_chart_color2 (default ff0000), the last from the
// text colour of .a_chart_label (default 000000).
std::string GetChartColorsFromCss(std::string_view css);

// The background colour of Selector's own rule (any case; also in a list
// of selectors) in the stylesheet Css; Default when it names none.
TColor CssRuleBackgroundColor(std::string_view css, std::string_view selector, TColor defaultColor);

// As CssRuleBackgroundColor, in the project's template/styles.css; Default
// also when the file is missing. ProjectFolder ends with "/".
TColor GetTemplateCssBackgroundColor(const std::string& projectFolder, std::string_view selector, TColor defaultColor);

}  // namespace vlm
