#include "generation/core/sliders/slider_params.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/sliders/slide_transitions.h"

namespace vlm {
namespace {

bool SliderFlag(std::string_view params, std::string_view key, bool defaultValue) {
  return ParseBoolExpr(SliderParam(params, key, defaultValue ? "true" : "false"));
}

// A CSS length or keyword as given ("300", "300px", "80%", "auto"): only
// letters, digits, "." and "%" are kept, so it stays one value.
std::string SliderLengthText(std::string_view value) {
  std::string out;
  for (const char c : value)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '%') out += c;
  return out;
}

// A number of the thumbnail strip ("-70", "60px"): its integer, "0" for text.
std::string SliderNumberText(std::string_view value, std::string_view defaultValue) {
  const std::string text = ReplaceAll(std::string(value.empty() ? defaultValue : value), "px", "");
  return std::to_string(ParseInt(text, ParseInt(defaultValue, 0)));
}

int SliderInt(std::string_view params, std::string_view key) {
  const std::string text = SliderParam(params, key);
  return text.empty() ? -1 : ParseInt(text, -1);
}

}  // namespace

std::string SliderParam(std::string_view params, std::string_view key, std::string_view defaultValue) {
  const std::string marker = "&" + std::string(key) + "=";
  size_t at = params.find(marker);
  size_t start = at == std::string_view::npos ? at : at + marker.size();
  if (at == std::string_view::npos && params.substr(0, marker.size() - 1) == std::string_view(marker).substr(1))
    start = marker.size() - 1;
  if (start == std::string_view::npos) return std::string(defaultValue);
  const size_t end = params.find('&', start);
  return UrlDecode(params.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string SliderCssText(std::string_view css) {
  std::string out;
  for (const char c : css)
    if (c != '<' && c != '>' && c != '{' && c != '}') out += c;
  return out;
}

std::string SliderSizeDecl(std::string_view property, std::string_view value) {
  const std::string length = SliderLengthText(value);
  if (length.empty()) return {};
  const bool unit = Contains(length, "px") || Contains(length, "%") || Contains(length, "pt") || length == "auto";
  return std::string(property) + ":" + length + (unit ? "" : "px") + ";";
}

SliderParams ReadSliderParams(std::string_view params, std::string_view anchor, bool captions, SliderKind kind) {
  SliderParams p;
  p.captions = captions;
  p.thumbs = SliderFlag(params, "controlNavThumbs", kind == SliderKind::kGallery);
  p.arrows = SliderFlag(params, "controller", false);
  const std::string bullet = SliderParam(params, "navbullets", "none");
  // The bullet picture's name becomes a file name and a CSS address.
  const bool plainName =
      !bullet.empty() &&
      bullet.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
  p.bulletImage = plainName && bullet != "none" ? bullet : "";
  p.bullets = !p.bulletImage.empty() && !p.thumbs;
  p.captionPos = ParseInt(SliderParam(params, "cappos", "0"), 0);
  p.scale = SliderFlag(params, "scale", true);
  p.pauseOnHover = SliderFlag(params, "pauseOnHover", true);
  p.randomStart = SliderFlag(params, "randomStart", false);
  p.captionAnimation = SliderFlag(params, "capanimation", false);
  const std::string effect = SliderParam(params, "effect");
  p.effect = IsSlideTransitionName(effect) ? effect : "";
  p.effectDuration = SliderInt(params, "efdur");
  p.slideDuration = SliderInt(params, "sldur");
  const std::string target = ReplaceAll(SliderParam(params, "target", "_blank"), "\"", "");
  const std::string safeTarget = SafeLinkTarget(target);
  if (target != "_top" && !safeTarget.empty()) p.targetAttr = " target=\"" + safeTarget + "\"";
  p.vwidth = SliderLengthText(SliderParam(params, "vwidth"));
  p.vheight = SliderLengthText(SliderParam(params, "vheight"));
  p.widthDecl = SliderSizeDecl("width", p.vwidth);
  p.heightDecl = SliderSizeDecl("height", p.vheight);
  p.viewportHeight = ParseInt(ReplaceAll(p.vheight, "px", ""), 0);
  p.border = SliderCssText(SliderParam(params, "slborder"));
  p.background = SliderCssText(SliderParam(params, "slbg"));
  p.captionBackground = SliderCssText(SliderParam(params, "cabg"));
  p.sloganFont = SliderCssText(SliderParam(params, "slcfont"));
  p.titleFont = SliderCssText(SliderParam(params, "slfont"));
  if (p.titleFont.empty())
    p.titleFont = !p.captionBackground.empty() && !ContainsNoCase(p.captionBackground, "#fff") ? "color:#ffffff;"
                                                                                               : "color:#000000;";
  const int captionHeight = ParseInt(ReplaceAll(SliderParam(params, "capheight"), "px", ""), 0);
  if (captionHeight > 0) {
    p.captionHeight = std::to_string(captionHeight) + "px";
    p.captionHeightDecl = "height:" + p.captionHeight + ";";
  }
  p.tpos = SliderLengthText(SliderParam(params, "tpos", "absolute"));
  p.tbottom = SliderNumberText(SliderParam(params, "tbottom"), "-70");
  p.tleft = SliderNumberText(SliderParam(params, "tleft"), "0");
  p.tsize = SliderNumberText(SliderParam(params, "tsize"), kind == SliderKind::kNivo ? "60" : "64");
  const size_t floatAt = anchor.find("float:");
  if (floatAt != std::string_view::npos) {
    const size_t end = anchor.find(';', floatAt);
    p.floatDecl = SliderCssText(
        anchor.substr(floatAt, end == std::string_view::npos ? std::string_view::npos : end + 1 - floatAt));
    if (p.floatDecl.find_first_of("\"'") != std::string::npos) p.floatDecl.clear();
    if (Contains(p.floatDecl, ":left"))
      p.sideMargin = "margin-right:5px;";
    else if (Contains(p.floatDecl, ":right"))
      p.sideMargin = "margin-left:5px;";
  }
  if (p.captionPos == 0) p.floatDecl += "margin-bottom:" + std::to_string(captionHeight) + "px;";
  return p;
}

}  // namespace vlm
