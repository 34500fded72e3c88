/*
 * Turns the "&key=value" pairs of a slideshow's parameters into a settings struct and writes such
 * a struct back into the parameters. Reading puts a default wherever a value is missing or empty;
 * writing sets each listed key through SetParamValue, so a slideshow that lacked some keys has
 * them all afterwards. Writing happens only for parameters that IsViewportSlideshow accepts, while
 * reading does not check.
 */
#include "properties/core/media/slideshow_settings.h"

#include <utility>
#include <vector>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "properties/core/media/slide_list.h"

namespace vlm::props {
namespace {

// The value runs to the next "&". A missing key and an empty value both come back as "", so the
// helpers below treat them alike.
std::string SlideshowValue(std::string_view params, std::string_view key) {
  return ExtractBetween(params, "&" + std::string(key) + "=", "&");
}

// The default stands in for an empty value only: "&autoplay=&" reads as true, because autoplay
// defaults to true.
bool SlideshowFlag(std::string_view params, std::string_view key, bool defaultValue) {
  const std::string value = SlideshowValue(params, key);
  return value.empty() ? defaultValue : ParseBoolExpr(value);
}

std::string SlideshowText(std::string_view params, std::string_view key, std::string_view defaultValue) {
  const std::string value = SlideshowValue(params, key);
  return value.empty() ? std::string(defaultValue) : value;
}

}  // namespace

bool IsViewportSlideshow(std::string_view params) { return ContainsNoCase(params, "mootools("); }

// The defaults passed here repeat the initial values in SlideshowSettings, so a default has to be
// changed in both places to keep a fresh struct and a read one alike.
SlideshowSettings ReadSlideshowSettings(std::string_view params, bool withSize) {
  SlideshowSettings s;
  s.usecaption = SlideshowFlag(params, "usecaption", false);
  s.maxHeight = ParseInt(SlideshowValue(params, "MAXH_P"), 0);
  s.maxWidth = ParseInt(SlideshowValue(params, "MAXW_P"), 0);
  s.controller = SlideshowFlag(params, "controller", false);
  s.threeD = SlideshowFlag(params, "3D", false);
  s.navbullets = SlideshowValue(params, "navbullets");
  s.pauseOnHover = SlideshowFlag(params, "pauseOnHover", true);
  s.randomStart = SlideshowFlag(params, "randomStart", false);
  s.scale = SlideshowFlag(params, "scale", true);
  s.fullscreen = SlideshowFlag(params, "fullscreen", false);
  s.autoplay = SlideshowFlag(params, "autoplay", true);
  s.thumbspos = SlideshowValue(params, "thumbspos");
  s.controlNavThumbs = SlideshowFlag(params, "controlNavThumbs", true);
  // The default is chosen before the quotes go: a missing target gives _blank and "_top" in quotes
  // gives _top, but a value of two bare quotes ends up empty.
  s.target = ReplaceAll(SlideshowText(params, "target", "_blank"), "\"", "");
  s.effect = SlideshowValue(params, "effect");
  // The three short names become one effect, and the long form is what gets written back. The
  // comparison is exact, so other values, the long form included, pass unchanged.
  if (s.effect == "zoom" || s.effect == "pan" || s.effect == "combo") s.effect = "combo(pan+zoom)";
  s.cappos = ParseInt(SlideshowValue(params, "cappos"), 0);
  s.capheight = SlideshowValue(params, "capheight");
  s.capanimation = SlideshowFlag(params, "capanimation", false);
  s.efdur = ParseInt(SlideshowValue(params, "efdur"), 0);
  s.sldur = ParseInt(SlideshowValue(params, "sldur"), 0);
  // Settings read without the size hold two empty strings. Given to GetMultiSlideParameters like
  // that, they empty the slideshow's vwidth and vheight, so a caller that wants to keep the size
  // must fill them in first.
  if (withSize) {
    s.vwidth = SlideshowValue(params, "vwidth");
    s.vheight = SlideshowValue(params, "vheight");
  }
  // These four need a value even when the key stands there empty: "&tsize=&" reads as "64".
  s.tleft = SlideshowText(params, "tleft", "0");
  s.tbottom = SlideshowText(params, "tbottom", "-70");
  s.tsize = SlideshowText(params, "tsize", "64");
  s.tpos = SlideshowText(params, "tpos", "absolute");
  s.slfont = SlideshowValue(params, "slfont");
  s.slcfont = SlideshowValue(params, "slcfont");
  s.slbg = SlideshowValue(params, "slbg");
  s.cabg = SlideshowValue(params, "cabg");
  s.slborder = SlideshowValue(params, "slborder");
  return s;
}

std::string GetMultiSlideParameters(std::string_view params, const SlideshowSettings& s) {
  if (!IsViewportSlideshow(params)) return std::string(params);
  const auto flag = [](bool value) { return BoolToText(value); };
  // A vector rather than a map, because keys the parameters lack are inserted one after another
  // and so end up in this order. The height of the captions loses its unit on the way, "40px"
  // becoming "40". MAXH_P and MAXW_P are left out, so their values in the parameters stay as they
  // were.
  const std::vector<std::pair<const char*, std::string>> pairs = {
      {"controller", flag(s.controller)},
      {"3D", flag(s.threeD)},
      {"navbullets", s.navbullets},
      {"pauseOnHover", flag(s.pauseOnHover)},
      {"randomStart", flag(s.randomStart)},
      {"scale", flag(s.scale)},
      {"fullscreen", flag(s.fullscreen)},
      {"autoplay", flag(s.autoplay)},
      {"thumbspos", s.thumbspos},
      {"controlNavThumbs", flag(s.controlNavThumbs)},
      {"target", s.target},
      {"effect", s.effect},
      {"cappos", std::to_string(s.cappos)},
      {"capheight", ReplaceAll(s.capheight, "px", "")},
      {"capanimation", flag(s.capanimation)},
      {"efdur", std::to_string(s.efdur)},
      {"sldur", std::to_string(s.sldur)},
      {"vwidth", s.vwidth},
      {"tleft", s.tleft},
      {"tbottom", s.tbottom},
      {"tsize", s.tsize},
      {"tpos", s.tpos},
      {"vheight", s.vheight},
      {"usecaption", flag(s.usecaption)},
      {"slfont", s.slfont},
      {"slcfont", s.slcfont},
      {"slbg", s.slbg},
      {"cabg", s.cabg},
      {"slborder", s.slborder},
  };
  std::string out(params);
  // Each pass works on the text the one before it left, so a key just added is already in place
  // when the next is set.
  for (const auto& [key, value] : pairs) out = SetParamValue(out, key, value);
  return out;
}

}  // namespace vlm::props
