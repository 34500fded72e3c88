// What the block dialogs share to show a block in the page editor: a size
// text as the editor keeps it, a colour text, and a table's border and cell
// padding read from the block's CSS.
#pragma once
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm::props {

// The table options of tabs and slide bars: editing, row and column sizing,
// content size ignored.
inline constexpr int kSlidingBlockTableOptions = 1 | 2 | 4 | 8 | 16;

// Pixels, or minus the number for a percentage; `fallback` without a number.
int BlockLength(std::string_view text, int fallback);
// No colour for an empty text or "none".
richdoc::Colour BlockColour(std::string_view text);
// Border width, colour and shown sides from a border declaration; a table
// without side checks shows all four sides.
void ApplyBlockBorder(richdoc::Table& table, const std::string& css);
// The overall padding, else the top one, else 0.
int BlockCellPadding(const std::string& css);
// The background colour of a background declaration, or a gradient's first
// colour; none without one.
richdoc::Colour BlockBackgroundColour(const std::string& css);

}  // namespace vlm::props
