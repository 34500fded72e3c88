/*
 * Converts between the marquee's marker text and the settings struct its dialog edits. Reading
 * starts from the struct's defaults and overwrites fields from the tag, so an incomplete or older
 * tag still gives a full set of values. Writing goes the other way and puts out the text, the
 * events and then every remaining setting except the charset, which is only read. Sizes change
 * form on the way: the tag holds signed numbers, the struct edit text such as "50%". The last
 * functions translate the effects list to event attributes and back, and decode a posted form
 * field.
 */
#include "plugins/core/widgets/marquee_settings.h"

#include <cstdlib>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// Leaves the field alone when the key is absent, which is how the struct's defaults survive.
void ReadText(const std::string& text, const char* key, std::string& into) {
  if (HasMarkerParam(text, key)) into = MarkerParam(text, key);
}
// The current value doubles as the fallback, so a number that cannot be parsed keeps the default
// too.
void ReadNumber(const std::string& text, const char* key, int& into) {
  if (HasMarkerParam(text, key)) into = ParseInt(MarkerParam(text, key), into);
}

// Sizes are stored as numbers, negative for percentages; a missing one is the whole width.
std::string SizeEdit(const std::string& text, const char* key) {
  // "-50" becomes "50%", "300" stays "300", and a missing key becomes "100%".
  const int size = ParseInt(MarkerParam(text, key), -100);
  return std::to_string(std::abs(size)) + (size <= 0 ? "%" : "");
}
// Inverse of SizeEdit: the percent sign turns into a leading minus, so "50%" is stored as "-50".
std::string SizeValue(const std::string& edit) {
  const std::string number = StripCssUnits(edit);
  return edit.find('%') != std::string::npos ? "-" + number : number;
}

}  // namespace

MarqueeSettings ReadMarqueeTag(const std::string& params) {
  MarqueeSettings s;
  s.charset = ParseInt(ExtractBetween(params, "<CHRSET>", "</CHRSET>"), 0);
  // The older form has no closing tag; its text runs up to the "&%" that ends the marker.
  s.text = FindAsciiNoCase(params, "<CODE>") != std::string::npos
               ? UrlDecode(ExtractBetween(params, "<CODE>", "</CODE>"))
               : UrlDecode(ExtractBetween(params, "&CODE=", "&%"));
  // The first entry names std::pair because the list's element type is deduced from it; the braced
  // entries after it could not supply one.
  for (const auto& [key, into] : {std::pair{"direction", &s.direction},
                                  {"alignment", &s.alignment},
                                  {"borderstyle", &s.borderStyle},
                                  {"behavior", &s.behavior},
                                  {"bordercolor", &s.borderColor},
                                  {"bordersize", &s.borderSize},
                                  {"bgcolor", &s.bgColor},
                                  {"bgrepeat", &s.bgRepeat},
                                  {"bgimage", &s.bgImage},
                                  {"fontsize", &s.fontSize},
                                  {"fontcolor", &s.fontColor},
                                  {"fontspacing", &s.fontSpacing},
                                  {"fontvariant", &s.fontVariant}})
    ReadText(params, key, *into);
  s.bgPosition = MarkerParam(params, "bgposition");
  for (const auto& [key, into] : {std::pair{"loop", &s.loop},
                                  {"hspace", &s.hspace},
                                  {"vspace", &s.vspace},
                                  {"scamount", &s.scrollAmount},
                                  {"scdelay", &s.scrollDelay},
                                  {"truespeed", &s.trueSpeed}})
    ReadNumber(params, key, *into);
  // No presence check is needed here, as SizeEdit has its own fallback for a missing key.
  s.height = SizeEdit(params, "height");
  s.width = SizeEdit(params, "width");
  s.panelShown = ParseBoolExpr(MarkerParam(params, "pc_on"));
  // Kept out of the loop above because the font list is stored escaped and has to be decoded.
  if (HasMarkerParam(params, "font")) s.font = UrlDecode(MarkerParam(params, "font"));
  s.lineHeight = ParseInt(MarkerParam(params, "lineheight"), 100);
  s.italic = ParseBoolExpr(MarkerParam(params, "fontitalic"));
  s.bold = ParseBoolExpr(MarkerParam(params, "fontbold"));
  s.underline = ParseBoolExpr(MarkerParam(params, "fontunderline"));
  s.useFont = ParseBoolExpr(MarkerParam(params, "usefont"));
  s.wordWrap = ParseBoolExpr(MarkerParam(params, "wordwrap"));
  s.events = FindAsciiNoCase(params, "<events>") != std::string::npos
                 ? UrlDecode(ExtractBetween(params, "<events>", "</events>"))
                 : UrlDecode(MarkerParam(params, "events"));
  return s;
}

