/*
 * Builds the HTML of a marquee from its marker text, along with the stylesheet that animates it.
 * The helpers each read what they need straight from the marker and return a piece of inline CSS,
 * and GenerateMarqueePlugin joins the pieces into a div (the box) holding a span (the moving
 * text). The inline styles only name an animation and set its timing; the keyframes themselves are
 * in MarqueeCss, so the page needs both. Class names, keyframe names and the --vlm-marquee-height
 * property are shared between the two and have to be changed together.
 */
#include "plugins/core/widgets/marquee_widget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// A missing or unreadable number counts as 0, which the callers treat as "not given".
int Number(const std::string& marker, const char* key) { return ParseInt(MarkerParam(marker, key), 0); }
bool Flag(const std::string& marker, const char* key) { return ParseBoolExpr(MarkerParam(marker, key)); }

// Negative sizes are percentages; -100 is the whole width (none given).
std::string SizeCss(const char* name, int size) {
  // Returning nothing leaves the size to the stylesheet. Otherwise -50 gives "width:50%;" and 300
  // gives "width:300px;".
  if (size == -100 || size == 0) return {};
  if (size < 0) return std::string(name) + ":" + std::to_string(-size) + "%;";
  return std::string(name) + ":" + std::to_string(size) + "px;";
}

// The box: its size and the space around it.
std::string BoxCss(const std::string& m, bool vertical) {
  std::string css = SizeCss("width", Number(m, "width"));
  const int height = Number(m, "height");
  // Text moving up or down needs a height to move in.
  if (vertical) {
    // A percentage is negative here, so it falls back to 100px just as a missing height does. The
    // same length goes into the custom property because the vertical keyframes need it as their
    // travel distance.
    const std::string pixels = std::to_string(height > 0 ? height : 100) + "px";
    css += "height:" + pixels + ";--vlm-marquee-height:" + pixels + ";";
  } else
    css += SizeCss("height", height);
  const int v = Number(m, "vspace"), h = Number(m, "hspace");
  // CSS takes the vertical margin first, then the horizontal one.
  if (v != 0 || h != 0) css += "margin:" + std::to_string(v) + "px " + std::to_string(h) + "px;";
  return css;
}

// The text's movement: its keyframes (named in MarqueeCss), how long one
// pass takes at the marquee's pixels per step and delay per step, how often
// it runs and whether it turns back.
std::string MotionCss(const std::string& m, const std::string& direction, size_t textLength) {
  const std::string behavior = MarkerParam(m, "behavior");
  const bool slide = behavior == "slide";
  std::string css = "animation-name:vlm-" + std::string(slide ? "slide-" : "marquee-") + direction + ";";
  // At least 1, as the step is a divisor below.
  const int step = std::max(1, Number(m, "scamount"));
  // Delays under 60 milliseconds are raised to 60.
  const int delay = std::max(60, Number(m, "scdelay"));
  // A pass crosses a box of about a column's width and the text itself.
  const double pixels = 600.0 + 8.0 * static_cast<double>(textLength);
  // With 50 characters the path is 600 + 8 * 50 = 1000 pixels; at 6 pixels every 85 ms that is
  // 1000 * 85 / 6000 = 14.17, so 14 seconds. Very fast settings are held at 2 seconds.
  const long seconds = std::max(2L, std::lround(pixels * delay / (1000.0 * step)));
  css += "animation-duration:" + std::to_string(seconds) + "s;";
  const int loop = Number(m, "loop");
  // A slide runs once and "forwards" keeps it at its end position. For the others a loop of 0 or
  // below writes no count, which leaves the stylesheet's "infinite" in force.
  if (slide)
    css += "animation-iteration-count:1;animation-fill-mode:forwards;";
  else if (loop > 0)
    css += "animation-iteration-count:" + std::to_string(loop) + ";";
  // CSS counts each direction as one iteration, so a loop of 2 means once there and once back.
  if (behavior == "alternate") css += "animation-direction:alternate;";
  return css;
}

