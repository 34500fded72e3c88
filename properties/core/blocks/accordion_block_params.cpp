/*
 * Turns one bracketed section of an accordion's parameter text into an AccordionSection and back,
 * and paints the result on the editor's table. Reading picks the section with GetUlSection and
 * each key with UlSectionValue, and the CSS texts are URL-decoded on the way.
 * ApplyAccordionEditorLook reads section 0 for the table as a whole, then hands over to
 * PaintAccordionHeaders, which reads sections 1 and 2 for the cells of the second row. Nothing is
 * kept between calls; each works from the text it is given.
 */
#include "properties/core/blocks/accordion_block_params.h"

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/blocks/block_editor_look.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm::props {
namespace {

constexpr int kAccordionIgnoreContentSize = 8 | 16;

std::string AccordionBool(bool on) { return on ? "TRUE" : "FALSE"; }

std::string AccordionCss(std::string_view section, std::string_view key) {
  return UrlDecode(UlSectionValue(section, key));
}

// The value after the first "&key=" replaced by `value`.
std::string ReplaceAccordionValue(std::string text, std::string_view key, const std::string& value) {
  // A value counts only when an ampersand closes it; without the key or that ampersand the text
  // comes back as it was. With 640 for div_width, "&div_width=100&" becomes "&div_width=640&".
  const std::string marker = "&" + std::string(key) + "=";
  const size_t at = FindAsciiNoCase(text, marker);
  if (at == std::string::npos) return text;
  const size_t from = at + marker.size();
  const size_t end = text.find('&', from);
  if (end == std::string::npos) return text;
  return text.replace(from, end - from, value);
}

int AccordionPixels(const std::string& text) { return ParseInt(StripPx(text), 0); }

// The overall padding, else the left one, else 0.
int AccordionPadding(const std::string& css) {
  // The left side stands in for a missing overall padding, where BlockCellPadding takes the top
  // one, so the two helpers are not interchangeable.
  TCssPaddingStyle padding;
  ParseCssPadding(css, padding, false);
  return AccordionPixels(!padding.All.empty() ? padding.All : padding.Left);
}

}  // namespace

AccordionSection ReadAccordionSection(std::string_view params, int n) {
  const std::string text = GetUlSection(params, n);
  AccordionSection s;
  s.background = AccordionCss(text, "backgroundcss");
  s.border = AccordionCss(text, "bordercss");
  s.padding = AccordionCss(text, "paddingcss");
  s.margin = AccordionCss(text, "margincss");
  s.radius = AccordionCss(text, "borderradiuscss");
  s.overflow = UlSectionValue(text, "overflowx", "visible");
  s.settingsShown = ParseBoolExpr(UlSectionValue(text, "&pc_on"));
  // For the other sections the size, id, title and slide fields keep the struct's defaults.
  if (n != 0) return s;
  s.width = UlSectionValue(text, "div_width");
  // BuildAccordionSection writes upd=true into each section, so a width of 100 survives once the
  // text has been rebuilt.
  if (!ParseBoolExpr(UlSectionValue(text, "upd", "false")) && s.width == "100") s.width.clear();
  s.height = UlSectionValue(text, "div_height");
  s.id = UlSectionValue(text, "&id");
  s.title = UlSectionValue(text, "&title");
  s.initialSlide = ParseInt(UlSectionValue(text, "initialSlide", "1"), 1);
  s.onHover = ParseBoolExpr(UlSectionValue(text, "onhover", "0"));
  s.autoStart = ParseBoolExpr(UlSectionValue(text, "autostart", "0"));
  return s;
}

std::string BuildAccordionSection(const AccordionSection& s, int n) {
  std::string out = "&upd=true&backgroundcss=" + s.background + "&bordercss=" + s.border + "&paddingcss=" + s.padding +
                    "&margincss=" + s.margin + "&borderradiuscss=" + s.radius + "&overflowx=" + s.overflow +
                    "&div_width=" + s.width + "&div_height=" + s.height;
  if (n == 0)
    out += "&pc_on=" + AccordionBool(s.settingsShown) + "&id=" + s.id + "&title=" + s.title +
           "&initialSlide=" + std::to_string(s.initialSlide) + "&onhover=" + AccordionBool(s.onHover) +
           "&autostart=" + AccordionBool(s.autoStart);
  return out + "&pc_on=" + AccordionBool(s.settingsShown) + "&";
}

std::string FollowAccordionTableSize(std::string_view params, int width, int height) {
  // Each call changes the first match in the whole text, so the container's section has to stand
  // ahead of the others for its size to be the one that follows the table.
  return ReplaceAccordionValue(ReplaceAccordionValue(std::string(params), "div_height", std::to_string(height)),
                               "div_width", std::to_string(width));
}

void ApplyAccordionEditorLook(richdoc::Table& table, std::string_view params) {
  const AccordionSection container = ReadAccordionSection(params, 0);
  // Added to the options already set, which stay.
  table.options |= kAccordionIgnoreContentSize;
  table.color = BlockBackgroundColour(container.background);
  ApplyBlockBorder(table, container.border);
  table.cellPadding = AccordionPadding(container.padding);
  table.cellHSpacing = table.cellVSpacing = 0;
  // An empty width gives 0, "640px" gives 640 and "50%" gives -50, the sign marking a percentage.
  table.bestWidth = container.width.empty() ? 0 : BlockLength(container.width, 0);
  if (table.rowCount() > 1) {
    const int height = AccordionPixels(container.height);
    for (richdoc::Cell& cell : table.rows[1].cells) cell.bestHeight = height;
  }
  PaintAccordionHeaders(table, params);
}

void PaintAccordionHeaders(richdoc::Table& table, std::string_view params) {
  if (table.rowCount() < 2) return;
  const richdoc::Colour header = BlockBackgroundColour(ReadAccordionSection(params, 1).background);
  const richdoc::Colour slide = BlockBackgroundColour(ReadAccordionSection(params, 2).background);
  std::vector<richdoc::Cell>& cells = table.rows[1].cells;
  for (size_t c = 0; c < cells.size(); ++c) {
    // Columns 0, 2 and 4 are headers, columns 1, 3 and 5 the slides beside them.
    cells[c].color = c % 2 == 0 ? header : slide;
    cells[c].backgroundImageFileName.clear();
  }
}

}  // namespace vlm::props
