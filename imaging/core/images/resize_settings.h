// The sizes and choices of one images selection (TResizeSettings) and their
// text form "<rs>…</rs>", which an image-viewer object keeps as its "&rs="
// parameter so that editing it reopens the wizard with the same sizes.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// What the images wizard makes of the pictures (also "&SLID=").
enum ImagesMode : int {
  kImagesPictures = 1,
  kImagesPopups = 2,
  kImagesSlideshow1 = 3,
  kImagesSlideshow2 = 4,
  kImagesSlideshow3 = 5,
  kImagesSlideshow4 = 6,
  kImagesMultibox = 7,
  kImagesViewer = 8,
  kImagesMultiboxSingle = 11,
  kImagesFotorama = 12,
};

// Scale modes of the wizard's "Scale Mode" list.
enum ImagesScaleMode : int { kScaleAuto = 0, kScaleSameWidth = 1, kScaleSameHeight = 2, kScaleAutoCrop = 3 };

struct TResizeSettings {
  int Mode = 0;  // 0: the chosen preset's mode
  bool ListOnly = false;
  bool EditExisting = false;
  int ThumbMaxHeight = 0;
  int ThumbMaxWidth = 0;
  int PopupMaxHeight = 0;
  int PopupMaxWidth = 0;
  bool UseOriginalMain = false;
  bool UseOriginalPopup = false;
  bool UseCaptions = false;
  int PresetIndex = 0;
  std::string PresetName;  // a menu caption; not part of the text form
  int ScaleMode = kScaleAuto;
};

// "<rs>" + the fields but PresetName, each followed by "|", + "</rs>".
std::string ResizeSettingsToText(const TResizeSettings& rs);
// Reads the part between "<rs>" and "</rs>" (any case; a missing end takes
// the rest) into every field but PresetName, a missing field as 0 or false.
// A text without "<rs>", or with nothing between the markers, changes nothing.
void ParseResizeSettings(std::string_view text, TResizeSettings& rs);

}  // namespace vlm