// The text, events and font are escaped here and must stay so, since ReadMarqueeTag passes those
// three through UrlDecode.
std::string MarqueeTag(const MarqueeSettings& s) {
  std::string tag = "%MARQUEE&type=PLUGIN&<CODE>" + EscapedMarkerValue(s.text) + "</CODE><events>" +
                    EscapedMarkerValue(s.events) + "</events>";
  // Puts a "&" on both sides of each pair, so neighbours are joined by two:
  // "&direction=left&&alignment=left&".
  const auto key = [&tag](const char* name, const std::string& value) {
    tag += "&" + std::string(name) + "=" + value + "&";
  };
  key("wordwrap", BoolToText(s.wordWrap));
  key("direction", s.direction);
  key("alignment", s.alignment);
  key("behavior", s.behavior);
  key("loop", std::to_string(s.loop));
  key("bordercolor", s.borderColor);
  key("borderstyle", s.borderStyle);
  // The unit is dropped because the generator reads this value as a number and appends "px"
  // itself.
  key("bordersize", StripPx(s.borderSize));
  key("usefont", BoolToText(s.useFont));
  key("font", EscapedMarkerValue(s.font));
  key("fontsize", s.fontSize);
  key("fontcolor", s.fontColor);
  key("fontspacing", s.fontSpacing);
  key("fontvariant", s.fontVariant);
  key("fontitalic", BoolToText(s.italic));
  key("fontbold", BoolToText(s.bold));
  key("fontunderline", BoolToText(s.underline));
  key("lineheight", std::to_string(s.lineHeight));
  key("pc_on", s.panelShown ? "true" : "false");
  key("height", SizeValue(s.height));
  key("width", SizeValue(s.width));
  key("bgcolor", s.bgColor);
  key("bgrepeat", s.bgRepeat);
  key("bgposition", s.bgPosition);
  key("bgimage", s.bgImage);
  key("hspace", std::to_string(s.hspace));
  key("vspace", std::to_string(s.vspace));
  key("scamount", std::to_string(s.scrollAmount));
  key("scdelay", std::to_string(s.scrollDelay));
  key("truespeed", std::to_string(s.trueSpeed));
  return tag + "%";
}

std::string MarqueeEffectEvents(int effect) {
  if (effect == 1) return "onmouseover=\"this.scrollAmount=2\" onmouseout=\"this.scrollAmount=8\"";
  if (effect == 2) return "onmouseover=\"this.scrollAmount=0\" onmouseout=\"this.scrollAmount=8\"";
  return {};
}

// Only the mouse-over half is compared, so a changed onmouseout still maps to its effect. The
// closing quote is part of the match, which keeps an amount of 20 from passing for 2.
int MarqueeEffectOf(const std::string& events) {
  if (events.find("onmouseover=\"this.scrollAmount=2\"") != std::string::npos) return 1;
  if (events.find("onmouseover=\"this.scrollAmount=0\"") != std::string::npos) return 2;
  return 0;
}

std::string MarqueePostedText(const std::string& body) {
  // The added "&" at both ends let the field be found even when it is first or last in the body.
  // Plus signs are turned into blanks before decoding, so "a+b%2Bc" gives "a b+c"; the other order
  // would lose the real plus.
  return UrlDecode(ReplaceAll(ExtractBetween("&" + body + "&", "&code=", "&"), "+", " "));
}

}  // namespace vlm
