/*
 * Moves the frame and shadow values between FrameSettings, the TIFIni settings and preset text,
 * and draws them onto a picture. Presets are written through StoreFrameSettings and the TIFIni
 * text form, but read key by key, because their defaults differ from those of the settings.
 * Drawing replaces the caller's picture with a flattened bitmap first, and leaves it untouched
 * when the part is switched off or the picture is empty.
 */
#include "imaging/core/factory/frame_settings.h"

#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "imaging/core/effects/frames.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/factory/image_factory_settings.h"

namespace vlm {
namespace {

int PresetInt(const std::string& text, const char* key, int fallback) {
  return ParseInt(GetLineValue(text, key, "="), fallback);
}
// The fallback is text that goes through the same parser as a stored value, so it must be a word
// ParseBoolExpr understands, such as "TRUE".
bool PresetBool(const std::string& text, const char* key, const char* fallback) {
  return ParseBoolExpr(GetLineValue(text, key, "=", fallback));
}

}  // namespace

FrameSettings FrameFromSettings(const TIFIni& s) {
  FrameSettings frame;
  frame.width1 = s.IF_FRAMEWIDTH;
  frame.width2 = s.IF_FRAME2WIDTH;
  frame.width3 = s.IF_FRAME3WIDTH;
  frame.color1 = s.IF_FRAMECOLOR;
  frame.color2 = s.IF_FRAME2COLOR;
  frame.color3 = s.IF_FRAME3COLOR;
  frame.opacity = s.IF_FRAMEOPACITY;
  frame.faded = s.IF_FRAMEFADED;
  frame.frameOn = s.IF_FRAMEON;
  frame.shadowOn = s.IF_SHADOWON;
  frame.applyToBoth = s.IF_APPLYTOBOTH;
  frame.shadowWidth = s.IF_SHADOWWIDTH;
  frame.shadowOpacity = s.IF_SHADOWOPACITY;
  frame.shadowOffset = s.IF_SHADOWOFFSET;
  frame.shadowBackground = s.IF_SHADOWBGCOLOR;
  return frame;
}

// The counterpart of FrameFromSettings: a new frame value has to be added to both, or it is lost
// on the way. Other settings in the target keep their values.
void StoreFrameSettings(const FrameSettings& frame, TIFIni& t) {
  t.IF_FRAMEWIDTH = frame.width1;
  t.IF_FRAME2WIDTH = frame.width2;
  t.IF_FRAME3WIDTH = frame.width3;
  t.IF_FRAMEFADED = frame.faded;
  t.IF_FRAMECOLOR = frame.color1;
  t.IF_FRAME2COLOR = frame.color2;
  t.IF_FRAME3COLOR = frame.color3;
  t.IF_FRAMEOPACITY = frame.opacity;
  t.IF_FRAMEON = frame.frameOn;
  t.IF_SHADOWON = frame.shadowOn;
  t.IF_APPLYTOBOTH = frame.applyToBoth;
  t.IF_SHADOWWIDTH = frame.shadowWidth;
  t.IF_SHADOWOPACITY = frame.shadowOpacity;
  t.IF_SHADOWOFFSET = frame.shadowOffset;
  t.IF_SHADOWBGCOLOR = frame.shadowBackground;
}

std::string FramePresetText(const FrameSettings& frame) {
  // An unbound object starts with zeros and empty texts, so the keys that do not belong to the
  // frame are written with those.
  TIFIni preset;
  StoreFrameSettings(frame, preset);
  return preset.SaveToText();
}

FrameSettings FrameFromPresetText(const std::string& text, const FrameSettings& current) {
  // Starting from the current values is what preserves applyToBoth and shadowBackground, which are
  // not read below.
  FrameSettings frame = current;
  frame.width1 = PresetInt(text, "IF_FRAMEWIDTH", 0);
  frame.width2 = PresetInt(text, "IF_FRAME2WIDTH", 0);
  frame.width3 = PresetInt(text, "IF_FRAME3WIDTH", 0);
  frame.frameOn = PresetBool(text, "IF_FRAMEON", "TRUE");
  frame.shadowOn = PresetBool(text, "IF_SHADOWON", "FALSE");
  frame.shadowWidth = PresetInt(text, "IF_SHADOWWIDTH", 5);
  frame.shadowOpacity = PresetInt(text, "IF_SHADOWOPACITY", 65);
  frame.shadowOffset = PresetInt(text, "IF_SHADOWOFFSET", 0);
  // Colours stand in the text as decimal numbers, so "IF_FRAMECOLOR=255" gives the TColor 255.
  frame.color1 = static_cast<TColor>(PresetInt(text, "IF_FRAMECOLOR", 0));
  frame.color2 = static_cast<TColor>(PresetInt(text, "IF_FRAME2COLOR", 0));
  frame.color3 = static_cast<TColor>(PresetInt(text, "IF_FRAME3COLOR", 0));
  frame.faded = PresetBool(text, "IF_FRAMEFADED", "FALSE");
  frame.opacity = PresetInt(text, "IF_FRAMEOPACITY", 0);
  return frame;
}

void DrawPictureFrame(Picture& picture, const FrameSettings& frame, int scale) {
  if (!frame.frameOn || picture.isEmpty()) return;
  picture = FlattenToBitmap(picture);
  if (frame.faded) {
    // Only the first width and colour count here; opacity and the other bands are ignored.
    DrawFadedFrame(picture, scale * frame.width1, frame.color1);
    return;
  }
  // Only widths follow the scale: a band of 10 at scale 2 is drawn 20 wide, while the opacity
  // stays the same percentage.
  DrawBandFrame(picture, {.width1 = scale * frame.width1,
                          .width2 = scale * frame.width2,
                          .width3 = scale * frame.width3,
                          .opacity = frame.opacity,
                          .color1 = frame.color1,
                          .color2 = frame.color2,
                          .color3 = frame.color3});
}

// There is no scale here, so the shadow values are used as they stand.
void DrawPictureShadow(Picture& picture, const FrameSettings& frame) {
  if (!frame.shadowOn || picture.isEmpty()) return;
  picture = FlattenToBitmap(picture);
  DrawDropShadow(picture, frame.shadowWidth, frame.shadowOpacity, frame.shadowOffset, frame.shadowBackground);
}

}  // namespace vlm
