// The images settings string the wizard hands to the images plugin: "&KEY=
// value" pairs in a fixed order (keys read back in any case, each value up to
// the next "&"), closed by the advanced block of the slideshow effects or the
// pop-up kinds.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

constexpr int kNoColourNumber = 536870911;  // "no colour" as a colour number

// Thumbnail output of the wizard: the index of its list, counted from 1.
enum ThumbOutput : int { kThumbOutputNone = 1, kThumbOutputTable = 2, kThumbOutputFirstOnly = 3 };

// Pop-up kinds of the "Popup Type" list, in its order.
enum PopupKind : int { kPopupPlain = 0, kPopupMultibox, kPopupInlineZoom, kPopupSideZoom, kPopupMultiboxSideZoom };

// The Slideshow I panel's choices (modes 3 and 12).
struct SlideEffectChoice {
  std::string effect = "slideInRight";
  bool threeD = false;
  std::string easing = "linear";
  int effectDuration = 1000;
  int slideDuration = 4000;
};

// What the wizard writes; each field is one key of the string.
struct ImagesWizardChoices {
  int mode = 1;
  int thumbOutput = kThumbOutputTable;
  int backgroundColour = kNoColourNumber;
  std::string tablePreset = "none";
  int columns = 4;
  std::string slideshowPicture;  // mode 5
  bool thumbsTop = false, thumbsBottom = false, thumbsLeft = false, thumbsRight = false;
  int thumbMaxHeight = 0, thumbMaxWidth = 0;  // largest produced
  bool forceNew = false;
  bool autorun = false;
  bool controls = false;  // shown (mode 4) and pressed
  bool useCaptions = false;
  std::string pictureClass;
  int popupBoxHeight = 0, popupBoxWidth = 0;  // as set in the wizard
  int popupMaxHeight = 0, popupMaxWidth = 0;  // largest produced
  bool useOriginalPopup = false;
  std::string resizeSettingsText;
  int popupKind = kPopupPlain;    // mode 2
  bool shareThumbnail = false;    // mode 2
  SlideEffectChoice slideEffect;  // modes 3 and 12
};

std::string ComposeImagesSettings(const ImagesWizardChoices& choices);
// The text that closes the string after its last "&" (may be empty).
std::string ImagesAdvancedBlock(const ImagesWizardChoices& choices);

// What the plugin reads, with its defaults.
struct ImagesSettings {
  bool slideshow = false;
  bool inlineShow = false;
  std::string customLib;
  std::string thumbLayout;  // "NONE", "TABLE", "FIRSTTHUMB", "NOTHUMB" or ""
  int backgroundColour = 1;
  std::string tablePreset;
  int columns = 1;
  std::string slideshowPicture;
  bool thumbsTop = false, thumbsBottom = false, thumbsLeft = false, thumbsRight = false;
  int thumbMaxHeight = 0, thumbMaxWidth = 0;
  bool forceNew = false;
  bool autorun = false;
  bool controls = false;
  bool useCaptions = false;
  std::string pictureClass;
  int popupBoxHeight = 0, popupBoxWidth = 0;
  int mode = 0;
  int popupMaxHeight = 0, popupMaxWidth = 0;
  bool useOriginalPopup = false;  // also whenever the string names an ".svg"
  std::string resizeSettingsText;
  std::string advanced;  // the text between "<advanced>" and "</advanced>"

  // The advanced block holds Flag ("lightbox_on=true", …) anywhere.
  bool HasAdvancedFlag(std::string_view flag) const;
  bool IsImageViewer() const;  // "zivuziriv" or a named viewer ("nam:")
};

ImagesSettings ReadImagesSettings(std::string_view text);

}  // namespace vlm
