// A template's three-state button picture cut into its left cap, middle and
// right cap. The button writer draws page buttons from the three parts the
// project's template last gave, kept program-wide.
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct ButtonParts {
  Picture left, middle, right;
};

// The parts of the open project's template button.
ButtonParts& templateButtonParts();

// Cuts the picture's top third (height div 3): LeftWidth columns from the
// left (when above 0), the middle (width − LeftWidth − RightWidth, or 20 when
// that is negative) from column LeftWidth, and RightWidth columns from the
// right (when above 0); parts not cut stay as they were. False, and nothing
// changed, when the file is missing; an unreadable one throws PictureError.
bool SplitButtonImage(const std::string& fileName, int leftWidth, int rightWidth, ButtonParts& parts);

}  // namespace vlm
