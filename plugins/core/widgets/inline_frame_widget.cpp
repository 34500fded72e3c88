/*
 * Turns an inline frame marker into the iframe element and, for a self-sizing frame, a block for
 * the page head. The address and the two automatic flags choose that block first, because the
 * choice decides whether the element carries the address itself or leaves it to the block's
 * script, and whether it needs an id. Style declarations from several parameters are then gathered
 * into one attribute. A separate function builds the script that resizes the preview's frame
 * without generating it again.
 */
#include "plugins/core/widgets/inline_frame_widget.h"

#include "content/core/markup/attribute_text.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// The SOURCE element holds the address as it is, while the older parameter is escaped and has to
// be decoded.
std::string Address(const std::string& marker) {
  if (FindAsciiNoCase(marker, "<SOURCE>") != std::string::npos) return ExtractBetween(marker, "<SOURCE>", "</SOURCE>");
  return DecodedMarkerParam(marker, "SOURCE");
}

// Same-site pages only: the template's script sizes the frame to its page.
std::string AutoSizeSection(const std::string& address, bool autoHeight, bool autoWidth) {
  // An address containing "http" anywhere, in either case, counts as another site and gets no
  // block, whatever the flags say.
  if (FindAsciiNoCase(address, "http") != std::string::npos) return {};
  if (autoHeight && autoWidth) return "IFRAME_AUTO_JQUERY";
  if (autoHeight) return "IFRAME_AUTOH_JQUERY";
  if (autoWidth) return "IFRAME_AUTOW_JQUERY";
  return {};
}

// A bare value such as "1px solid red" gets the property name in front; text that already declares
// a border passes unchanged.
std::string BorderCss(const std::string& border) {
  if (border.empty()) return "border: none;";
  return border.find("border:") != std::string::npos ? border : "border: " + border;
}

// Declarations joined so that one without its ";" cannot run into the next.
void Declare(std::string& style, const std::string& declarations) {
  if (declarations.empty()) return;
  if (!style.empty() && style.back() != ';') style += ';';
  style += declarations;
}

// Order matters, since the later of two declarations of one property wins in a style attribute.
// The style from the extra attributes comes first and yields to the generated values; the CSS
// parameter follows size, margin, alignment and border and can override them, but not the overflow
// added last.
std::string FrameStyle(const std::string& marker, std::string style, bool autoHeight, bool autoWidth) {
  const char* heightUnit = ParseBoolExpr(MarkerParam(marker, "HPRO")) ? "%" : "px";
  const char* widthUnit = ParseBoolExpr(MarkerParam(marker, "WPRO")) ? "%" : "px";
  // An automatic dimension is not declared at all, so no fixed size stands in the style.
  if (!autoHeight) Declare(style, "height:" + MarkerParam(marker, "HEIGHT") + heightUnit + ";");
  if (!autoWidth) Declare(style, "width:" + MarkerParam(marker, "WIDTH") + widthUnit + ";");
  const int marginHeight = ParseInt(MarkerParam(marker, "MHEIGHT"), 0),
            marginWidth = ParseInt(MarkerParam(marker, "MWIDTH"), 0);
  // One margin of at least 2 brings both in: 0 and 5 give "margin:0px 5px;", while 1 and 1 give
  // nothing.
  if (marginHeight >= 2 || marginWidth >= 2)
    Declare(style, "margin:" + std::to_string(marginHeight) + "px " + std::to_string(marginWidth) + "px;");
  const int align = ParseInt(MarkerParam(marker, "ALIGN"), 0);
  Declare(style, std::string("vertical-align:") + (align == 0 ? "top" : align == 1 ? "middle" : "bottom") + ";");
  if (ParseInt(MarkerParam(marker, "HALIGN"), 0) > 0) Declare(style, "float:right;");
  Declare(style, BorderCss(DecodedMarkerParam(marker, "CSSBORDER")));
  Declare(style, DecodedMarkerParam(marker, "CSS"));
  const int scrolling = ParseInt(MarkerParam(marker, "SCROLLING"), 0);
  // Any other value, such as 2 for auto, adds no overflow declaration.
  if (scrolling == 0)
    Declare(style, "overflow:scroll");
  else if (scrolling == 1)
    Declare(style, "overflow:hidden");
  return style;
}

}  // namespace

