// Colour fills drawn on a canvas (a QPainter on a picture). Rectangles give
// their edges; right and bottom are outside, as with every canvas fill.
#pragma once
#include <QPainter>
#include <vector>

#include "foundation/core/colours/colours.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

enum GradientDirection : int { kGradientLeftToRight = 0, kGradientTopToBottom = 1 };

// A linear gradient, one line per step: n = the rectangle's width (or height)
// and lines 0 to n, the last in Color2. Reverse swaps the colours.
void DrawGradient(QPainter& canvas, PictureRect rect, TColor color1, TColor color2, int direction, bool reverse);

// A gradient through several colours: the extent is cut into equal bands, one
// DrawGradient between each pair of neighbours. Nothing for fewer than two
// colours or a direction other than 0 and 1.
void FillGradientSteps(QPainter& canvas, PictureRect rect, const std::vector<TColor>& colors, int direction,
                       bool reverse);

// 256 bands from Color1 to Color2 across the width, or down the height when Vertical.
void FillGradientRect(QPainter& canvas, TColor color1, TColor color2, bool vertical, PictureRect rect);

void FillRectColor(QPainter& canvas, PictureRect rect, TColor color);

}  // namespace vlm
