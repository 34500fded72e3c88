/*
 * Carries a div box's parameter text over to its table in the page editor. ApplyDivEditorLook sets
 * the table's own look first, then the height of every cell in the first row, and then lets the
 * column blocks set colour, width and borders cell by cell. Nothing is kept between calls apart
 * from what lands in the table.
 */
#include "properties/core/blocks/div_editor_look.h"

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/blocks/block_editor_look.h"

namespace vlm::props {
namespace {

// Blank and "auto" in any letter case both count as no size, so " AUTO " ends as -100 for a width
// and 0 for a height.
bool DivSizeSet(const std::string& text) {
  const std::string trimmed = Trim(text);
  return !trimmed.empty() && LowerAscii(trimmed) != "auto";
}

int DivBorderPixels(const std::string& text) { return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), 0); }

void ApplyDivColumn(richdoc::Cell& cell, const std::string& block, int column) {
  cell.color = BlockBackgroundColour(UrlDecode(DivColumnValue(block, "backgroundcss")));
  const std::string width = DivColumnValue(block, "s" + std::to_string(column) + "_div_width");
  // A blank column width gives 0, not the -100 that DivBestWidth gives a box without one.
  cell.bestWidth = Trim(width).empty() ? 0 : BlockLength(width, 0);
  TCssBorderStyle border;
  ParseCssBorder(UrlDecode(DivColumnValue(block, "bordercss")), border);
  // One side switched on makes the four flags decide side by side. With none on, the width alone
  // decides: "2px" draws all four sides, 0 draws none.
  const bool anySide = ParseBoolExpr(border.LeftOn) || ParseBoolExpr(border.TopOn) || ParseBoolExpr(border.RightOn) ||
                       ParseBoolExpr(border.BottomOn);
  const bool all = DivBorderPixels(border.Width) > 0;
  cell.borderLeft = anySide ? ParseBoolExpr(border.LeftOn) : all;
  cell.borderTop = anySide ? ParseBoolExpr(border.TopOn) : all;
  cell.borderRight = anySide ? ParseBoolExpr(border.RightOn) : all;
  cell.borderBottom = anySide ? ParseBoolExpr(border.BottomOn) : all;
}

}  // namespace

int DivBestWidth(const std::string& text) { return DivSizeSet(text) ? BlockLength(text, 100) : -100; }

int DivBestHeight(const std::string& text) { return DivSizeSet(text) ? BlockLength(text, 100) : 0; }

void ApplyDivEditorLook(richdoc::Table& table, const DivBlockParams& params) {
  table.color = BlockBackgroundColour(UrlDecode(params.Get("backgroundcss")));
  ApplyBlockBorder(table, UrlDecode(params.Get("bordercss")));
  table.cellPadding = BlockCellPadding(UrlDecode(params.Get("paddingcss")));
  table.bestWidth = DivBestWidth(params.Get("div_width"));
  const int height = DivBestHeight(params.Get("div_height"));
  // The bit is cleared as well as set, so a box that loses its height also loses the row sizing of
  // an earlier call.
  if (height != 0)
    table.options |= kDivRowSizing;
  else
    table.options &= ~kDivRowSizing;
  table.options |= kDivIgnoreContentHeight;
  if (table.rows.empty()) return;
  for (richdoc::Cell& cell : table.rows[0].cells) cell.bestHeight = height;
  // With one column or none the cells get no look of their own. The shorter of the two lists ends
  // the loop, and index 0 is column 1, as the key "s1_div_width" needs.
  if (params.columns.size() > 1)
    for (size_t c = 0; c < params.columns.size() && c < table.rows[0].cells.size(); ++c)
      ApplyDivColumn(table.rows[0].cells[c], params.columns[c], static_cast<int>(c) + 1);
}

}  // namespace vlm::props
