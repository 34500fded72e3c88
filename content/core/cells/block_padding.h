// The paddings of the cells of a block container (container type 1), taken
// from the container's parameter text: "paddingcss=" for one column,
// "<c_N>…<end>" per column otherwise.
#pragma once
#include <string_view>

#include "document/core/document.h"

namespace vlm {

// Fills every cell's padding (left, top, right, bottom in pixels); all 0 for
// tables that are not block containers. TableTag is the table item's tag.
void LoadBlockPadding(richdoc::Table& table, std::string_view tableTag);

}  // namespace vlm
