/*
 * Fills the colour placeholders in the blocks section of a style sheet with three sets of shades
 * derived from one colour. A style sheet without that section comes back unchanged.
 */
#include "templates/core/import/block_colors.h"

#include <string>

#include "foundation/core/colours/colour_shades.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/search/text_replace.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {

std::string FillBlockColors(std::string_view css, std::string_view colorText) {
  const std::string section = ChunkBetween(css, "/*blocks*/", "/*endblocks*/");
  if (section.empty()) return std::string(css);
  const TColor color = HtmlToColor(colorText);
  std::string filled = section;
  // Each pair is a placeholder number and its shade step, so %BG1% is made with step 32 and %BG3%
  // with step 8.
  for (const auto& [n, step] : {std::pair{1, 32}, std::pair{2, 16}, std::pair{3, 8}}) {
    std::string mid, far, base;
    GetColorShades(step, color, mid, far, base);
    // The text colour is chosen against base, the shade that goes into %CA.
    const std::string text = ColorToHtml(ContrastTextColor(HtmlToColor(base)));
    const std::string number = std::to_string(n);
    filled = ReplaceAll(filled, "%BG" + number + "%", mid);
    filled = ReplaceAll(filled, "%BO" + number + "%", far);
    filled = ReplaceAll(filled, "%CA" + number + "%", base);
    filled = ReplaceAll(filled, "%FC" + number + "%", text);
  }
  // The original section serves as the search text, which is why the filling was done on a copy.
  return ReplaceAll(css, section, filled);
}

}  // namespace vlm
