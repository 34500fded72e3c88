// The image factory's effects by the tag of their button, its six tints and
// the grey or tinted copy other dialogs make of a picture.
#pragma once
#include <string>

#include "imaging/core/effects/effect_random.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// The effect of the button with the tag on an opaque copy of the picture,
// with the value slider's position (0 to 100): 0 contrast, 2 Gaussian blur,
// 3 split blur, 5 texturize, 10 mosaic, 11 grey, 12 anti-alias, 13 invert,
// 14 and 15 mirrors, 19 noise, 20 saturation, 21 spray. False for any other
// tag, the picture then unchanged.
bool ApplyFactoryEffect(Picture& picture, int tag, int value, EffectRandom& random);

struct ChromaPair {
  int u = 0, v = 0;
};
// The chroma pair of the tint button with the tag (1 to 6); 0, 0 for others.
ChromaPair TintButtonPair(int tag);
// "u,v" as the user typed it: each part that does not convert keeps the
// fallback's value; both are limited to 0–255.
ChromaPair ParseChromaPair(const std::string& text, ChromaPair fallback);
// Every pixel keeps its brightness and takes the chroma pair's tone (u and v
// limited to 0–255); the result is opaque.
void TintPicture(Picture& picture, int u, int v);
// Cb 1000 turns the picture grey (Cr unused); any other pair tints it.
void ApplyImageEffect(Picture& picture, int cb, int cr);

}  // namespace vlm
