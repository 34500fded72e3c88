// How a tab block shows in the page editor: the table takes the page area's
// (else the container's) colour, the container's border and padding, the
// block's width, and the tabs' and page area's heights.
#pragma once
#include <string>

#include "document/core/document.h"
#include "properties/core/blocks/tab_block_params.h"

namespace vlm::props {

// Width: the block's width text (pixels, or "N%"); pageHeight: the page
// area's height of horizontal tabs.
void ApplyTabEditorLook(richdoc::Table& table, const TabBlockParams& params, const std::string& width,
                        const std::string& pageHeight);

// Vertical tabs' allowance for the container: twice its padding (or its left
// and right padding) and twice the table's border.
int TabQuirksWidth(const std::string& containerPaddingCss, int tableBorderWidth);

}  // namespace vlm::props
