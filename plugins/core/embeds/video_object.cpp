/*
 * Converts a video's options and size to the text of a media object tag and back.
 * BuildPlayerParams gives the escaped option string that VideoObjectTag places in the tag;
 * ReadPlayerParams and VideoSizeOf take the finished tag apart again. Writer and reader must agree
 * on the keys, the escaping and the two numbers that stand for automatic sizes. HeightForWidth
 * stands apart and suggests a height for a typed width.
 */
#include "plugins/core/embeds/video_object.h"

#include <cmath>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// The player's "automatic" sizes, as the object stores them.
constexpr const char* kAutoHeight = "399";
// VideoObjectTag writes this number for "auto" and VideoSizeOf turns it back, so a stored width of
// exactly 499 always reads as automatic.
constexpr const char* kAutoWidth = "499";

std::string PlayerFlag(const char* key, bool on, const char* value) {
  return on ? std::string("&") + key + "=" + value : "";
}

std::string WithoutPx(std::string value) { return ReplaceAll(value, "px", ""); }

}  // namespace

// Most switches are written just when they differ from what ReadPlayerParams assumes for a missing
// key, so showInfo, related, logo and controls appear when off. The autohide and tags keys are
// written every time.
std::string BuildPlayerParams(const VideoPlayerOptions& o) {
  std::string params = PlayerFlag("autoplay", o.autoplay, "1") + PlayerFlag("loop", o.loop, "1") +
                       PlayerFlag("enablejsapi", o.playlistControls, "1") + PlayerFlag("showinfo", !o.showInfo, "0") +
                       PlayerFlag("rel", !o.related, "0") + PlayerFlag("theme", o.lightTheme, "light") +
                       PlayerFlag("color", o.whiteProgress, "white") + PlayerFlag("modestbranding", !o.logo, "1");
  params += "&autohide=" + std::to_string(o.autohide);
  params += PlayerFlag("controls", !o.controls, "0");
  if (o.start > 0) params += "&start=" + std::to_string(o.start);
  // The tags are escaped here and again with the whole string, so an "&" inside them does not end
  // the value after the first decoding. ReadPlayerParams decodes twice to match.
  params += "&em=0&tags=" + EscapedMarkerValue(o.tags);
  return EscapedMarkerValue(params);
}

VideoPlayerOptions ReadPlayerParams(const std::string& objectTag) {
  // The escaped options hold no bare "&", so the next one in the tag ends them. The "&" added at
  // both ends lets the first and last option be found like the rest.
  const std::string params = "&" + UrlDecode(ExtractBetween(objectTag, "&params=", "&")) + "&";
  auto value = [&](const char* key, const char* fallback) {
    return ExtractBetween(params, MarkerKey(key), "&", fallback);
  };
  // The fallbacks below stand for keys left out of a stored object and differ from the defaults of
  // a new VideoPlayerOptions: a missing autohide reads as 0, not 2, and a missing modestbranding
  // means the logo is shown.
  VideoPlayerOptions o;
  o.autoplay = ParseBoolExpr(value("autoplay", "0"));
  o.loop = ParseBoolExpr(value("loop", "0"));
  o.playlistControls = ParseBoolExpr(value("enablejsapi", "0"));
  o.showInfo = ParseBoolExpr(value("showinfo", "1"));
  o.related = ParseBoolExpr(value("rel", "1"));
  o.tags = UrlDecode(value("tags", ""));
  o.logo = !ParseBoolExpr(value("modestbranding", "0"));
  o.lightTheme = value("theme", "") == "light";
  o.whiteProgress = value("color", "") == "white";
  const std::string hide = value("autohide", "0");
  // Any other value reads as 0, which keeps the field within 0 to 2.
  o.autohide = hide == "2" ? 2 : hide == "1" || hide == "TRUE" ? 1 : 0;
  o.controls = ParseBoolExpr(value("controls", "1"));
  o.start = ParseInt(value("start", "0"), 0);
  return o;
}

// The tag keeps number and unit apart: width=50 with w_pro=true comes back as "50%".
VideoObjectSize VideoSizeOf(const std::string& objectTag) {
  VideoObjectSize size{MarkerParam(objectTag, "width"), MarkerParam(objectTag, "height")};
  if (size.width == kAutoWidth) size.width = "auto";
  if (size.height == kAutoHeight) size.height = "auto";
  // Flash Properties writes the switches as "TRUE", the video dialog as "true".
  if (SameTextAscii(MarkerParam(objectTag, "w_pro"), "true")) size.width += "%";
  if (SameTextAscii(MarkerParam(objectTag, "h_pro"), "true")) size.height += "%";
  return size;
}

std::string HeightForWidth(const std::string& width) {
  if (width == "auto") return "auto";
  const int w = ParseInt(WithoutPx(width), 0);
  // Text that is not a number falls back to 0 and so also leaves the height alone.
  if (w <= 100) return "";
  switch (w) {
    case 425: return "344";
    case 560: return "349";
    case 640: return "390";
    case 853: return "510";
    // 800 gives 500. A half goes to the even number in the default rounding mode, so 500 / 1.6 =
    // 312.5 gives 312.
    default: return std::to_string(static_cast<long>(std::nearbyint(w / 1.6)));
  }
}

std::string VideoObjectTag(const std::string& address, const VideoObjectSize& size, const std::string& playerParams) {
  const bool automatic = size.width == "auto";
  // Noted before the sizes are reduced to bare numbers, as the unit survives just in the two flags
  // written below.
  const bool widthPercent = size.width.ends_with('%'), heightPercent = size.height.ends_with('%');
  // "640px" becomes "640" and "50%" becomes "50". An "&" is removed because it would end the
  // parameter early.
  auto number = [](std::string value) {
    if (value.ends_with('%')) value.pop_back();
    return ReplaceAll(WithoutPx(value), "&", "");
  };
  // The object's parameters end at "&": an address keeps its own escaped.
  std::string tag = "%FLASH&type=FLASH&src=" + ReplaceAll(address, "&", "%26");
  tag += "&width=" + (automatic ? std::string(kAutoWidth) : number(size.width));
  // An automatic width makes the height automatic too, whatever it holds; an automatic height
  // leaves the width as given.
  tag += "&height=" + (automatic || size.height == "auto" ? std::string(kAutoHeight) : number(size.height));
  tag += std::string("&w_pro=") + (widthPercent ? "true" : "false") + "&h_pro=" + (heightPercent ? "true" : "false");
  // The options are added as they come, so they must already be escaped the way BuildPlayerParams
  // returns them.
  tag += "&quality=high&Version=8&params=" + playerParams;
  return tag + "&id=&wmode=2&allowFullScreen=TRUE&loop=FALSE&youtube=true&%";
}

}  // namespace vlm
