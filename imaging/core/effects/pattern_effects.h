// Effects that move pixels around: texture tiles, mosaic blocks, mirrors and spray.
#pragma once
#include "imaging/core/effects/effect_random.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// The whole picture shrunk into a square tile of min(width/2, height/2, Size)
// pixels, repeated over the picture from the top-left corner.
void Texturize(Picture& bitmap, int size);
// Size × Size blocks from the top-left corner take their top-left pixel's
// colour; Size 0 or 1 changes nothing.
void Mosaic(Picture& bitmap, int size);
// The right half becomes the mirror image of the left half.
void MirrorLeftToRight(Picture& bitmap);
// The lower half becomes the mirror image of the upper half.
void MirrorTopToBottom(Picture& bitmap);
// Each pixel, column by column, takes the colour of a random pixel up to
// Amount away (when that lies inside the picture).
void Spray(Picture& bitmap, int amount, EffectRandom& random);

}  // namespace vlm
