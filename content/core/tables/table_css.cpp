/*
 * Turns the numbers and fields of tables and cells into CSS text. CellStyleDeclarations builds a
 * cell's style from the other functions here: the border first, then size, background and
 * alignment, and the hidden sides last. An empty string from a helper means there is nothing to
 * declare, and the piece is left out. The functions keep no state, so the result depends only on
 * the table, the cell and the page type in the context.
 */
#include "content/core/tables/table_css.h"

#include "content/core/export/export_context.h"
#include "content/core/links/link_markup.h"
#include "content/core/styles/site_text_css.h"
#include "foundation/core/css/css_colour.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// A stretched picture is handled like a centred one: both are written as a single picture in the
// middle.
bool PictureCentred(int backgroundStyle) {
  return backgroundStyle == richdoc::kBackgroundStretched || backgroundStyle == richdoc::kBackgroundCentered;
}

// The first source that is set wins: the cell's own CSS, then a picture file, then a plain colour.
// With none of them the result is empty.
std::string CellBackgroundCss(const richdoc::Table& table, const richdoc::Cell& cell) {
  if (!cell.cellCss.empty()) {
    // A colour stored broken (before typed colours were checked) drops out.
    const std::string css = WithoutBrokenHexColours(cell.cellCss);
    // Text that already names the folder keeps its addresses, so the prefix is not added twice.
    // Otherwise "url(a.png)" becomes "url(../extimages/a.png)".
    if (PosText("extimages", css) > 0) return css;
    return ReplaceAll(css, "url(", "url(../extimages/");
  }
  if (!cell.backgroundImageFileName.empty()) {
    std::string css = "background:";
    // A colour equal to the table's is not repeated beside the picture.
    if (cell.color != table.color && cell.color != richdoc::kNoColour) css += " " + CssColourText(cell.color);
    css += " url(../extimages/" + SafeHrefText(cell.backgroundImageFileName) + ")";
    // An explicit repeat or position overrules the background styles below. With the picture
    // "a.png" and only the repeat "repeat-x", the text is "background: url(../extimages/a.png)
    // repeat-x;".
    if (!cell.backgroundRepeat.empty() || !cell.backgroundPosition.empty()) {
      if (!cell.backgroundRepeat.empty()) css += " " + cell.backgroundRepeat;
      if (!cell.backgroundPosition.empty()) css += " " + cell.backgroundPosition;
      css += ";";
    } else if (PictureCentred(cell.backgroundStyle)) {
      css += " no-repeat center center;";
    } else if (PictureCentred(table.backgroundStyle)) {
      css += " repeat left top;";
    } else {
      css += ";";
    }
    return css;
  }
  if (cell.color != richdoc::kNoColour) return "background: " + CssColourText(cell.color) + ";";
  return {};
}

}  // namespace

// The sign carries the unit: 120 gives "120px", -50 gives "50%". For 0 the callers write no
// declaration.
std::string TableLengthText(int length) {
  if (length > 0) return std::to_string(length) + "px";
  if (length < 0) return std::to_string(-length) + "%";
  return {};
}

std::string TableBorderStyleName(int style) {
  switch (style) {
    case 0: return "outset";
    case 1: return "inset";
    case 3: return "dashed";
    case 4: return "dotted";
    default: return "solid";
  }
}

// A colour without CSS text falls back to black, so the declaration always names a colour.
std::string BorderDeclaration(int width, int style, richdoc::Colour colour) {
  std::string hex = CssColourText(colour);
  if (hex.empty()) hex = "#000000";
  return "border: " + std::to_string(width) + "px " + TableBorderStyleName(style) + " " + hex + ";";
}

std::string CellStyleDeclarations(const richdoc::Table& table, const richdoc::Cell& cell,
                                  const ExportContext& context) {
  std::vector<std::string> parts;
  // Either border colour makes the cell write its own border, but only borderColor is used for
  // drawing; with just the light colour set, the table's cell border colour is taken.
  const bool ownBorder = cell.borderColor != richdoc::kNoColour || cell.borderLightColor != richdoc::kNoColour;
  if ((ownBorder || context.page.type == page_type::kFooter) && table.cellBorderWidth > 0)
    parts.push_back(
        BorderDeclaration(table.cellBorderWidth, table.cellBorderStyle,
                          cell.borderColor != richdoc::kNoColour ? cell.borderColor : table.cellBorderColor));
  if (std::string width = TableLengthText(cell.bestWidth); !width.empty()) parts.push_back("width:" + width + ";");
  if (std::string height = TableLengthText(cell.bestHeight); !height.empty()) parts.push_back("height:" + height + ";");
  if (std::string background = CellBackgroundCss(table, cell); !background.empty()) parts.push_back(background);
  if (cell.vAlign == richdoc::CellVAlign::Middle) parts.push_back("vertical-align:middle;");
  if (cell.vAlign == richdoc::CellVAlign::Bottom) parts.push_back("vertical-align:bottom;");
  // These must follow the border shorthand, which sets all four sides, because the later
  // declaration wins in CSS. They are also written when the cell got no shorthand above.
  if (table.cellBorderWidth > 0) {
    if (!cell.borderTop) parts.push_back("border-top: none;");
    if (!cell.borderRight) parts.push_back("border-right: none;");
    if (!cell.borderBottom) parts.push_back("border-bottom: none;");
    if (!cell.borderLeft) parts.push_back("border-left: none;");
  }
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : " ") + part;
  return joined;
}

}  // namespace vlm
