// Blending an overlay into a picture through a grey mask (template image editor).
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// A picture of Base's size: where the Overlay has a pixel at (column +
// ColOffset, row + RowOffset), Base and Overlay mixed by the mask (its blue
// byte; a mask shorter than Base repeats its first row): black shows the
// Overlay, white keeps Base, and greys mix only with SoftMask. Elsewhere Base.
Picture BlendBitmapMasked(const Picture& base, const Picture& overlay, const Picture& mask, int colOffset,
                          int rowOffset, bool softMask);

}  // namespace vlm
