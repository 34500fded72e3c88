/*
 * Moves watermark values between three forms, the stored settings, the dialog's values and the
 * preset text, and draws the PNG files from the stored settings. Angles and the font size are
 * numbers in the settings but text in the dialog's form; the watermark text is escaped in settings
 * and presets but plain in the dialog's form. A conversion that skips one of these steps would
 * escape twice or show escapes to the user. Changed dialog values reach the PNG files only after
 * StoreWatermarkSettings has put them into the settings.
 */
#include "imaging/core/factory/watermark_settings.h"

#include <QFont>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_geometry.h"
#include "imaging/core/pictures/watermark.h"

namespace vlm {
namespace {

// The list entry for an angle in degrees; "" when the list has none.
std::string AngleEntry(int angle) {
  // Compared as text, since the entries are strings: 45 gives "45", while 30 is not listed and
  // gives "".
  const std::string text = std::to_string(angle);
  for (const char* entry : kWatermarkAngles)
    if (text == entry) return text;
  return {};
}

// Each pair brings both its "&" signs, so neighbours meet as "&A=1&&B=2&" and the last value has
// an end mark too.
std::string Pair(const char* key, const std::string& value) { return std::string("&") + key + "=" + value + "&"; }

// The "&" before and the "=" after the key make it match whole: "IF_WATERMARKTEXT" does not hit
// "IF_WATERMARKTEXT_POS". A value ends at the next "&", which is why the watermark text must be
// escaped in a preset.
std::string Param(const std::string& params, const char* key, const char* fallback = "") {
  return ExtractBetween(params, std::string("&") + key + "=", "&", fallback);
}

// Turned by the angle and faded to the opacity, then written.
void FinishWatermark(Picture& png, int angle, int opacity, const std::string& file) {
  // An angle of 0 or an opacity of 100 skips its step and leaves the pixels as they are.
  if (angle > 0) RotatePng(png, angle);
  if (opacity < 100) SetPngOpacity(png, opacity);
  SavePicture(png, file, PictureFormat::kPng);
}

}  // namespace

WatermarkSettings WatermarkFromSettings(const TIFIni& s) {
  WatermarkSettings w;
  w.imageOn = s.IF_WATERMARKIMAGEON;
  w.imagePath = s.IF_WATERMARKIMAGE;
  w.imagePosition = s.IF_WATERMARK_POS;
  // An angle outside the list becomes "" here and 0 when stored again, so a stored 30 does not
  // survive a round trip through this form.
  w.imageAngle = AngleEntry(s.IF_WATERMARK_ANGLE);
  w.imageOpacity = s.IF_WATERMARK_OPA;
  w.textOn = s.IF_WATERMARKTEXTON;
  w.textPosition = s.IF_WATERMARKTEXT_POS;
  w.textAngle = AngleEntry(s.IF_WATERMARKTEXT_ANGLE);
  w.textOpacity = s.IF_WATERMARKTEXT_OPA;
  w.fontColor = s.IF_WATERMARKTEXT_FONTCOLOR;
  w.fontName = s.IF_WATERMARKTEXT_FONT;
  w.fontSize = std::to_string(s.IF_WATERMARKTEXT_FONTSIZE);
  w.text = UrlDecode(s.IF_WATERMARKTEXT_TEXT);
  return w;
}

void StoreWatermarkSettings(const WatermarkSettings& w, TIFIni& t) {
  t.IF_WATERMARKON = w.imageOn || w.textOn;
  t.IF_WATERMARKIMAGEON = w.imageOn;
  t.IF_WATERMARKIMAGE = w.imagePath;
  t.IF_WATERMARK_POS = w.imagePosition;
  t.IF_WATERMARK_ANGLE = ParseInt(w.imageAngle, 0);
  t.IF_WATERMARK_OPA = w.imageOpacity;
  t.IF_WATERMARKTEXTON = w.textOn;
  t.IF_WATERMARKTEXT_POS = w.textPosition;
  t.IF_WATERMARKTEXT_ANGLE = ParseInt(w.textAngle, 0);
  t.IF_WATERMARKTEXT_OPA = w.textOpacity;
  t.IF_WATERMARKTEXT_FONTCOLOR = w.fontColor;
  t.IF_WATERMARKTEXT_FONT = w.fontName;
  t.IF_WATERMARKTEXT_FONTSIZE = ParseInt(w.fontSize, 0);
  // Must stay the counterpart of the UrlDecode calls in WatermarkFromSettings and
  // MakeWatermarkPngs.
  t.IF_WATERMARKTEXT_TEXT = EscapeNonWordChars(w.text, "%");
}

std::string WatermarkParamsText(const WatermarkSettings& w) {
  // In a preset this key carries the image switch alone, whereas in the settings it is on for
  // either watermark; LoadWatermarkParams reads it back as the image switch.
  return Pair("IF_WATERMARKON", BoolToText(w.imageOn)) + Pair("IF_WATERMARKIMAGE", w.imagePath) +
         Pair("IF_WATERMARK_POS", std::to_string(w.imagePosition)) + Pair("IF_WATERMARK_ANGLE", w.imageAngle) +
         Pair("IF_WATERMARK_OPA", std::to_string(w.imageOpacity)) + Pair("IF_WATERMARKTEXTON", BoolToText(w.textOn)) +
         Pair("IF_WATERMARKTEXT_POS", std::to_string(w.textPosition)) + Pair("IF_WATERMARKTEXT_ANGLE", w.textAngle) +
         Pair("IF_WATERMARKTEXT_OPA", std::to_string(w.textOpacity)) + Pair("IF_WATERMARKTEXT_FONTCOLOR", w.fontColor) +
         Pair("IF_WATERMARKTEXT_FONT", w.fontName) + Pair("IF_WATERMARKTEXT_FONTSIZE", w.fontSize) +
         Pair("IF_WATERMARKTEXT", EscapeNonWordChars(w.text, "%"));
}

void LoadWatermarkParams(const std::string& params, bool keepText, WatermarkSettings& w) {
  w.imageOn = ParseBoolExpr(Param(params, "IF_WATERMARKON"));
  w.imagePath = Param(params, "IF_WATERMARKIMAGE");
  // An absent key yields an empty text, which ParseInt turns into the default: 9 for the position,
  // 30 for the opacity further down.
  w.imagePosition = ParseInt(Param(params, "IF_WATERMARK_POS"), 9);
  w.imageAngle = Param(params, "IF_WATERMARK_ANGLE", "45");
  w.imageOpacity = ParseInt(Param(params, "IF_WATERMARK_OPA"), 30);
  w.textOn = ParseBoolExpr(Param(params, "IF_WATERMARKTEXTON"));
  if (!keepText) w.text = UrlDecode(Param(params, "IF_WATERMARKTEXT"));
  w.textPosition = ParseInt(Param(params, "IF_WATERMARKTEXT_POS"), 9);
  w.textAngle = Param(params, "IF_WATERMARKTEXT_ANGLE", "45");
  w.textOpacity = ParseInt(Param(params, "IF_WATERMARKTEXT_OPA"), 30);
  w.fontColor = Param(params, "IF_WATERMARKTEXT_FONTCOLOR", "000000");
  w.fontName = Param(params, "IF_WATERMARKTEXT_FONT", "Tahoma");
  // The size has no preset default: an absent one stays "", is stored as 0 and then leaves the
  // font at its own size when the PNG is drawn.
  w.fontSize = Param(params, "IF_WATERMARKTEXT_FONTSIZE");
}

void MakeWatermarkPngs(const std::string& textPngFile, const std::string& imagePngFile, const TIFIni& s) {
  if (s.IF_WATERMARKON && !s.IF_WATERMARKIMAGE.empty() && IsFile(s.IF_WATERMARKIMAGE)) {
    try {
      Picture png = LoadPicture(s.IF_WATERMARKIMAGE);
      FinishWatermark(png, s.IF_WATERMARK_ANGLE, s.IF_WATERMARK_OPA, imagePngFile);
    } catch (const PictureError&) {
      // An unreadable watermark picture gives no image watermark.
    }
  }
  // The text watermark depends on its own switch only, and a PictureError raised here reaches the
  // caller.
  if (s.IF_WATERMARKTEXTON) {
    QFont font(QString::fromStdString(s.IF_WATERMARKTEXT_FONT));
    // QFont accepts only pixel sizes above zero, so 0 means that no size was chosen.
    if (s.IF_WATERMARKTEXT_FONTSIZE > 0) font.setPixelSize(s.IF_WATERMARKTEXT_FONTSIZE);
    Picture png = MakeWatermarkPng(font, HtmlToColor(s.IF_WATERMARKTEXT_FONTCOLOR), UrlDecode(s.IF_WATERMARKTEXT_TEXT),
                                   s.IF_WATERMARKTEXT_ANGLE);
    FinishWatermark(png, s.IF_WATERMARKTEXT_ANGLE, s.IF_WATERMARKTEXT_OPA, textPngFile);
  }
}

}  // namespace vlm