InlineFrameOutput GenerateInlineFramePlugin(const std::string& marker, bool preview, const TemplateLookup& lookup) {
  InlineFrameOutput out;
  const std::string address = Address(marker);
  const bool autoHeight = ParseBoolExpr(MarkerParam(marker, "HAUTO"));
  const bool autoWidth = ParseBoolExpr(MarkerParam(marker, "WAUTO"));
  const std::string section = AutoSizeSection(address, autoHeight, autoWidth);
  // The preview's fixed id is the one InlineFramePreviewSizeScript looks up, so the two must stay
  // the same.
  std::string id = preview ? "xiframe" : DecodedMarkerParam(marker, "ID");
  const std::string name = DecodedMarkerParam(marker, "NAME");

  std::string source = SafeLinkAddress(address);
  if (!section.empty()) {
    // The address reaches the page only through the block's script, which
    // finds the frame by its id: a frame without one gets the block's.
    if (id.empty()) id = "iframe";
    out.css = GetSiteIniSection(lookup.templateFolder, lookup.programFolder, section, lookup.projectFolder);
    // Just the first address placeholder is filled, but the id is filled in wherever the block
    // names it. Both are escaped as JavaScript string text.
    out.css = ReplaceFirst(out.css, "%SRC%", JsStringText(source));
    out.css = ReplaceAll(out.css, "%ID%", JsStringText(id));
    source.clear();
  }
  // A frame whose script sets the address later has none yet: an empty
  // src is no address at all.
  std::string html = source.empty() ? "<iframe" : "<iframe src=\"" + HtmlEncode(source) + "\"";
  if (!name.empty()) html += " name=\"" + HtmlEncode(name) + "\"";
  if (!id.empty()) html += " id=\"" + HtmlEncode(id) + "\"";

  std::string extra = DecodedMarkerParam(marker, "IFRAMETAG");
  // An element keeps only the first of two style attributes, so a style among the extra attributes
  // is taken out here and merged into the single one written below.
  const std::string styleAttribute = ExtractBetweenWithMarkers(extra, "style=\"", "\"", true);
  const std::string style = ExtractBetween(styleAttribute, "style=\"", "\"");
  TakeOutFirstNoCase(extra, styleAttribute);
  extra = Trim(extra);

  const std::string frameStyle = FrameStyle(marker, style, autoHeight, autoWidth);
  const std::string title = DecodedMarkerParam(marker, "TITLE");
  std::string frameClass = DecodedMarkerParam(marker, "CLASS");
  // A class set in the marker replaces this default, which depends on the height flag alone and
  // not on a block having been found.
  if (frameClass.empty() && autoHeight) frameClass = "ifr_ah";
  if (!title.empty()) html += " title=\"" + HtmlEncode(title) + "\"";
  if (!frameClass.empty()) html += " class=\"" + HtmlEncode(frameClass) + "\"";
  if (!frameStyle.empty()) html += " style=\"" + StyleAttributeText(frameStyle) + "\"";
  if (!extra.empty()) html += " " + extra;
  // The list's fields count from 1, so 0 picks "yes" and 2 picks "auto"; a negative value writes
  // no attribute.
  if (const int scrolling = ParseInt(MarkerParam(marker, "SCROLLING"), 0); scrolling >= 0)
    html += " scrolling=\"" + GetFieldBy("yes|no|auto|", scrolling + 1, '|') + "\"";
  out.html = html + "></iframe>";
  return out;
}

std::string InlineFramePreviewSizeScript(const std::string& property, const std::string& value) {
  const std::string trimmed = Trim(value);
  // Digits alone get the unit: "300" becomes "300px", while "50%" goes through as typed. An empty
  // value stays empty, which makes setProperty remove the property.
  const bool number = !trimmed.empty() && trimmed.find_first_not_of("0123456789") == std::string::npos;
  return "(function(f){if(f)f.style.setProperty('" + JsStringText(property) + "','" +
         JsStringText(number ? trimmed + "px" : trimmed) + "');})(document.getElementById('xiframe'));";
}

}  // namespace vlm
