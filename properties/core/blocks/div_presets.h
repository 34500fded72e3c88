// What a div box preset ("div.ini") becomes on a box: its automatic colours
// taken from the page, its columns fitted to the box's columns, and the
// presets whose columns scroll instead of spilling.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm::props {

// Every "#auto1", "#auto2" and "#auto3" becomes a shade of the page's
// background in the editor, six hex digits without "#"; a text without
// "#auto" comes back unchanged.
std::string ResolveAutoColors(TColor editorColour, std::string text);

// The named two-column presets get "overflowx=auto" for every
// "overflowx=visible".
std::string PresetWithScrollingColumns(std::string_view presetName, std::string text);

// The column blocks a preset gives a box of `current.size()` columns: the
// preset's block of the column, else its last block renumbered for the
// column. Unless presetWidths, each keeps the width key of its current block.
std::vector<std::string> PresetColumnBlocks(std::string_view preset, const std::vector<std::string>& current,
                                            bool presetWidths);

}  // namespace vlm::props
