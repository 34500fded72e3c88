/*
 * Carries a slide bar's parsed parameters over to the editor's table: first the container's look,
 * then the total width, and last the height of the second row.
 */
#include "properties/core/blocks/scroller_editor_look.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "properties/core/blocks/block_editor_look.h"

namespace vlm::props {

void ApplyScrollerEditorLook(richdoc::Table& table, const ScrollerBlockParams& params) {
  table.color = BlockBackgroundColour(params.cont);
  ApplyBlockBorder(table, params.cont);
  table.cellPadding = BlockCellPadding(params.cont);
  table.options |= kSlidingBlockTableOptions;
  const int slideWidth = ParseInt(StripPx(params.slideWidth), 0);
  if (slideWidth > 0) {
    const int visible = std::max(params.visibleCount, 1);
    // Three slides of 200 with arrows adding up to 60 give 660, or 600 when the slides run behind
    // them.
    table.bestWidth = slideWidth * visible + (params.BehindArrows() ? 0 : params.ArrowsWidth());
  }
  if (table.rowCount() < 2) return;
  const int height = ParseInt(StripPx(params.slideHeight), 100);
  for (richdoc::Cell& cell : table.rows[1].cells) cell.bestHeight = height;
}

}  // namespace vlm::props
