/*
 * Writes the wizard's choices as one string of "&KEY=value" pairs and reads such a string back
 * into fields. ComposeImagesSettings appends the keys one after another and ends with
 * ImagesAdvancedBlock, which picks a slideshow or pop-up block by mode. ReadImagesSettings looks
 * up each key separately through ImagesValue, so reading does not depend on their order. Values
 * are written as they are and must therefore hold no "&". A new key needs a line in both
 * functions.
 */
#include "imaging/core/images/images_settings.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "imaging/core/images/resize_settings.h"

namespace vlm {
namespace {

std::string ImagesTruth(bool v) { return BoolToText(v); }

// The mode wins over the list choice: slide-only modes give "NOTHUMB" whatever thumbOutput says.
const char* ThumbLayoutName(const ImagesWizardChoices& c) {
  if (c.mode == kImagesSlideshow1 || c.mode == kImagesSlideshow3 || c.mode == kImagesFotorama) return "NOTHUMB";
  switch (c.thumbOutput) {
    case kThumbOutputTable: return "TABLE";
    case kThumbOutputFirstOnly: return "FIRSTTHUMB";
    default: return "NONE";  // also an index past the list's entries
  }
}

std::string CustomLibName(int mode) {
  if (mode == kImagesMultibox || mode == kImagesMultiboxSingle) return "lightbox";
  if (mode == kImagesViewer) return "zivuziriv";
  return {};
}

// Only effect, 3D, easing and the two durations come from the choices; the rest is fixed styling.
// The block has no leading "&", as ComposeImagesSettings puts one before it.
std::string SlideEffectBlock(const SlideEffectChoice& e) {
  const std::string font = "'Century Gothic',Arial,Helvetica,Sans-Serif;";
  return "<advanced>&resize=false&effect=" + e.effect + "&3D=" + ImagesTruth(e.threeD) + "&trans=" + e.easing +
         "&efdur=" + std::to_string(e.effectDuration) + "&slfont=font: 22px/26px " + font +
         "color:rgba(255,255,255,0.69);text-align:center;" +
         "&slbg=background: #EBEBEB;&slborder=border: 8px solid #ffffff;box-shadow: 1px 2px 3px 1px #bbbbbb;" +
         "&controller=TRUE&cappos=1&capheight=&capanimation=TRUE" +
         "&cabg=background: rgba(0,0,0,0.42);&capopa=60&pauseOnHover=TRUE&navbullets=none" +
         "&slcfont=font: 12px/16px " + font + "color:rgba(255,255,255,0.78);" +
         "&sldur=" + std::to_string(e.slideDuration) + "</advanced>&";
}

// The combined kind sets two flags: kPopupMultiboxSideZoom with sharing gives
// "lightbox_on=true,thumbshare_on=true,xzoom_on=true," between the markers. With no flag set, the
// markers are left out too.
std::string PopupFlagsBlock(const ImagesWizardChoices& c) {
  std::string flags;
  if (c.popupKind == kPopupMultibox || c.popupKind == kPopupMultiboxSideZoom) flags += "lightbox_on=true,";
  if (c.shareThumbnail) flags += "thumbshare_on=true,";
  if (c.popupKind == kPopupInlineZoom) flags += "inlineresize_on=true,";
  if (c.popupKind == kPopupSideZoom || c.popupKind == kPopupMultiboxSideZoom) flags += "xzoom_on=true,";
  return flags.empty() ? std::string() : "<advanced>" + flags + "</advanced>";
}

// The key is searched with its "&" and "=", so "MAXH_P" does not hit "MAXH_P2". This needs an "&"
// before the first pair as well.
std::string ImagesValue(std::string_view text, std::string_view key) {
  return ExtractBetween(text, "&" + std::string(key) + "=", "&");
}

}  // namespace

// The multibox modes get no block here, although kPopupMultibox does; CUSTOMLIB marks them
// instead.
std::string ImagesAdvancedBlock(const ImagesWizardChoices& c) {
  if (c.mode == kImagesSlideshow1 || c.mode == kImagesFotorama) return SlideEffectBlock(c.slideEffect);
  if (c.mode == kImagesPopups) return PopupFlagsBlock(c);
  return {};
}

std::string ComposeImagesSettings(const ImagesWizardChoices& c) {
  const int m = c.mode;
  const bool slideshow = m == kImagesSlideshow1 || m == kImagesSlideshow2 || m == kImagesSlideshow3 ||
                         m == kImagesSlideshow4 || m == kImagesFotorama;
  // A subset of the slideshows: kImagesSlideshow3 and kImagesSlideshow4 set SLIDESHOW but not
  // SL_INLINE.
  const bool inlineShow = m == kImagesSlideshow1 || m == kImagesSlideshow2 || m == kImagesFotorama;
  const auto num = [](int v) { return std::to_string(v); };
  std::string s;
  s += "&SLIDESHOW=" + ImagesTruth(slideshow);
  s += "&SL_INLINE=" + ImagesTruth(inlineShow);
  s += "&CUSTOMLIB=" + CustomLibName(m);
  s += "&USETABLE=" + std::string(ThumbLayoutName(c));
  s += "&BGCOLOR=" + num(c.backgroundColour);
  s += "&PRESET=" + c.tablePreset;
  s += "&COLUMNS=" + num(c.columns);
  s += "&SSIMAGE=" + c.slideshowPicture;
  s += "&THUMB_T=" + ImagesTruth(c.thumbsTop);
  s += "&THUMB_B=" + ImagesTruth(c.thumbsBottom);
  s += "&THUMB_L=" + ImagesTruth(c.thumbsLeft);
  s += "&THUMB_R=" + ImagesTruth(c.thumbsRight);
  s += "&MAXH_T=" + num(c.thumbMaxHeight);
  s += "&MAXW_T=" + num(c.thumbMaxWidth);
  s += "&FORCENEW=" + ImagesTruth(c.forceNew);
  s += "&AUTORUN=" + ImagesTruth(c.autorun);
  s += "&SC=" + ImagesTruth(c.controls);
  // Written in lower case but read as "USECAPTION", which works only because the lookup ignores
  // case.
  s += "&usecaption=" + ImagesTruth(c.useCaptions);
  s += "&IF_CLASS=" + c.pictureClass;
  s += "&MAXH_P=" + num(c.popupBoxHeight);
  s += "&MAXW_P=" + num(c.popupBoxWidth);
  s += "&SLID=" + num(m);
  s += "&MAXH_P2=" + num(c.popupMaxHeight);
  s += "&MAXW_P2=" + num(c.popupMaxWidth);
  s += "&USEORIG=" + ImagesTruth(c.useOriginalPopup);
  s += "&RS=" + c.resizeSettingsText;
  // The "&" ends the RS value and is needed even when the advanced block is empty.
  return s + "&" + ImagesAdvancedBlock(c);
}

// A plain substring search that heeds case: "zoom_on=true" would also be found inside
// "xzoom_on=true", so pass the full flag name with its value.
bool ImagesSettings::HasAdvancedFlag(std::string_view flag) const { return advanced.find(flag) != std::string::npos; }

bool ImagesSettings::IsImageViewer() const {
  return customLib == "zivuziriv" || customLib.find("nam:") != std::string::npos;
}

// Missing or unreadable numbers take the default given at each call, so an empty text gives one
// column and mode 0.
ImagesSettings ReadImagesSettings(std::string_view text) {
  ImagesSettings r;
  const auto textOf = [text](std::string_view key) { return ImagesValue(text, key); };
  const auto flag = [text](std::string_view key) { return ParseBoolExpr(ImagesValue(text, key)); };
  const auto number = [text](std::string_view key, int def) { return ParseInt(ImagesValue(text, key), def); };
  r.slideshow = flag("SLIDESHOW");
  r.inlineShow = flag("SL_INLINE");
  r.customLib = textOf("CUSTOMLIB");
  r.thumbLayout = textOf("USETABLE");
  r.backgroundColour = number("BGCOLOR", 1);
  r.tablePreset = textOf("PRESET");
  r.columns = number("COLUMNS", 1);
  r.slideshowPicture = textOf("SSIMAGE");
  r.thumbsTop = flag("THUMB_T");
  r.thumbsBottom = flag("THUMB_B");
  r.thumbsLeft = flag("THUMB_L");
  r.thumbsRight = flag("THUMB_R");
  r.thumbMaxHeight = number("MAXH_T", 0);
  r.thumbMaxWidth = number("MAXW_T", 0);
  r.forceNew = flag("FORCENEW");
  r.autorun = flag("AUTORUN");
  r.controls = flag("SC");
  r.useCaptions = flag("USECAPTION");
  r.pictureClass = textOf("IF_CLASS");
  r.popupBoxHeight = number("MAXH_P", 0);
  r.popupBoxWidth = number("MAXW_P", 0);
  r.mode = number("SLID", 0);
  r.popupMaxHeight = number("MAXH_P2", 0);
  r.popupMaxWidth = number("MAXW_P2", 0);
  // The whole text is searched, so an SVG named in any key, such as SSIMAGE, switches this on even
  // with USEORIG false.
  r.useOriginalPopup = flag("USEORIG") || ContainsNoCase(text, ".svg");
  r.resizeSettingsText = textOf("RS");
  // Read by its own markers, since the slideshow block contains "&" and a key lookup would stop at
  // the first one.
  r.advanced = ExtractBetween(text, "<advanced>", "</advanced>");
  return r;
}

}  // namespace vlm
