/*
 * Picks the ribbon's height and width style from screen measures.
 */
#include "shell/core/window/screen_layout.h"

#include <cmath>

namespace vlm {

int RibbonPagesHeight(double pixelsPerInch) {
  if (pixelsPerInch <= 96) return kRibbonPagesHeight;
  // At 120 pixels per inch: 120 / 96 * 92 = 115.
  return static_cast<int>(std::lround(pixelsPerInch / 96 * kRibbonPagesHeight));
}

bool UseCompactRibbon(int workAreaWidth) { return workAreaWidth < kCompactBelowWidth; }

}  // namespace vlm
