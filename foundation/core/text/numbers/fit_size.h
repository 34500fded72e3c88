// The size of a picture fitted to a box, keeping its proportions.
#pragma once

namespace vlm {

enum FitMode : int {
  kFitInside = 0,
  kFitBoxWidth = 1,
  kFitBoxHeight = 2,
  kFitInsideOrCover = 3,  // with Cover: the smallest size that covers the box
};

// Rounds halves to the even neighbour. A zero or negative size (picture or
// box) gives 0 × 0, as there is nothing to scale.
void CalcFitSize(int width, int height, int boxWidth, int boxHeight, int& newWidth, int& newHeight, int mode,
                 bool cover);

}  // namespace vlm
