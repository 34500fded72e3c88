/*
 * Derives a CSS button from a template's arrow picture and puts it into the project's styles.css.
 * Convert runs the steps in order: find the picture, sample its colours, read the text colour from
 * site.ini, then build and place the rule. The colour strings of the object carry the results
 * between the steps, and an empty border colour stops the work. BTN_HTML is set last, so markup
 * that refers to the rule appears after the rule has been written.
 */
#include "templates/core/install/button_convertor.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kMenuDefinitionMark = "/*LEVEL1 menu definition*/";
constexpr const char* kMenuStyleMark = "/*LEVEL1 menu style*/";
// Opens the generated block, which lets PlaceTemplateButtonCss find an older one and replace it.
constexpr const char* kButtonMark = "/*template button*/";

// The pixel must lie inside the picture; ReadArrowColors checks the size before it calls this.
std::string PixelColour(const Picture& picture, int x, int y) {
  const QRgb rgb = picture.pixel(x, y);
  return ColorToHtml(RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

// A button that is white or nearly so at the top would hardly change on hovering, so it takes the
// bottom colour: top "ffffff" with bottom "cccccc" gives "cccccc", while top "336699" gives
// "336699". The top is lower-cased to match the literals.
std::string HoverColour(const TbuttonConvertor& c) {
  const std::string top = LowerAscii(c.topColor);
  const bool white = top == "ffffff" || top == "fefefe" || top == "fefffa";
  return white && c.topColor != c.bottomColor ? c.bottomColor : top;
}

}  // namespace

void TbuttonConvertor::ReadArrowColors(const std::string& pictureFile) {
  const Picture picture = LoadPicture(pictureFile);
  // Rows 3 and height - 4 must be inside the picture; a smaller arrow gives
  // no colours and so no button.
  if (picture.width() < 2 || picture.height() < 4) return;
  borderColor = PixelColour(picture, 1, 0);
  topColor = PixelColour(picture, 1, 3);
  bottomColor = PixelColour(picture, 1, picture.height() - 4);
  // Equal samples would give a flat gradient. In a picture 20 pixels high, rows 3 and 16 are
  // compared, and on a match row 10 becomes the top colour. The order matters, as the bottom is
  // darkened from the new top.
  if (topColor == bottomColor) {
    topColor = PixelColour(picture, 1, picture.height() / 2);
    bottomColor = ColorToHtml(DarkenColor(HtmlToColor(topColor), 20));
  }
}

void TbuttonConvertor::ReadFontColor(const std::string& siteIniFile) {
  // The block separates name and value by a space, but GetTextValue looks for name=value, so
  // "FONTCOLOR 255" becomes "FONTCOLOR=255". As a TColor has red in its lowest byte, 255 is pure
  // red.
  const std::string block = ReplaceAll(ReadFileSection(siteIniFile, "BUTTONIMAGE", false), " ", "=");
  fontColor = ColorToHtml(static_cast<TColor>(ParseInt(GetTextValue(block, "FONTCOLOR", "0"), 0)));
}

void TbuttonConvertor::Convert(TWebIni& settings) {
  const std::string folder = settings.ProjectFolder() + "template/";
  std::string arrow;
  // The first existing file wins, so a GIF is preferred to a JPG and that to a PNG.
  for (const char* name : {"images/arrow.gif", "images/arrow.jpg", "images/arrow.png"})
    if (IsFile(folder + name)) {
      arrow = folder + name;
      break;
    }
  if (arrow.empty()) return;
  ReadArrowColors(arrow);
  if (borderColor.empty()) return;
  ReadFontColor(folder + "site.ini");
  SaveTextFile(folder + "styles.css",
               PlaceTemplateButtonCss(LoadTextFile(folder + "styles.css"), BuildTemplateButtonCss(*this)));
  settings.BTN_HTML = kTemplateButtonHtml;
}

std::string BuildTemplateButtonCss(const TbuttonConvertor& c) {
  // The plain background stands before the gradients for browsers that know neither form. The line
  // height of 24px equals the button's height, which centres the text vertically.
  return std::string(kButtonMark) +
         "\r\n.e_button{transition: opacity 0.6s;box-sizing:content-box;height:24px;border:1px solid #" +
         c.borderColor +
         ";border-radius:4px;min-width: 80px;text-align:center;margin: 2px;padding: 0 3px;"
         "text-decoration:none !important;font: bold 12px/24px Tahoma, Verdana, Arial, sans-serif !important;"
         "color:#" +
         c.fontColor + " !important;display:inline-block;outline:medium none;background: #" + c.topColor +
         ";background: -webkit-linear-gradient(top,#" + c.topColor + " 0%,#" + c.bottomColor +
         " 100%);background: linear-gradient(to bottom,#" + c.topColor + " 0%,#" + c.bottomColor + " 100%);}\r\n" +
         ".e_button:hover{opacity:0.75;background: #" + HoverColour(c) + ";}\r\n";
}

std::string PlaceTemplateButtonCss(const std::string& stylesCss, const std::string& buttonCss) {
  if (stylesCss.find(kMenuDefinitionMark) != std::string::npos)
    return ReplaceAll(stylesCss, kMenuDefinitionMark, buttonCss + kMenuDefinitionMark);
  if (stylesCss.find(kMenuStyleMark) != std::string::npos) {
    // The replaced stretch runs through the menu style mark, so that mark is put back as the
    // replacement; the next line needs it to place the new rule.
    const std::string withoutOld = ReplaceMarkedBlocks(stylesCss, kButtonMark, kMenuStyleMark, kMenuStyleMark, true);
    return ReplaceAll(withoutOld, kMenuStyleMark, buttonCss + "\r\n" + kMenuStyleMark);
  }
  return stylesCss + buttonCss;
}

}  // namespace vlm