// The "font" shorthand has a fixed order: style, variant and weight come before the size, the line
// height follows the size after a slash, and the family is last. Browsers drop the whole
// declaration if that is broken, so new parts must go in at the right place.
std::string FontStyle(const std::string& m) {
  std::string font = "font:";
  if (Flag(m, "fontitalic")) font += " italic";
  if (const std::string variant = MarkerParam(m, "fontvariant"); variant != "normal") font += " " + variant;
  if (Flag(m, "fontbold")) font += " bold";
  font += " " + MarkerParam(m, "fontsize") + "px";
  if (const std::string lineHeight = MarkerParam(m, "lineheight"); lineHeight != "100") font += "/" + lineHeight + "%";
  // Quoted family names get single quotes because the result ends up in a double-quoted style
  // attribute.
  font += " " + ReplaceAll(UrlDecode(MarkerParam(m, "font")), "\"", "'") + ";";
  if (const std::string colour = MarkerParam(m, "fontcolor"); !colour.empty()) font += "color:#" + colour + ";";
  if (Flag(m, "fontunderline")) font += "text-decoration:underline;";
  if (const std::string spacing = MarkerParam(m, "fontspacing"); spacing != "0")
    font += "letter-spacing:" + spacing + "px;";
  return font;
}

std::string Style(const std::string& m) {
  std::string style;
  if (const std::string alignment = MarkerParam(m, "alignment"); !alignment.empty())
    style += "text-align:" + alignment + "; ";
  const std::string borderStyle = MarkerParam(m, "borderstyle");
  // The number only decides whether there is a border; the value written is the marker's own text.
  if (Number(m, "bordersize") > 0 && borderStyle != "none")
    style +=
        "border: " + MarkerParam(m, "bordersize") + "px " + borderStyle + " #" + MarkerParam(m, "bordercolor") + ";";
  if (Flag(m, "usefont")) style += FontStyle(m);
  return ReplaceAll(style, "\"", "'");
}

std::string Background(const std::string& m) {
  const std::string colour = MarkerParam(m, "bgcolor");
  const std::string image = Trim(MarkerParam(m, "bgimage"));
  // An empty result tells GenerateMarqueePlugin to leave out the outer div.
  if (colour == "none" && image.empty()) return {};
  std::string background = "background:";
  if (colour != "none") background += " #" + colour;
  if (!image.empty()) {
    background += " url(" + image + ")";
    // Position and repeat have a meaning only for an image, so they are read only when there is
    // one.
    if (const std::string position = Trim(MarkerParam(m, "bgposition")); !position.empty())
      background += " " + position;
    if (const std::string repeat = Trim(MarkerParam(m, "bgrepeat")); !repeat.empty()) background += " " + repeat;
  }
  return ReplaceAll(background, "\"", "'");
}

std::string Text(const std::string& marker) {
  const std::string m = ReplaceAll(marker, "&#44", ",");
  const std::string code = FindAsciiNoCase(m, "<CODE>") != std::string::npos ? ExtractBetween(m, "<CODE>", "</CODE>")
                                                                             : ExtractBetween(m, "&CODE=", "&%");
  // Encoded line breaks are replaced before decoding, while they can still be told apart as
  // "%0D%0A"; afterwards they would be plain white space in the HTML.
  return UrlDecode(ReplaceAll(code, "%0D%0A", "<br>"));
}

}  // namespace

