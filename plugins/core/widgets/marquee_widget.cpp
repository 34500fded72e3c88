#include "plugins/core/widgets/marquee_widget.h"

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

int Number(const std::string& marker, const char* key) { return ParseInt(MarkerParam(marker, key), 0); }
bool Flag(const std::string& marker, const char* key) { return ParseBoolExpr(MarkerParam(marker, key)); }

// Negative sizes are percentages; -100 is the whole width (no attribute).
std::string SizeAttribute(const char* name, int size) {
  if (size == -100) return {};
  if (size < 0) return std::string(" ") + name + "=\"" + std::to_string(-size) + "%\"";
  return std::string(" ") + name + "=\"" + std::to_string(size) + "px\"";
}

std::string Attributes(const std::string& m) {
  std::string out;
  const std::string behavior = MarkerParam(m, "behavior"), direction = MarkerParam(m, "direction");
  if (behavior != "scroll") out += " behavior=\"" + behavior + "\"";
  if (direction != "left") out += " direction=\"" + direction + "\"";
  if (const int loop = Number(m, "loop"); loop != -1) out += " loop=\"" + std::to_string(loop) + "\"";
  out += SizeAttribute("height", Number(m, "height")) + SizeAttribute("width", Number(m, "width"));
  if (const int v = Number(m, "vspace"); v != 0) out += " vspace=\"" + std::to_string(v) + "\"";
  if (const int h = Number(m, "hspace"); h != 0) out += " hspace=\"" + std::to_string(h) + "\"";
  out += " scrollamount=\"" + std::to_string(Number(m, "scamount")) + "\"";
  out += " scrolldelay=\"" + std::to_string(Number(m, "scdelay")) + "\"";
  if (const int speed = Number(m, "truespeed"); speed != 60) out += " truespeed=\"" + std::to_string(speed) + "\"";
  return out;
}

std::string FontStyle(const std::string& m) {
  std::string font = "font:";
  if (Flag(m, "fontitalic")) font += " italic";
  if (const std::string variant = MarkerParam(m, "fontvariant"); variant != "normal") font += " " + variant;
  if (Flag(m, "fontbold")) font += " bold";
  font += " " + MarkerParam(m, "fontsize") + "px";
  if (const std::string lineHeight = MarkerParam(m, "lineheight"); lineHeight != "100") font += "/" + lineHeight + "%";
  font += " " + ReplaceAll(UrlDecode(MarkerParam(m, "font")), "\"", "'") + ";";
  if (const std::string colour = MarkerParam(m, "fontcolor"); !colour.empty()) font += "color:#" + colour + ";";
  if (Flag(m, "fontunderline")) font += "text-decoration:underline;";
  if (const std::string spacing = MarkerParam(m, "fontspacing"); spacing != "0") font += "letter-spacing:" + spacing + "px;";
  return font;
}

std::string Style(const std::string& m) {
  std::string style;
  if (const std::string alignment = MarkerParam(m, "alignment"); !alignment.empty()) style += "text-align:" + alignment + "; ";
  const std::string borderStyle = MarkerParam(m, "borderstyle");
  if (Number(m, "bordersize") > 0 && borderStyle != "none")
    style += "border: " + MarkerParam(m, "bordersize") + "px " + borderStyle + " #" + MarkerParam(m, "bordercolor") + ";";
  if (Flag(m, "usefont")) style += FontStyle(m);
  return ReplaceAll(style, "\"", "'");
}

std::string Background(const std::string& m) {
  const std::string colour = MarkerParam(m, "bgcolor");
  const std::string image = Trim(MarkerParam(m, "bgimage"));
  if (colour == "none" && image.empty()) return {};
  std::string background = "background:";
  if (colour != "none") background += " #" + colour;
  if (!image.empty()) {
    background += " url(" + image + ")";
    if (const std::string position = Trim(MarkerParam(m, "bgposition")); !position.empty()) background += " " + position;
    if (const std::string repeat = Trim(MarkerParam(m, "bgrepeat")); !repeat.empty()) background += " " + repeat;
  }
  return ReplaceAll(background, "\"", "'");
}

std::string Text(const std::string& marker) {
  const std::string m = ReplaceAll(marker, "&#44", ",");
  const std::string code = FindAsciiNoCase(m, "<CODE>") != std::string::npos ? ExtractBetween(m, "<CODE>", "</CODE>")
                                                                             : ExtractBetween(m, "&CODE=", "&%");
  return UrlDecode(ReplaceAll(code, "%0D%0A", "<br>"));
}

}  // namespace

std::string GenerateMarqueePlugin(const std::string& marker) {
  const std::string events = FindAsciiNoCase(marker, "<events>") != std::string::npos
                                 ? UrlDecode(ExtractBetween(marker, "<events>", "</events>"))
                                 : UrlDecode(MarkerParam(marker, "events"));
  std::string opening = "<marquee " + events + Attributes(marker);
  const std::string style = Style(marker);
  if (const size_t at = FindAsciiNoCase(opening, "style=\""); at == std::string::npos)
    opening += " style=\"" + style + "\"";
  else
    opening.insert(at + 7, style);  // in front of the events' own style value
  std::string html = opening + ">" + Text(marker) + "</marquee>";
  if (const std::string background = Background(marker); !background.empty())
    html = "<div style=\"" + background + "\">" + html + "</div>";
  return html;
}

}  // namespace vlm
