/*
 * Reads and writes a list block's parameter text and carries its look over to an editor table.
 * Sections are cut out first, then single keys, and the box-style keys are turned into CSS before
 * the block helpers derive colours, border and padding from it. Writing goes the other way: one
 * section's text is built whole and then put in place of the old one. The table look is applied
 * from the container section first and from the row sections last.
 */
#include "properties/core/blocks/ul_block_params.h"

#include "content/core/layout/row_styles.h"
#include "content/core/params/style_params_css.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/blocks/block_editor_look.h"

namespace vlm::props {
namespace {

std::string UlOpen(int n) { return "[" + std::to_string(n) + "]"; }
std::string UlClose(int n) { return "[/" + std::to_string(n) + "]"; }
std::string UlBool(bool on) { return on ? "TRUE" : "FALSE"; }

// The unit is dropped before parsing, so "120px" and "120" both give 120; a missing value gives 0.
int UlPixels(std::string_view text) { return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), 0); }

}  // namespace

std::string GetUlSection(std::string_view params, int n) {
  return ExtractBetween(params, UlOpen(n), UlClose(n), {}, true);
}

std::string SetUlSection(std::string_view params, int n, std::string_view section) {
  std::string out(params);
  const size_t open = FindAsciiNoCase(out, UlOpen(n));
  // The closing marker is looked for only after the opening one. If there is no opening marker,
  // npos is passed on and the section is appended below.
  const size_t close = open == std::string::npos ? open : FindAsciiNoCase(out, UlClose(n), open);
  if (close != std::string::npos) {
    const size_t from = open + UlOpen(n).size();
    out.replace(from, close - from, section);
  } else {
    out += UlOpen(n) + std::string(section) + UlClose(n);
  }
  return ReplaceAll(out, "%%%", "%");
}

// Pass whole key names: "width=" would also match inside "div_width=".
std::string UlSectionValue(std::string_view section, std::string_view key, std::string_view fallback) {
  return ExtractBetween(section, std::string(key) + "=", "&", fallback);
}

std::string UlSectionCss(std::string_view section, std::string_view cssKey) {
  // The key's presence decides, not its value: "backgroundcss=&" gives empty CSS and does not fall
  // back to the older keys. The "=" keeps "backgroundcssactive=" from matching.
  if (FindAsciiNoCase(section, std::string(cssKey) + "=") != std::string::npos)
    return UrlDecode(UlSectionValue(section, cssKey));
  return StyleParamsToCss(section);
}

std::string BuildUlSection(const UlSectionValues& v, int n) {
  // Values go in as they are, so they must arrive with "&" already encoded. The text starts and
  // ends with "&" to give the last value the terminator that UlSectionValue looks for.
  std::string s = "&upd=true&backgroundcss=" + v.background + "&backgroundcssactive=" + v.backgroundActive +
                  "&div_width=" + v.width + "&div_height=" + v.height + "&div_lineheight=" + v.lineHeight +
                  "&div_display=" + v.display + "&bordercss=" + v.border + "&paddingcss=" + v.padding +
                  "&margincss=" + v.margin + "&borderradiuscss=" + v.radius + "&overflowx=" + v.overflow +
                  "&float=" + v.floatSide;
  if (n == 0) {
    s += "&accordion=" + UlBool(v.accordion) + "&accordion_row=" + std::to_string(v.openRow) +
         "&pc_on=" + UlBool(v.settingsShown) + "&id=" + v.id + "&title=" + v.title + "&idforli=" + UlBool(v.idForRows);
  } else {
    s += "&applyto=" + std::to_string(v.applyTo);
  }
  return s + "&pc_on=" + UlBool(v.settingsShown) + "&";
}

void ApplyUlEditorLook(richdoc::Table& table, std::string_view params) {
  const std::string container = GetUlSection(params, 0);
  const std::string overflow = UlSectionValue(container, "overflowx", "visible");
  // Both bits are cleared first so that a repainted table does not keep them from earlier
  // parameters. They come back only for overflow "auto" or "hidden"; a missing "overflowx" counts
  // as "visible".
  table.options &= ~(8 | 16);
  if (overflow == "auto" || overflow == "hidden") {
    if (ParseBoolExpr(UlSectionValue(container, "div_specifyHeight", "false"))) table.options |= 16;
    if (ParseBoolExpr(UlSectionValue(container, "div_specifyWidth", "false"))) table.options |= 8;
  }
  ApplyBlockBorder(table, UlSectionCss(container, "bordercss"));
  table.color = BlockBackgroundColour(UlSectionCss(container, "backgroundcss"));
  table.cellPadding = BlockCellPadding(UlSectionCss(container, "paddingcss"));
  table.cellVSpacing = table.cellHSpacing = 0;
  table.bestWidth = UlPixels(UlSectionValue(container, "div_width"));
  PaintUlRows(table, params);
}

void PaintUlRows(richdoc::Table& table, std::string_view params) {
  const RowStyleBlocks blocks = ReadRowStyleBlocks(params, false);
  for (int r = 0; r < table.rowCount(); ++r) {
    richdoc::Cell& cell = table.cell(r, 0);
    const RowStyleChoice choice = PickRowStyle(r, r == table.rowCount() - 1, blocks);
    // Number 0 means that no row section applies, but it is also the container's section number.
    // Without this skip such a row would take the container's colour and height.
    if (choice.blockNo == 0) continue;
    const std::string section = GetUlSection(params, choice.blockNo);
    cell.color = BlockBackgroundColour(UlSectionCss(section, "backgroundcss"));
    cell.bestHeight = UlPixels(UlSectionValue(section, "div_height"));
  }
}

}  // namespace vlm::props