std::string GenerateMarqueePlugin(const std::string& marker) {
  std::string events = FindAsciiNoCase(marker, "<events>") != std::string::npos
                           ? UrlDecode(ExtractBetween(marker, "<events>", "</events>"))
                           : UrlDecode(MarkerParam(marker, "events"));
  // The old element's own stop and start, as the page's stylesheet pauses the text.
  events = ReplaceAll(ReplaceAll(events, "this.stop()", "this.classList.add('stopped')"), "this.start()",
                      "this.classList.remove('stopped')");
  std::string direction = MarkerParam(marker, "direction");
  // Anything unknown or missing becomes "left", since keyframes exist for just these four names.
  if (direction != "right" && direction != "up" && direction != "down") direction = "left";
  const bool vertical = direction == "up" || direction == "down";
  const std::string text = Text(marker);

  // The events are attribute text and go into the opening tag as they are, next to the class.
  std::string opening = "<div class=\"vlm-marquee" + std::string(vertical ? " vertical" : "") + "\"" +
                        (events.empty() ? "" : " " + events);
  const std::string style = BoxCss(marker, vertical) + Style(marker);
  // An element may have only one style attribute, and browsers ignore a second. If the events
  // bring their own, the generated CSS is inserted right after its opening quote (7 is the length
  // of style=" with the quote). The pieces end in semicolons, so the events' declarations can
  // follow and win where both set the same property.
  if (const size_t at = FindAsciiNoCase(opening, "style=\""); at == std::string::npos)
    opening += " style=\"" + style + "\"";
  else
    opening.insert(at + 7, style);  // in front of the events' own style value
  // The length passed on is that of the decoded text in bytes, so any HTML tags in it lengthen the
  // pass as well.
  std::string html =
      opening + "><span style=\"" + MotionCss(marker, direction, text.size()) + "\">" + text + "</span></div>";
  if (const std::string background = Background(marker); !background.empty())
    html = "<div style=\"" + background + "\">" + html + "</div>";
  return html;
}

// A percentage margin refers to the box's width and a percentage translate to the text's own size,
// which lets the keyframes run the full distance without measuring anything. The slide variants
// end at the resting position instead of leaving the box. The "stopped" class is the one the
// rewritten stop and start events add and remove, and the 100px fallback equals the one in BoxCss.
std::string MarqueeCss() {
  // Across: the text starts behind the box's right edge (a margin of the
  // box's width) and ends behind its left one (moved by its own width).
  // Up and down alike, over the box's height.
  return ".vlm-marquee{overflow:hidden;white-space:nowrap;max-width:100%;}\r\n"
         ".vlm-marquee>span{display:inline-block;animation-timing-function:linear;"
         "animation-iteration-count:infinite;}\r\n"
         ".vlm-marquee.vertical{white-space:normal;}\r\n"
         ".vlm-marquee.vertical>span{display:block;}\r\n"
         ".vlm-marquee.stopped>span{animation-play-state:paused;}\r\n"
         "@keyframes vlm-marquee-left{from{margin-left:100%;transform:translateX(0);}"
         "to{margin-left:0;transform:translateX(-100%);}}\r\n"
         "@keyframes vlm-marquee-right{from{margin-left:0;transform:translateX(-100%);}"
         "to{margin-left:100%;transform:translateX(0);}}\r\n"
         "@keyframes vlm-marquee-up{from{transform:translateY(var(--vlm-marquee-height,100px));}"
         "to{transform:translateY(-100%);}}\r\n"
         "@keyframes vlm-marquee-down{from{transform:translateY(-100%);}"
         "to{transform:translateY(var(--vlm-marquee-height,100px));}}\r\n"
         "@keyframes vlm-slide-left{from{margin-left:100%;}to{margin-left:0;}}\r\n"
         "@keyframes vlm-slide-right{from{transform:translateX(-100%);}to{transform:translateX(0);}}\r\n"
         "@keyframes vlm-slide-up{from{transform:translateY(var(--vlm-marquee-height,100px));}to{transform:none;}}\r\n"
         "@keyframes vlm-slide-down{from{transform:translateY(-100%);}to{transform:none;}}\r\n"
         "@media (prefers-reduced-motion:reduce){.vlm-marquee>span{animation:none;}}\r\n";
}

}  // namespace vlm
