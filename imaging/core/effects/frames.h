// Decorations of the picture frame dialog and the images wizard: banded and
// fading frames and a soft drop shadow.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

struct BandFrame {
  int width1 = 0, width2 = 0, width3 = 0;  // outer, middle and inner band
  int opacity = 100;                       // percent
  TColor color1 = clBlack, color2 = clBlack, color3 = clBlack;
};
// Three nested bands painted over the picture at the opacity.
void DrawBandFrame(Picture& bitmap, const BandFrame& frame);

// A border fading from Color at the edge to nothing Width pixels in.
void DrawFadedFrame(Picture& bitmap, int width, TColor color);

// Puts the picture at (Offset, Offset) on a larger canvas of BackColor with
// a soft shadow of Size pixels; opacity 0 gives the full shadow, like 100.
void DrawDropShadow(Picture& bitmap, int size, int opacity, int offset, TColor backColor);

}  // namespace vlm
