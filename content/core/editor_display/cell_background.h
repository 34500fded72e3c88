// Where the page editor places a table cell's background picture: the
// repeat kind and position code (numbered as in background_css.h) of the
// cell's own values, unless the container's sections say otherwise.
#pragma once
#include <string_view>

#include "document/core/document.h"

namespace vlm {

struct BackgroundPlacement {
  int repeat = 0;
  int position = 0;
  bool operator==(const BackgroundPlacement&) const = default;
};

// List blocks ("type=ul") take "background-repeat=" and
// "background-position=" from the row's style section; layout blocks
// ("type=div", not horizontal lists) read the "backgroundcss=" of the
// column's "<c_N>" section.
BackgroundPlacement CellBackgroundPlacement(std::string_view tableTag, const richdoc::CellProperties& cell, int row,
                                            int col, bool lastRow);

}  // namespace vlm
