// The fifteen standard colours by number (colour choices stored as indexes).
#pragma once
#include "foundation/core/colours/colours.h"

namespace vlm {

// 0 to 14: black, navy, green, aqua, red, purple, maroon, silver, gray, blue,
// lime, olive, fuchsia, teal, yellow. Above 14 the index is first taken mod
// 14; a negative one gives black.
TColor IndexToColor(int index);

}  // namespace vlm
