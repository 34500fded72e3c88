/*
 * Builds the attribute text of an image tag from the picture's parameters and, for framed
 * pictures, divides it between the image and the element around it. BuildPictureAttributes joins
 * the CSS into one style attribute, merges the author's own style into it and then appends the
 * other attributes; hover CSS goes to the page as a rule. SplitPictureWrapperAttributes works on
 * that finished text, so it has to run afterwards. Both work by searching and replacing text,
 * which makes the order of steps and the spelling with double quotes part of the contract.
 */
#include "content/core/pictures/picture_attributes.h"

#include <cctype>

#include "content/core/export/export_context.h"
#include "content/core/markup/attribute_text.h"
#include "content/core/markup/author_attributes.h"
#include "content/core/params/object_params.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

std::string Value(std::string_view params, std::string_view key, std::string_view defaultValue = {}) {
  return ParamValue(params, key, defaultValue);
}

// Removes the first part of S from Start (any case) to the next End,
// both included.
void RemovePart(std::string& s, std::string_view start, std::string_view end) {
  size_t at = FindAsciiNoCase(s, start);
  if (at == std::string::npos) return;
  // The search begins behind Start, so an End inside Start does not count. Without a later End
  // everything from Start on is removed.
  size_t stop = s.find(end, at + start.size());
  s.erase(at, stop == std::string::npos ? std::string::npos : stop + end.size() - at);
}

// HSPACE and VSPACE win over the pad_ keys as soon as one of them is present. Either way the
// result is a margin, even though the second set is named after padding.
std::string SpacingCss(std::string_view params) {
  std::string top, right, bottom, left;
  if (ParamsHold(params, "&HSPACE=") || ParamsHold(params, "&VSPACE=")) {
    top = bottom = Value(params, "VSPACE");
    left = right = Value(params, "HSPACE");
  } else if (ParamsHold(params, "pad_")) {
    top = BareParamValue(params, "pad_top=");
    right = BareParamValue(params, "pad_right=");
    bottom = BareParamValue(params, "pad_bottom=");
    left = BareParamValue(params, "pad_left=");
  }
  // Joining the four sides tests them in one go: four times "0" gives "0000", and both this and an
  // empty text mean no spacing.
  std::string joined = Trim(top + right + bottom + left);
  if (joined.empty() || joined == "0000") return {};
  // The two flags are zeroAsEmpty and expand, in this order.
  return BuildCssMargin("", top, right, bottom, left, true, true);
}

std::string PictureBorderCss(std::string_view params) {
  std::string width = Value(params, "BWIDTH", "0");
  if (width == "0") return {};
  std::string css = "border: " + width + "px";
  // The colour is a TColor number, which ColorToHtml translates. "none" leaves for example
  // "border: 2px;", which names no line style, so no line is drawn. An absent BSTYLE counts as 2,
  // which is solid.
  std::string colour = Value(params, "BCOLOR", "0");
  if (colour != "none")
    css += " " + BorderStyleName(StrToIntNone(Value(params, "BSTYLE", "2"), 2)) + " #" +
           ColorToHtml(static_cast<TColor>(StrToIntNone(colour, 0)));
  return css + ";";
}

}  // namespace

std::string BorderStyleName(int number) {
  switch (number) {
    case 0: return "inset";
    case 1: return "outset";
    case 3: return "dashed";
    case 4: return "dotted";
    default: return "solid";
  }
}

// Copies plain characters and turns a run of escapes that forms one UTF-8 character into a single
// reference. Plain ASCII escapes are converted too: "%20" becomes "&#32;".
std::string IdWithCharRefs(std::string_view storedId) {
  std::string out;
  size_t i = 0;
  // Must be called only where isEscape holds, because std::stoi throws on text that is not a
  // number.
  auto hex = [&](size_t at) {
    return static_cast<unsigned char>(std::stoi(std::string(storedId.substr(at + 1, 2)), nullptr, 16));
  };
  auto isEscape = [&](size_t at) {
    // The length test comes first, so the two digits are not read past the end.
    return at + 2 < storedId.size() && storedId[at] == '%' &&
           std::isxdigit(static_cast<unsigned char>(storedId[at + 1])) &&
           std::isxdigit(static_cast<unsigned char>(storedId[at + 2]));
  };
  while (i < storedId.size()) {
    if (!isEscape(i)) {
      out += storedId[i++];
      continue;
    }
    unsigned char lead = hex(i);
    // The high bits of the lead byte tell how many bytes follow: 0xC3 has one. The mask in the
    // next line keeps the bits that belong to the character, here 3.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    unsigned code = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
    size_t next = i + 3;
    for (int k = 0; k < extra; ++k) {
      // Only the lead byte is used up in this case, and the escapes after it are read afresh:
      // "%C3x" gives "&#195;x".
      if (!isEscape(next) || (hex(next) & 0xC0) != 0x80) {  // not UTF-8: the byte stands for itself
        code = lead;
        next = i + 3;
        break;
      }
      // Each following byte adds six bits. For C3 A9 that is 3 * 64 + 41 = 233.
      code = (code << 6) | (hex(next) & 0x3Fu);
      next += 3;
    }
    out += "&#" + std::to_string(code) + ";";
    i = next;
  }
  return out;
}

