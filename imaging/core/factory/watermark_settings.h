// The watermarks the images wizard lays over its pictures: an image
// watermark (a transparent PNG) and a text watermark, each with a position,
// an angle and an opacity. Their values as the watermark dialog shows them,
// their place in the image tools' settings, their presets ("wmark.ini") and
// the two PNG files drawn onto each picture.
#pragma once
#include <string>

namespace vlm {

class TIFIni;

// The angle entries of the dialog, in list order.
inline constexpr const char* kWatermarkAngles[] = {"0", "45", "90", "135", "180", "225", "270", "315"};

struct WatermarkSettings {
  bool imageOn = false;  // "Watermark Image"
  std::string imagePath;
  int imagePosition = 0;   // 0–8 as placed, 9 tiled
  std::string imageAngle;  // the chosen entry; "" for none
  int imageOpacity = 30;   // percent
  bool textOn = false;     // "Watermark Text"
  int textPosition = 0;
  std::string textAngle;
  int textOpacity = 30;
  std::string fontColor;  // six hex digits, red first
  std::string fontName;
  std::string fontSize;  // pixels, as typed
  std::string text;      // as the user typed it
};

// The settings as the dialog shows them; an angle not in the list shows none.
WatermarkSettings WatermarkFromSettings(const TIFIni& settings);
// Back into the settings (the text escaped, an angle of none as 0);
// IF_WATERMARKON is set when either watermark is on.
void StoreWatermarkSettings(const WatermarkSettings& watermark, TIFIni& target);

// A preset: pairs "&KEY=value&" in a fixed order, the text escaped.
std::string WatermarkParamsText(const WatermarkSettings& watermark);
// The pairs of a preset (keys in any case; an absent one takes its preset
// default); with KeepText the text stays as it is.
void LoadWatermarkParams(const std::string& params, bool keepText, WatermarkSettings& watermark);

// Writes the image watermark (when some watermark is on and its picture
// exists) and the text watermark (when on) as PNG files, each turned by its
// angle and faded to its opacity. A picture that cannot be read gives no
// image watermark; a file that cannot be written throws PictureError.
void MakeWatermarkPngs(const std::string& textPngFile, const std::string& imagePngFile, const TIFIni& settings);

}  // namespace vlm
