// Effects that change each pixel's colour on its own: contrast, lightness,
// saturation, grey, negative and noise. Alpha stays as it is; integer
// divisions truncate toward zero and results are limited to 0..255.
#pragma once
#include "imaging/core/effects/effect_random.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// Channels from 128 up move away from 127 by Amount/255 of their distance, lower ones likewise down.
void AdjustContrast(Picture& bitmap, int amount);
// Each channel moves Amount/255 of the way to white (a negative Amount darkens).
void AdjustLightness(Picture& bitmap, int amount);
// Each channel moves from the pixel's grey (the mean of its channels) by Amount/255 of its distance.
void AdjustSaturation(Picture& bitmap, int amount);
// The saturation amount of the image factory's slider (0 to 100): 100 div (v + 1) × 125.
int SaturationForSlider(int slider);
// Grey of 0.3 red + 0.59 green + 0.11 blue, rounded.
void Greyscale(Picture& bitmap);
void InvertBitmap(Picture& bitmap);
// Adds one random value in −Amount/2 .. Amount/2 to all three channels of each pixel.
void AddMonoNoise(Picture& bitmap, int amount, EffectRandom& random);

}  // namespace vlm
