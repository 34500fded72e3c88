// A CSS button for templates without button HTML of their own: its border,
// gradient and hover colours come from the template's arrow picture, its
// text colour from the template's button picture settings.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

class TbuttonConvertor {
 public:
  // Writes the button rule into the project's template/styles.css and sets
  // BTN_HTML; does nothing when the template has no arrow picture or its
  // border colour cannot be read. Throws PictureError for an unreadable picture.
  void Convert(TWebIni& settings);
  // Border (1, 0), top (1, 3) and bottom (1, height - 4) pixel colours; when
  // top and bottom agree, the middle row's colour and that colour 20 darker.
  void ReadArrowColors(const std::string& pictureFile);
  // FONTCOLOR of the "BUTTONIMAGE" block (a colour number, 0 when missing).
  void ReadFontColor(const std::string& siteIniFile);

  // Six hexadecimal digits each, as ColorToHtml writes them.
  std::string borderColor, topColor, bottomColor, fontColor;
};

// The button rule of the colours (ends with CRLF).
std::string BuildTemplateButtonCss(const TbuttonConvertor& colours);
// Styles.css with the button rule put in its place: before every
// "/*LEVEL1 menu definition*/", else in place of an older button block
// before every "/*LEVEL1 menu style*/", else at the end.
std::string PlaceTemplateButtonCss(const std::string& stylesCss, const std::string& buttonCss);

inline constexpr const char* kTemplateButtonHtml = "<a class=\"e_button\" href=\"\">%BUTTON%</a>";

}  // namespace vlm
