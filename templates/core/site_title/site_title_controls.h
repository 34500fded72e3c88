// What the website title form shows of a title picture's settings, and the
// settings text made from it again: the keys the form does not show keep
// their values.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct SiteTitleControls {
  std::string fontName;
  int fontSize = 0;
  TColor fontColor = clBlack, shadowColor = clBlack;
  bool bold = false, italic = false, underline = false;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  bool shadow = false;
  int shadowX = 1, shadowY = 1;
  bool quickBlur = false;
  bool antialias = false;
  int aaLevel = 0;
  int angle = 0;
  int opacity = 100;
  bool reflection = false;
  int reflectionHeight = 40, reflectionOpacity = 60, reflectionOffset = 0;
  int rectLeft = 0, rectTop = 0, rectRight = 0, rectBottom = 0;
  bool jpeg = true;
  // Read only: they decide what the form offers.
  bool autoWidth = false, use32 = false;
  int imageWidth = 0;
  std::string backImage;  // BACKIMAGEPATH when BACKIMAGEON
};

SiteTitleControls ReadSiteTitleControls(const std::string& settings, int charset);

// Base (the stored block) with the controls' values in place.
std::string SiteTitleSettingsText(const std::string& base, const SiteTitleControls& controls, int charset);

}  // namespace vlm
