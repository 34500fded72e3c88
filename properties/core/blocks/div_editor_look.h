// How a div box shows in the page editor: its table and cells take the
// box's background colour, border, padding, sizes and the columns' widths
// and colours from the parameter text, so the page shows the box roughly as
// the built site will.
#pragma once
#include "document/core/document.h"
#include "properties/core/blocks/div_block_params.h"

namespace vlm::props {

// Table options the box needs besides what the table has.
inline constexpr int kDivIgnoreContentHeight = 16;
inline constexpr int kDivRowSizing = 2;

// The width text as the editor keeps it: pixels, negative for percent,
// -100 for an empty or "auto" width; unreadable numbers count as 100.
int DivBestWidth(const std::string& text);
// The height likewise, 0 (none) for an empty or "auto" height.
int DivBestHeight(const std::string& text);

void ApplyDivEditorLook(richdoc::Table& table, const DivBlockParams& params);

}  // namespace vlm::props
