// How the ribbon adapts to the screen at the first showing: taller on
// screens of more than 96 pixels per inch, compact on narrow work areas.
#pragma once

namespace vlm {

inline constexpr int kRibbonPagesHeight = 92;  // at 96 pixels per inch
inline constexpr int kCompactBelowWidth = 1200;

// The height of the ribbon's pages for the screen's pixels per inch.
int RibbonPagesHeight(double pixelsPerInch);
// Narrower buttons and boxes when the work area is narrower than 1200 pixels.
bool UseCompactRibbon(int workAreaWidth);

}  // namespace vlm
