/*
 * Reads an inline frame tag into the settings its dialog edits and writes them back in one current
 * form. Reading takes the address out of a working copy of the tag first, then fetches the other
 * parameters from what is left, folding older keys into newer fields. Sizes are one text in the
 * settings but three parameters in the tag: the number, an automatic flag and a percent flag.
 */
#include "plugins/core/widgets/inline_frame_settings.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// Joins the number and its percent flag into one edit text, so 50 with the flag set reads "50%". A
// missing or empty number becomes 200, even when the size is automatic.
std::string SizeText(const std::string& text, const char* key, const char* autoKey, const char* percentKey,
                     bool& automatic) {
  std::string size = MarkerParam(text, key);
  if (size.empty()) size = "200";
  automatic = ParseBoolExpr(MarkerParam(text, autoKey));
  if (ParseBoolExpr(MarkerParam(text, percentKey))) size += "%";
  return size;
}

}  // namespace

InlineFrameSettings ReadInlineFrameTag(const std::string& params) {
  InlineFrameSettings s;
  std::string text = params;
  s.charset = ParseInt(ExtractBetween(text, "<CHRSET>", "</CHRSET>"), 0);
  s.name = DecodedMarkerParam(text, "NAME");
  s.source = ExtractBetween(text, "<SOURCE>", "</SOURCE>");
  // The address is stored unescaped, so its own query could hold something like "&ID="; taking it
  // out keeps the reads below from finding that instead of the frame's parameter.
  TakeOutFirstNoCase(text, ExtractBetweenWithMarkers(text, "<SOURCE>", "</SOURCE>", true));
  // The older form keeps the address escaped in a plain parameter. The extra attributes are read
  // just when this form does not apply.
  if (s.source.empty() && FindAsciiNoCase(text, "source=") != std::string::npos) {
    s.source = UrlDecode(ExtractBetween(text, "source=", "&"));
    TakeOutFirstNoCase(text, "source=" + ExtractBetween(text, "source=", "&"));
  } else {
    s.extraAttributes = DecodedMarkerParam(text, "IFRAMETAG");
  }
  s.id = DecodedMarkerParam(text, "ID");
  // The name stands in for a missing id.
  if (s.id.empty()) s.id = s.name;
  s.title = DecodedMarkerParam(text, "TITLE");
  s.cssClass = DecodedMarkerParam(text, "CLASS");
  // A class among the extra attributes moves into the class box.
  if (const std::string attribute = ExtractBetweenWithMarkers(s.extraAttributes, "class=\"", "\"", true);
      !attribute.empty()) {
    // This replaces a class read from the CLASS parameter, and the attribute is removed so that it
    // is not kept twice.
    s.cssClass = ExtractBetween(attribute, "class=\"", "\"");
    TakeOutFirstNoCase(s.extraAttributes, attribute);
  }
  s.verticalAlign = ParseInt(MarkerParam(text, "ALIGN"), 0);
  s.horizontalAlign = ParseInt(MarkerParam(text, "HALIGN"), 0);
  if (s.horizontalAlign < 0 || s.horizontalAlign > 1) s.horizontalAlign = 0;
  s.borderCss = DecodedMarkerParam(text, "CSSBORDER");
  s.css = DecodedMarkerParam(text, "CSS");
  s.panelShown = ParseBoolExpr(MarkerParam(text, "pc_on"));
  s.height = SizeText(text, "HEIGHT", "HAUTO", "HPRO", s.autoHeight);
  s.width = SizeText(text, "WIDTH", "WAUTO", "WPRO", s.autoWidth);
  // Heights of 5 and widths of 10 become "margin:5px 10px;". The writer has no margin keys, so
  // from then on the margin lives in the CSS; a CSS that already mentions a margin is left alone.
  if ((HasMarkerParam(text, "MHEIGHT") || HasMarkerParam(text, "MWIDTH")) &&
      FindAsciiNoCase(s.css, "margin") == std::string::npos)
    s.css += "margin:" + std::to_string(ParseInt(MarkerParam(text, "MHEIGHT"), 0)) + "px " +
             std::to_string(ParseInt(MarkerParam(text, "MWIDTH"), 0)) + "px;";
  s.scrolling = ParseInt(MarkerParam(text, "SCROLLING"), 0);
  return s;
}

std::string InlineFrameTag(const InlineFrameSettings& s) {
  // An automatic size is written empty, so the number typed before is not kept and the next
  // reading shows 200.
  const auto size = [](const std::string& edit, bool automatic) {
    return automatic ? std::string() : StripCssUnits(edit);
  };
  const auto percent = [](const std::string& edit) { return BoolToText(edit.find('%') != std::string::npos); };
  // The source goes in as it is, delimited by its own element instead of being escaped like the
  // other texts.
  return "%INLINEFRAME&type=PLUGIN&NAME=" + EscapedMarkerValue(s.name) + "&ID=" + EscapedMarkerValue(s.id) +
         "&TITLE=" + EscapedMarkerValue(s.title) + "&CLASS=" + EscapedMarkerValue(s.cssClass) +
         "&IFRAMETAG=" + EscapedMarkerValue(s.extraAttributes) + "&ALIGN=" + std::to_string(s.verticalAlign) +
         "&HALIGN=" + std::to_string(s.horizontalAlign) + "&CSSBORDER=" + EscapedMarkerValue(s.borderCss) +
         "&CSS=" + EscapedMarkerValue(s.css) + "&HEIGHT=" + size(s.height, s.autoHeight) +
         "&HAUTO=" + BoolToText(s.autoHeight) + "&HPRO=" + percent(s.height) + "&WAUTO=" + BoolToText(s.autoWidth) +
         "&WIDTH=" + size(s.width, s.autoWidth) + "&WPRO=" + percent(s.width) +
         "&pc_on=" + LowerAscii(BoolToText(s.panelShown)) + "&SCROLLING=" + std::to_string(s.scrolling) + "&<SOURCE>" +
         s.source + "</SOURCE>&%";
}

}  // namespace vlm
