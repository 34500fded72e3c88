// Grid lines outline borderless tables and cells in the page editor, in a
// colour that stays visible on whatever lies behind the table.
#pragma once
#include "foundation/core/colours/colours.h"

namespace vlm {

// The pen colour for grid lines over a document of colour Behind.
TColor GridLineColour(TColor behind);

}  // namespace vlm
