// Putting pictures on top of each other.
#pragma once
#include <QPoint>

#include "imaging/core/pictures/picture.h"

namespace vlm {

// A new picture with alpha of Base's size. Inside Over's rectangle at Pos
// every pixel takes Over's alpha, and Over's colour where that alpha is not 0
// (else Base's colour); outside it Base's colour and alpha stay. A picture
// without alpha shows 0 where it has its transparent colour, else 255.
Picture OverlayPng(const Picture& base, const Picture& over, QPoint pos);
// The same with Base itself as the result.
void OverlayPngInPlace(Picture& base, const Picture& over, QPoint pos);

// Over blended onto Base by Over's alpha, pixel by pixel (both with alpha,
// the overlapping part of two sizes); Base's alpha only grows.
void DrawPngOverPng(Picture& base, const Picture& over);

struct MaskedBlend {
  bool ignoreMask = false;           // Over replaces Base wherever it has a pixel
  bool useOverAlpha = false;         // with softMask: weigh by Over's alpha where the mask is partly open
  bool softMask = false;             // grey mask values weigh; else only full black/white count
  int rowOffset = 0, colOffset = 0;  // where in Over Base's (0, 0) is read
};
// Blends Over into Base through a grey mask (its blue byte; a mask shorter
// than Base repeats its first row). Black shows Over, white keeps Base.
void BlendPngMasked(Picture& base, const Picture& over, const Picture& mask, const MaskedBlend& how);

// Count copies side by side (Horizontal) or one under the other, as a new
// picture with alpha. A count below 1 leaves the picture as it is.
void TilePng(Picture& png, bool horizontal, int count);

}  // namespace vlm