std::string MergeStyleDeclarations(std::string_view attr, std::string_view css) {
  std::string style = ExtractBetweenCS(attr, "style=\"", "\"");
  std::string fields = ReplaceAll(css, ";", "|");
  size_t start = 0;
  // A declaration is what a ";" closes: of "a:1;b:2" only "a:1" is merged.
  for (size_t bar = fields.find('|'); bar != std::string::npos; start = bar + 1, bar = fields.find('|', start)) {
    const std::string_view part = std::string_view(fields).substr(start, bar - start);
    if (part.empty()) continue;
    const std::string property(part.substr(0, part.find(':')));
    const std::string declaration = std::string(part) + ";";
    size_t at = FindAsciiNoCase(style, property + ":");
    if (at == std::string::npos) {
      style += declaration;
      continue;
    }
    size_t end = style.find(';', at);
    // The new declaration takes the place of the old one, so the order stays:
    // "width:10px;height:5px;" with "width:20px;" gives "width:20px;height:5px;". An old
    // declaration without ";" is replaced up to the end of the style.
    style.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, declaration);
  }
  // Gives back the style attribute alone; other attributes in Attr are not carried over.
  return " style=\"" + style + "\"";
}

std::string BuildPictureAttributes(ExportContext& context, std::string_view params, std::string_view css1,
                                   std::string_view css2, bool external) {
  // The author's own attributes and scripts, each value escaped once.
  std::string events = SafeAttributeText(DecodedParamValue(params, "IMAEVE"));
  // A finished margin or border text replaces the one built from single keys; the two are not
  // combined.
  std::string css = ParamsHold(params, "&margincss=") ? DecodedParamValue(params, "margincss") : SpacingCss(params);
  css += ParamsHold(params, "&bordercss=") ? DecodedParamValue(params, "bordercss") : PictureBorderCss(params);
  for (const char* key : {"borderradiuscss", "boxcss", "transform"})
    if (ParamsHold(params, "&" + std::string(key) + "=")) css += DecodedParamValue(params, key);
  std::string hoverCss;
  // The transitions hold normal and hover CSS together. The normal part is returned into the
  // style, the hover part comes back through hoverCss and waits for the page rule below.
  if (ParamsHold(params, "&transitions="))
    css += SplitCssTransitions(DecodedParamValue(params, "transitions"), hoverCss);
  // The editor's CSS and the size come last, so they win over the same property set earlier.
  css += std::string(css1) + (external ? std::string() : std::string(css2));
  std::string attrs = " style=\"" + StyleAttributeText(css) + "\"";

  // A tag can have just one style attribute, so the author's is taken out of the events and merged
  // into the built one. This must happen while attrs holds nothing else, because
  // MergeStyleDeclarations returns only the style.
  if (size_t at = FindAsciiNoCase(events, "style=\""); at != std::string::npos) {
    std::string inner = ExtractBetween(events, "style=\"", "\"");
    if (!inner.empty()) {
      // 7 is the length of `style="`, and 1 is for the closing quote.
      events.erase(at, 7 + inner.size() + 1);
      attrs = MergeStyleDeclarations(attrs, inner);
    }
  }
  // CSS sizes beat the HTML attributes in a browser, so a size the author gave as an attribute
  // needs the CSS one removed.
  if (FindAsciiNoCase(events, "height=\"") != std::string::npos) RemovePart(attrs, "height:", ";");
  if (FindAsciiNoCase(events, "width=\"") != std::string::npos) RemovePart(attrs, "width:", ";");

  std::string classes;
  // The handlers of the blend script and its fixed id are taken out, and the class "blend" is set
  // in their place.
  if (events.find("unblend(this)") != std::string::npos) {
    events = ReplaceFirst(events, "onmouseover=\"unblend(this)\"", "");
    events = ReplaceFirst(events, "onmouseout=\"blend(this)\"", "");
    events = ReplaceFirst(events, "id=\"blend_image\"", "");
    classes = "blend";
  }
  // With class="drag" the events already bring a class attribute, so the "class" key is not read.
  // The picture gets a relative position with zero offsets instead, as a start for being moved.
  if (events.find("class=\"drag\"") == std::string::npos)
    classes = Trim(classes + " " + DecodedParamValue(params, "class"));
  else
    attrs = ReplaceFirst(attrs, "style=\"", "style=\"position:relative;top:0;left:0;");
  if (!Trim(events).empty()) attrs += " " + Trim(events);

  // The alt attribute is written even when empty; title, name and id need a value.
  attrs += " alt=\"" + HtmlAttributeText(DecodedParamValue(params, "alt")) + "\"";
  if (std::string title = DecodedParamValue(params, "title"); !title.empty())
    attrs += " title=\"" + HtmlAttributeText(title) + "\"";
  // IdWithCharRefs needs the id still URL-encoded, so the UTF-8 case reads it without decoding.
  std::string id =
      context.project.utf8Output ? IdWithCharRefs(ParamValue(params, "id")) : DecodedParamValue(params, "id");
  id = HtmlAttributeText(id);
  if (std::string name = DecodedParamValue(params, "name"); !name.empty()) {
    attrs += " name=\"" + HtmlAttributeText(name) + "\"";
    // A picture named after the "mainview" also gets that name as its id, unless it has one, and a
    // further class.
    if (name.find("mainview") != std::string::npos) {
      if (id.empty()) id = HtmlAttributeText(name);
      classes += " slideshow2_old_imgs";
    }
  }
  if (!id.empty()) attrs += " id=\"" + id + "\"";
  // Dropped as late as this because the drag case above needs a style attribute to write into,
  // even an empty one.
  attrs = ReplaceFirst(attrs, " style=\"\"", "");
  // A style attribute cannot hold ":hover", so the CSS becomes a page rule. The class is preferred
  // as selector, then the id; a picture with neither gets no hover rule.
  if (!hoverCss.empty()) {
    if (!classes.empty())
      context.AddPageRule("." + classes + ":hover{" + hoverCss + "}");
    else if (!id.empty())
      context.AddPageRule("#" + id + ":hover{" + hoverCss + "}");
  }
  if (!classes.empty()) attrs += " class=\"" + HtmlAttributeText(Trim(classes)) + "\"";
  return attrs;
}

