// The settings of one text image (a button, a title, a site name, a topic
// item, a font image): the object that reads and writes its settings text,
// one "KEY value" option a line (template "site.ini" blocks, "user.ini", the
// button and title editors).
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct TextImageFont {
  std::string name;
  int size = 0;  // points
  TColor color = clBlack;
  bool bold = false, italic = false, underline = false;
  int charset = 0;  // 1 to 254 when set; kept with the font, drawing is always Unicode
};

class TWebImageIni {
 public:
  // Charset 1 to 254 is kept as the font's character set; 0 and 255 leave the default.
  explicit TWebImageIni(int charset = 0);

  // Every option from Text, missing or empty ones taking their defaults.
  // BackImageFile only feeds the defaults of BACKIMAGEPATH (its file name)
  // and, for an empty Text, of IMAGEWIDTH and IMAGEHEIGHT (its picture's
  // size when it exists, else 200 × 10). An unreadable existing background
  // file then throws PictureError.
  void LoadFromText(const std::string& text, const std::string& backImageFile = {});
  // Every option as a line (CRLF after each); WORDBREAK is not written.
  std::string SaveToText() const;

  TextImageFont font;
  bool dualStateFontBold = false, dualStateFontItalic = false, dualStateFontUnderline = false;
  int fontAlignment = 0;  // 0 left, 1 right, anything else centred
  bool antial = false;
  bool shadowI = false;
  TColor shadowColorI = clBlack;
  int shadowExtentI = 0, shadowExtentII = 0;
  bool shadowBold = false, shadowItalic = false, simpleShadow = false;
  bool use32 = false;
  int b32AaLevel = 0;
  bool backImageOn = false;
  std::string backImagePath;
  int imageWidth = 0, imageHeight = 0;
  TColor backColor = clBlack, dualStateBackColor = clBlack;
  bool blur = false;
  int blurValue = 0;
  int rectLeft = 0, rectTop = 0, rectRight = 0, rectBottom = 0;
  int dualStateOffsetLeft = 0, dualStateOffsetTop = 0;
  bool quickBlur = false;
  int quickBlurValue = 0;
  bool dualStateButtons = false;
  std::string dualStateButtonsImagePath;
  bool autoWidth = false;
  int autoWidthFixedWidth = 0;
  int vAlign = 0;  // a single line that does not fit: 0 middle, 1 top, 2 bottom, 3 stays one line
  bool wordBreak = false;
  bool tiled = false;
  TColor dualStateFontColor = clBlack;
  int textTransparancy = 0, textShadowTransparency = 0;  // alpha of the layered renderer
  std::string imageExt;
  bool gif16 = false, useTmpiGif = false, disableText = false, forceJpg = false;
  bool useArrow = false;
  int arrowId = 0, arrowTop = 0, arrowLeft = 0;
  int textOpacity = 0, textAngle = 0;
  bool reflection = false;
  int reflectionH = 0, reflectionOpa = 0, reflectionOffset = 0;
  int states = 0, useState = 0;
};

// The settings of a two-state button's second state: its background
// (numbered variant first when Folder's "images/" holds one), colours,
// styles and shifted text rectangle.
std::string MakeDualStateSettings(const std::string& settings, const std::string& folder, int number);

}  // namespace vlm
