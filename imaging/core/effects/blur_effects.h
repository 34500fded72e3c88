// Softening: the four-neighbour smoothing and the split blur, which averages
// four samples Distance pixels away diagonally.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// Every pixel off the one-pixel border becomes the mean of its four
// neighbours, in place from the top left (so left and upper ones are smoothed already).
void SmoothBitmap(Picture& bitmap);

// In place from the top row. A sample above the top or left of the left edge
// is taken from the pixel's own row or column; one past the bottom or right
// edge from row height − y (column width − x), kept inside the picture.
void SplitBlur(Picture& bitmap, int distance);
// The same with samples past an edge taken from the first or last row or column.
void SplitBlurClamped(Picture& bitmap, int distance);
// Passes + 1 split blurs of distance 3.
void GaussianBlur(Picture& bitmap, int passes);

}  // namespace vlm
