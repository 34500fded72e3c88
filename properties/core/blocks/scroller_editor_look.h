// How a slide bar shows in the page editor: the table takes the container's
// colour, border and padding, the width of the visible slides (with the
// arrows beside them unless the slides run behind the arrows), and its
// second row the slides' height.
#pragma once
#include "document/core/document.h"
#include "properties/core/blocks/scroller_block_params.h"

namespace vlm::props {

void ApplyScrollerEditorLook(richdoc::Table& table, const ScrollerBlockParams& params);

}  // namespace vlm::props
