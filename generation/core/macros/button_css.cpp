/*
 * Builds the CSS rules of one button class from a tagged style text. A skeleton with four named
 * slots is written first, then each slot is filled from the tag of the same name.
 */
#include "generation/core/macros/button_css.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string ButtonStyleToCss(const std::string& style, const std::string& suffix, const std::string& className) {
  if (style.find("<button_css>") == std::string::npos) return style;
  // Class "bpr_" with suffix "0" gives the selectors ".bpr_0", "a.bpr_0", "input.bpr_0" and so on.
  const std::string c = className + suffix;
  std::string css = "." + c + "{%button_css%}" + "a." + c + ",a." + c + ":visited,input." + c + ",button." + c +
                    "{%font_css%}" + "." + c + ".hover,." + c + ":hover{%hover_css%}" + "a." + c + ":hover,input." + c +
                    ":hover,button." + c + ":hover{%hover_font_css%}";
  for (const char* part : {"button_css", "font_css", "hover_css", "hover_font_css"}) {
    std::string name = part;
    std::string value = ExtractBetweenCS(style, "<" + name + ">", "</" + name + ">", "", true);
    ReplaceFirstIn(css, "%" + name + "%", value);
  }
  return css;
}

}  // namespace vlm
