// Colour and alpha routines over pictures: tinting, turning drawings into
// coloured text, opacity, fading and trimming.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// Maps grey rows onto the range from Color to white (the red byte d of a
// pixel gives d × (255 − c) / 255 + c per channel c of Color). Pictures
// without alpha first take Color2's red value off d. LastRow −1 means the
// last row; rows outside the picture are skipped. With alpha, only pixels that
// show (alpha not 0) change.
void TintPngRows(Picture& png, TColor color, int firstRow, int lastRow, TColor color2);

// Black drawing on a key colour (the bottom-left pixel) becomes NewColor with
// alpha 255 − red; key pixels become transparent. Only pictures with alpha.
void KeyColorToAlpha(Picture& png, TColor newColor);

// Alpha from a grey mask (255 − its blue byte) and the colour Color darkened
// by the same amount; a picture without alpha gets an opaque channel first.
void MaskToPngAlpha(Picture& png, const Picture& mask, TColor color);

// Every alpha that is not 0 is scaled to Percent; adds an opaque channel first.
void SetPngOpacity(Picture& png, int percent);

// Row i of H fades to (1 − i/H)² × Percent/100 of its alpha.
void FadePngAlpha(Picture& png, int percent);

struct ThirdsColors {
  TColor top = clBlack, middle = clBlack, bottom = clBlack;
};
// The colour in the middle of each horizontal third.
ThirdsColors GetPngThirdsColors(const Picture& png);

// Cuts empty rows off the bottom: the last row (scanning up from the
// second-last one) holding a pixel with alpha 6 or more that is not pure
// white (any such pixel with KeepWhite) becomes the last row. Only pictures
// with alpha; unchanged when no row qualifies or the second-last one does.
void TrimPng(Picture& png, bool keepWhite);

}  // namespace vlm