// Changes SizeAttrs and Attrs in place and returns what the outer element takes. The title is only
// copied, so the image keeps its own.
PictureWrapperParts SplitPictureWrapperAttributes(int width, std::string& sizeAttrs, std::string& attrs) {
  PictureWrapperParts parts;
  parts.titleAttr = ExtractBetweenWithMarkersCS(attrs, "title=\"", "\"", true);
  parts.classAttr = ExtractBetweenWithMarkersCS(attrs, "class=\"", "\"", true);
  parts.styleAttr = ExtractBetweenWithMarkersCS(attrs, "style=\"", "\"", true);
  std::string sizeStyle;
  if (parts.styleAttr.find("width:") != std::string::npos) {
    std::string w = ExtractBetweenWithMarkers(parts.styleAttr, "width:", ";", true);
    std::string h = ExtractBetweenWithMarkers(parts.styleAttr, "height:", ";", true);
    // The markers as the text spells them, so they can be taken out again.
    if (size_t at = FindAsciiNoCase(parts.styleAttr, "width:"); at != std::string::npos)
      w = parts.styleAttr.substr(at, w.size());
    if (size_t at = FindAsciiNoCase(parts.styleAttr, "height:"); at != std::string::npos && !h.empty())
      h = parts.styleAttr.substr(at, h.size());
    // From "width:200px;height:100px;border: 1px;" the image keeps the width and height, and
    // "border: 1px;" is left for the box.
    sizeStyle = "style=\"" + w + h + "\"";
    parts.styleAttr = ReplaceFirst(ReplaceFirst(parts.styleAttr, w, ""), h, "");
  } else if (!sizeAttrs.empty()) {
    // The size attributes move into the picture's style, as in the case above.
    std::string w = ExtractBetween(sizeAttrs, "width=\"", "\""), h = ExtractBetween(sizeAttrs, "height=\"", "\"");
    sizeStyle = "style=\"width:" + w + "px;height:" + h + "px;\"";
    // Cleared so that the size is not written a second time as attributes.
    sizeAttrs.clear();
  }
  if (!parts.classAttr.empty()) attrs = ReplaceFirst(attrs, parts.classAttr, "");
  if (!sizeStyle.empty()) {
    // An existing style attribute is replaced, not joined by a second one, of which a browser
    // would read just the first.
    if (!parts.styleAttr.empty() || attrs.find("style=\"") != std::string::npos) {
      std::string old = ExtractBetweenWithMarkersCS(attrs, "style=\"", "\"", true);
      attrs = old.empty() ? attrs + " " + sizeStyle : ReplaceFirst(attrs, old, sizeStyle);
    } else {
      attrs += " " + sizeStyle;
    }
  }
  // With the size taken out nothing may be left; the caller tests for an empty text.
  if (parts.styleAttr == "style=\"\"") parts.styleAttr.clear();
  // Pictures narrower than 180 pixels get the extra class "tiny". The closing quote is overwritten
  // with a blank and written again: `class="box"` becomes `class="box tiny"`. Without a class
  // nothing is added.
  if (width < 180 && !parts.classAttr.empty()) parts.classAttr.back() = ' ', parts.classAttr += "tiny\"";
  return parts;
}

}  // namespace vlm
