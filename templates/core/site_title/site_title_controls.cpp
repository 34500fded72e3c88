/*
 * Translates between the settings text of a title picture and the plain values a form edits, with
 * TWebImageIni doing the parsing and writing. Reading copies values out; writing parses the base
 * text again and lays the edited values over it, so the caller must keep that text and pass it
 * back. Both directions take the charset.
 */
#include "templates/core/site_title/site_title_controls.h"

#include "imaging/core/text_images/text_image_settings.h"

namespace vlm {

SiteTitleControls ReadSiteTitleControls(const std::string& settings, int charset) {
  TWebImageIni ini(charset);
  ini.LoadFromText(settings);
  SiteTitleControls c;
  c.fontName = ini.font.name;
  c.fontSize = ini.font.size;
  c.fontColor = ini.font.color;
  c.bold = ini.font.bold;
  c.italic = ini.font.italic;
  c.underline = ini.font.underline;
  // Any stored value other than 0 or 1 is shown as centred: 5 reads as 2, and is then written back
  // as 2.
  c.alignment = ini.fontAlignment == 0 || ini.fontAlignment == 1 ? ini.fontAlignment : 2;
  c.shadow = ini.shadowI;
  c.shadowColor = ini.shadowColorI;
  c.shadowX = ini.shadowExtentI;
  c.shadowY = ini.shadowExtentII;
  c.quickBlur = ini.quickBlur;
  c.antialias = ini.antial;
  c.aaLevel = ini.b32AaLevel;
  c.angle = ini.textAngle;
  c.opacity = ini.textOpacity;
  c.reflection = ini.reflection;
  c.reflectionHeight = ini.reflectionH;
  c.reflectionOpacity = ini.reflectionOpa;
  c.reflectionOffset = ini.reflectionOffset;
  c.rectLeft = ini.rectLeft;
  c.rectTop = ini.rectTop;
  c.rectRight = ini.rectRight;
  c.rectBottom = ini.rectBottom;
  c.jpeg = ini.forceJpg;
  c.autoWidth = ini.autoWidth;
  c.use32 = ini.use32;
  c.imageWidth = ini.imageWidth;
  // With the background switched off the path stays empty, even if the settings still name one.
  if (ini.backImageOn) c.backImage = ini.backImagePath;
  return c;
}

std::string SiteTitleSettingsText(const std::string& base, const SiteTitleControls& c, int charset) {
  TWebImageIni ini(charset);
  // Loading the base first is what preserves the other keys. The automatic width, use32, image
  // width and background picture are not copied back below, so their values come from the base
  // too.
  ini.LoadFromText(base);
  ini.font.color = c.fontColor;
  ini.font.name = c.fontName;
  ini.shadowI = c.shadow;
  ini.shadowColorI = c.shadowColor;
  ini.shadowExtentI = c.shadowX;
  ini.shadowExtentII = c.shadowY;
  ini.font.size = c.fontSize;
  ini.font.bold = c.bold;
  ini.font.italic = c.italic;
  ini.font.underline = c.underline;
  ini.rectLeft = c.rectLeft;
  ini.rectRight = c.rectRight;
  ini.rectTop = c.rectTop;
  ini.rectBottom = c.rectBottom;
  ini.fontAlignment = c.alignment;
  ini.antial = c.antialias;
  // The level is kept only while antialiasing is on: a level of 3 with antialiasing off is written
  // as 0.
  ini.b32AaLevel = c.antialias ? c.aaLevel : 0;
  ini.textAngle = c.angle;
  ini.quickBlur = c.quickBlur;
  ini.textOpacity = c.opacity;
  ini.reflection = c.reflection;
  ini.reflectionH = c.reflectionHeight;
  ini.reflectionOpa = c.reflectionOpacity;
  ini.reflectionOffset = c.reflectionOffset;
  ini.forceJpg = c.jpeg;
  return ini.SaveToText();
}

}  // namespace vlm
