// Cutting blocks out of pictures. Parts that lie outside the source are
// clipped: they stay as the new picture starts (white, and transparent when
// the source has alpha).
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// The Width × Height block of Source starting at (Left, Top); when Left is 0
// the block starts at column Part × (Width + 1) instead, so equal slices with
// a one-pixel gap can be taken by number. Alpha is kept when Source has it.
Picture CropPng(const Picture& source, int part, int width, int height, int top, int left);

// Copies Rect of Source (right and bottom edges included) into Target at (0, 0).
void CopyPngRect(const Picture& source, Picture& target, PictureRect rect);

}  // namespace vlm
