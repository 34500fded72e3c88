// Flipping, resampling and rotating pictures with their alpha kept.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

void FlipPngVertical(Picture& png);

// Box-filtered resampling to the new size (for shrinking); false when a size
// is below 1.
bool ResizePng(Picture& png, int newWidth, int newHeight);
// Bilinear resampling to the new size (for stretching); false when a size is below 1.
bool StretchPng(Picture& png, int newWidth, int newHeight);

// Rotates by Angle degrees into a picture just large enough for the result;
// the corners around it stay transparent black (black where there is no alpha).
void RotatePng(Picture& png, double angle);

}  // namespace vlm
