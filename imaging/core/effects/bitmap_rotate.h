// Quarter turns and cutting a region, pixel by pixel.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// A quarter turn clockwise (the result is height × width).
Picture RotateBitmap90(const Picture& source);
Picture RotateBitmap180(const Picture& source);
// A quarter turn anticlockwise.
Picture RotateBitmap270(const Picture& source);
// The pixels of Rect, right and bottom edges included, clipped to the source.
Picture CopyBitmapRegion(const Picture& source, PictureRect rect);

}  // namespace vlm
