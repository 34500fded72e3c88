/*
 * Gives the editor's table the look of a tab block and computes the width allowance of a vertical
 * block's container. Both kinds get colour, border, padding and width; only horizontal tabs go on
 * to the row heights and tab colour, with the tabs in the first row and the page area in the
 * second.
 */
#include "properties/core/blocks/tab_editor_look.h"

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "properties/core/blocks/block_editor_look.h"

namespace vlm::props {
namespace {

int TabPixels(const std::string& text) { return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), 0); }

}  // namespace

void ApplyTabEditorLook(richdoc::Table& table, const TabBlockParams& params, const std::string& width,
                        const std::string& pageHeight) {
  richdoc::Colour colour = BlockBackgroundColour(params.page);
  if (colour == richdoc::kNoColour) colour = BlockBackgroundColour(params.cont);
  table.color = colour;
  ApplyBlockBorder(table, params.cont);
  table.cellPadding = BlockCellPadding(params.cont);
  table.options |= kSlidingBlockTableOptions;
  const std::string size = params.vertical ? params.contwidth : width;
  // A blank width text keeps the table's present bestWidth.
  if (!Trim(size).empty()) table.bestWidth = BlockLength(size, table.bestWidth);
  if (params.vertical || table.rowCount() < 2) return;
  const int height = BlockLength(pageHeight, 0);
  const int tabHeight = TabPixels(params.tabheight);
  const richdoc::Colour tabColour = BlockBackgroundColour(params.tab);
  for (richdoc::Cell& cell : table.rows[1].cells) cell.bestHeight = height;
  for (richdoc::Cell& cell : table.rows[0].cells) {
    // A tab height that is blank or 0 leaves the cell's own height.
    if (tabHeight > 0) cell.bestHeight = tabHeight;
    cell.color = tabColour;
  }
}

int TabQuirksWidth(const std::string& containerPaddingCss, int tableBorderWidth) {
  TCssPaddingStyle padding;
  ParseCssPadding(containerPaddingCss, padding, false);
  // A common padding of 10 with a border of 1 gives 22; left 5 and right 8 with the same border
  // give 15.
  const int inner =
      !padding.All.empty() ? 2 * TabPixels(padding.All) : TabPixels(padding.Left) + TabPixels(padding.Right);
  return inner + 2 * tableBorderWidth;
}

}  // namespace vlm::props
