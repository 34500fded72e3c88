// Transparent text layers made from text images drawn black on white (titles
// and transparent font images).
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"
#include "imaging/core/text_images/text_image_renderer.h"

namespace vlm {

// The drawn file as text of Colour with alpha from its darkness.
Picture ColouredTextLayer(const std::string& file, TColor colour);

// The request drawn once more without its letters, as a shadow of
// ShadowColour ("sh" + the output's name), with Layer laid over it.
Picture UnderlayShadow(const TextImageRequest& drawn, const Picture& layer, TColor shadowColour);

}  // namespace vlm
