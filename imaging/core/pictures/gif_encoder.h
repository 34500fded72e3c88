// GIF files written with giflib: one frame, a palette from the colour
// quantiser, and a transparent entry for pixels with alpha below 128 (or of
// the picture's transparent colour when it has no alpha).
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

// maxColours 2 to 256. Throws PictureError when giflib fails.
std::string EncodeGif(const Picture& picture, int maxColours);

}  // namespace vlm
