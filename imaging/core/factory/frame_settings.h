// The frame and drop shadow the images wizard puts on its pictures: the
// values of the frame dialog, read from and stored into the image tools'
// settings, kept as presets ("pfpresets.ini"), and drawn.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

class TIFIni;

struct FrameSettings {
  int width1 = 10, width2 = 10, width3 = 10;  // outer, middle and inner band
  TColor color1 = clBlack, color2 = clBlack, color3 = clBlack;
  int opacity = 100;   // percent, of the banded frame
  bool faded = false;  // a fading frame of width 1 and colour 1 instead of bands
  bool frameOn = true, shadowOn = false;
  bool applyToBoth = false;  // on pop-up pictures too
  int shadowWidth = 5, shadowOpacity = 60, shadowOffset = 0;
  TColor shadowBackground = clWhite;
};

FrameSettings FrameFromSettings(const TIFIni& settings);
void StoreFrameSettings(const FrameSettings& frame, TIFIni& target);

// A preset's text: the settings lines of an object without a file that
// holds only the frame. Reading it takes keys in any case, absent ones as
// their preset defaults; apply-to-both and the shadow's background are not
// part of a preset and keep the values of `current`.
std::string FramePresetText(const FrameSettings& frame);
FrameSettings FrameFromPresetText(const std::string& text, const FrameSettings& current);

// The frame (when on), every width times Scale, as the preview shows a
// picture Scale times larger than it is drawn.
void DrawPictureFrame(Picture& picture, const FrameSettings& frame, int scale);
// The drop shadow (when on); the picture grows by the shadow.
void DrawPictureShadow(Picture& picture, const FrameSettings& frame);

}  // namespace vlm
