/*
 * Writes a picture item in the one HTML form that its tag, item text and attributes call for.
 * WritePictureItemHtml loads a PictureWriter, gets a file location, builds the img attributes and
 * then walks a chain of tests in which the first match decides the output. The writer's methods
 * read its fields as they stand at the call, so the order counts: the location comes before the
 * size CSS, and an external picture's tag is cut down before the link address and type are read
 * from it.
 */
#include "content/core/items/picture_item.h"

#include "content/core/buttons/css_button.h"
#include "content/core/export/export_context.h"
#include "content/core/items/bullet_item.h"
#include "content/core/items/image_map.h"
#include "content/core/links/link_markup.h"
#include "content/core/links/script_links.h"
#include "content/core/markup/author_attributes.h"
#include "content/core/pictures/linked_picture.h"
#include "content/core/pictures/picture_attributes.h"
#include "content/core/pictures/picture_files.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

// The value of Key ("&target=") up to the next "&"; "" when absent.
std::string TagValue(const std::string& tag, std::string_view key) {
  size_t at = tag.find(key);
  if (at == std::string::npos) return {};
  at += key.size();
  size_t end = tag.find('&', at);
  // Values come back still URL-encoded. Callers that decode do so after this cut, so an encoded
  // ampersand (%26) inside a value does not end it.
  return tag.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A button's or linked picture's address as an href value: the program's own
// script links and form field placeholders stay, any other script address
// becomes "#".
std::string ButtonHrefText(const std::string& address) {
  const bool kept = IsOwnScriptLink(address) || IsFieldPlaceholder(address);
  return SafeLocationText(kept ? address : SafeLinkAddress(address));
}

// Codes without a case, such as 0 and 8, give no CSS.
const char* AlignmentCss(int code) {
  switch (code) {
    case 1: return "float:left;";
    case 2: return "float:right;";
    case 3: return "vertical-align:top;";
    case 4: return "vertical-align:text-top;";
    case 5: return "vertical-align:middle;";
    case 6: return "vertical-align:text-bottom;";
    case 7: return "vertical-align:bottom;";
    case 9: return "vertical-align:sub;";
    case 10: return "vertical-align:super;";
    default: return "";
  }
}

// Holds references to the context and the item, so it must not outlive the call that makes it. It
// is filled by position in WritePictureItemHtml; changing the order of the fields means changing
// that list too.
struct PictureWriter {
  ExportContext& context;
  const richdoc::Item& item;
  std::string location;
  std::string tag;
  std::string kindOfItem;  // field 3 of the item text
  std::string extra;       // the img element's further attributes (framed box only)
  std::string attrs;
  std::string target;

  int Width() const { return item.width != 0 ? item.width : item.graphic ? item.graphic->width : 0; }
  int Height() const { return item.height != 0 ? item.height : item.graphic ? item.graphic->height : 0; }
  // A template button needs both the item kind and a template in the project; without the template
  // such an item goes on to the later tests.
  bool TemplateButton() const { return kindOfItem == "BUTTONIMAGE" && !context.project.buttonTemplateHtml.empty(); }
  // The caption is text the user typed, shown as such.
  std::string Caption() const { return HtmlEncode(UrlDecode(GetBarField(item.text, 2))); }
  // Backslashes of a file path become slashes before the text is escaped for the attribute.
  std::string Src() const { return SafeLocationText(ReplaceAll(location, "\\", "/")); }
  std::string Img() const { return "<img " + attrs + extra + " src=\"" + Src() + "\"" + context.project.tagEnd; }

  std::string SizeCss(bool force) const {
    // Sizes are written when forced, when the item has its own width or height, or when the
    // project option asks for them and the item does not opt out. In that last case a file named
    // btn_ is left out, unless the tag mentions changeimages.
    bool sized = force ||
                 ((!location.starts_with("btn_") || tag.find("changeimages") != std::string::npos) &&
                  context.project.imageDimensions && !item.noSizeOption) ||
                 item.width != 0 || item.height != 0;
    // BUTTONIMAGE items get no size even when it is forced.
    if (!sized || kindOfItem == "BUTTONIMAGE") return {};
    // An item without its own size takes the graphic's: a graphic of 120 by 40 gives
    // width:120px;height:40px;.
    std::string css = "width:" + std::to_string(Width()) + "px;height:" + std::to_string(Height()) + "px;";
    if (std::string shifted = ShiftedAlignCss(item); context.page.useCss && !shifted.empty())
      css += " style=\"{" + shifted + "}\"";
    return css;
  }

  void TemplateButtonHtml(const std::string& href, std::string& out) const {
    const std::string& tpl = context.project.buttonTemplateHtml;
    std::string classAttr;
    // A template with a classed anchor lends only its class, and the new anchor is written alone.
    // Any other template is written whole, with the anchor in place of %BUTTON%.
    if (tpl.find("<a class=\"") != std::string::npos) {
      classAttr = " " + ExtractBetweenWithMarkersCS(tpl, "class=\"", "\"", true);
      if (!tag.empty()) classAttr += " ";
    }
    std::string anchor =
        href == "javascript:void(0);"
            ? "<a" + classAttr + " href=\"javascript:void(0);\">" + Caption() + "</a>"
            : "<a href=\"" + ButtonHrefText(href) + "\"" + classAttr + target + ">" + Caption() + "</a>";
    out += classAttr.empty() ? ReplaceFirst(tpl, "%BUTTON%", anchor) : anchor;
  }

  void FormButtonHtml(std::string& out) const {
    // Trimmed, so that a title of blanks counts as empty and leaves no attribute.
    std::string title = Trim(TagValue(tag, "&title="));
    std::string id = TagValue(tag, "&id=");
    // The author's own scripts of the button, each value escaped once.
    std::string actions = SafeAttributeText(UrlDecode(TagValue(tag, "&actions=")));
    out += "<input type=\"button\" value=\"" + HtmlAttributeText(TagValue(tag, "&caption=")) + "\"" +
           (title.empty() ? "" : " title=\"" + HtmlAttributeText(title) + "\"") +
           (id.empty() ? "" : " id=\"" + HtmlAttributeText(id) + "\"") + (actions.empty() ? "" : " " + actions) + ">";
  }

  void LinkedHtml(std::string& out) const {
    // The whole tag serves as the link address.
    out += "<a href=\"" + ButtonHrefText(tag) + "\"" + target + "><" + Img().substr(1) + "</a>";
  }

  // Lays a second image of the same size over the picture, so the pointer meets the cover and not
  // the picture. The hide marker is taken out of attrs before Img() writes them.
  void ProtectedHtml(std::string& out) {
    attrs = ReplaceFirst(attrs, " hide=\"true\"", "");
    std::string alt = ExtractBetweenCS(attrs, "alt=\"", "\"");
    std::string title = ExtractBetweenWithMarkersCS(attrs, " title=\"", "\"", true);
    // The title moves to the covering image, since that is the one the pointer rests on; the alt
    // text is copied and stands on both.
    if (!title.empty()) attrs = ReplaceFirst(attrs, title, "");
    std::string w = std::to_string(Width()) + "px", h = std::to_string(Height()) + "px";
    out += "<div class=\"hd\" style=\"position:relative;width:" + w + ";height:" + h + ";\">" + Img() +
           "<img src=\"wxsd75.gif\" alt=\"" + alt + "\"" + title +
           " style=\"position:absolute;z-index:3;top:0px;left:0px;width:" + w + ";height:" + h + ";\"></div>";
  }

  void ImageMapHtml(std::string& out) const {
    const std::string stored = UrlDecode(TagValue(tag, "&map="));
    // Only the part from the map's start to its end tag is kept. The usemap reference takes its
    // name from the same rebuilt map, so the two agree.
    const ImageMapMarkup map =
        SafeImageMapHtml(ExtractBetweenWithMarkersCS(stored, "<map", "</map>", true), context.project.tagEnd);
    out += map.html + "<img " + attrs + extra + " src=\"" + Src() + "\" usemap=\"#" + map.name + "\"" +
           context.project.tagEnd;
  }

  void FramedHtml(std::string& out) {
    // The split is handed extra, empty until now, and attrs; it has to run before Img(), which
    // writes both.
    PictureWrapperParts parts = SplitPictureWrapperAttributes(Width(), extra, attrs);
    std::string spanAttrs = parts.classAttr + " " + parts.styleAttr;
    if (!parts.titleAttr.empty()) spanAttrs += " " + parts.titleAttr;
    out += "<span " + spanAttrs + ">" + Img() + "</span>";
  }
};

}  // namespace

void WritePictureItemHtml(ExportContext& context, const richdoc::Item& item, std::string location, std::string& out) {
  PictureWriter w{context, item, std::move(location), ReplaceAll(item.tag, "%20", " "), GetBarField(item.text, 3), {},
                  {},      {}};
  // An empty location means the picture has no file for the page yet, so it is saved now and the
  // returned location used. This comes before SizeCss, which looks at the start of the file name.
  if (w.location.empty()) {
    PictureFileRequest request;
    request.graphic = item.graphic ? &*item.graphic : nullptr;
    request.itemName = item.text;
    request.imagesPrefix = context.page.picturePrefix;
    request.folder = context.page.exportFolder;
    request.missing = item.missing;
    w.location = SavePictureFile(context, request);
  }
  std::string& tag = w.tag;
  // Remembered here because the marker may be cut out of the tag further down.
  const bool external = tag.find("&type=EXTIMAGE") != std::string::npos;
  const std::string align = AlignmentCss(item.align);
  w.attrs = BuildPictureAttributes(context, tag, align, w.SizeCss(false), external);
  // The id is only a marker: it is removed, and the opacity goes to the front of the first style
  // value.
  if (w.attrs.find("id=\"blend_image\"") != std::string::npos) {
    w.attrs = ReplaceFirst(w.attrs, "id=\"blend_image\"", "");
    w.attrs = ReplaceFirst(w.attrs, "style=\"", "style=\"opacity:0.3;");
  }
  // Must follow the blend step: an empty style can still receive the opacity there, and only one
  // that stayed empty is dropped.
  w.attrs = ReplaceFirst(w.attrs, " style=\"\"", "");
  // The attribute builder gives a leading blank; the formats put one of their own.
  if (w.attrs.starts_with(" ")) w.attrs.erase(0, 1);

  if (tag.empty()) {
    // Neither a tag nor a file leaves nothing to show.
    if (w.location.empty()) return;
    if (w.TemplateButton())
      w.TemplateButtonHtml("javascript:void(0);", out);
    else
      out += w.Img();
    return;
  }
  if (external) {
    // An external picture is shown from the address in its tag, in place of the location used so
    // far.
    w.location = UrlDecode(TagValue(tag, "&src="));
    if (size_t at = tag.find("&src="); at != std::string::npos) {
      size_t end = tag.find('&', at + 5);
      // Both ampersands around the value go, and the rest from linktype= on is cut next:
      // a&src=x.png&linktype=1 becomes alinktype=1 and then a.
      tag.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
    tag = ReplaceFirst(tag, "&type=EXTIMAGE%", "");
    if (size_t at = tag.find("linktype="); at != std::string::npos) tag.erase(at);
  }
  std::string target = TagValue(tag, "&target=");
  // The images plugin's slideshow pictures spell the key in capitals.
  if (target.empty()) target = TagValue(tag, "&TARGET=");
  // Decided before the target is cleared below, so a map that had a target does not pass for a
  // relative link. The encoded prefix stands for "../".
  const bool relativeLink = target.empty() && tag.starts_with("%2E%2E%2F");
  // With the target gone, a tag with a map and no type gets past the linked-picture test and can
  // reach the map output.
  if (tag.find("%3Cmap") != std::string::npos) target.clear();
  if (external && target.find('"') != std::string::npos) target = ExtractBetweenCS(target, "\"", "\"");
  // Only the checked name reaches the page, while the raw target still chooses the branch further
  // down.
  if (const std::string name = SafeLinkTarget(ReplaceAll(target, "\"", "")); !name.empty())
    w.target = " target=\"" + name + "\"";
  std::string kind = TagValue(tag, "&type=");
  // The type can also be the first parameter of the address, after a question mark.
  if (kind.empty()) kind = TagValue(tag, "?type=");

  const std::string href = "href=\"" + ButtonHrefText(tag) + "\"";
  if (tag.find("&type=PLUGIN") != std::string::npos) {
    // Plugin markers carry the tag unchanged; only those with %BOOKMARKS& also get the picture's
    // location.
    out += tag.find("%BOOKMARKS&") != std::string::npos ? "<PLUGIN>" + tag + "&img=" + w.location + "<\\PLUGIN>"
                                                        : "<PLUGIN>" + tag + "<\\PLUGIN>";
  } else if (kind == "IMAGESCALE") {
    std::string scale = UrlDecode(ExtractBetweenCS(tag, "<SCALE>", "</SCALE>"));
    // Swaps the round brackets of the scale marker for square ones: %SCALE(50)% becomes
    // %SCALE[50]%.
    out += ReplaceFirst(ReplaceFirst(scale, "%SCALE(", "%SCALE["), ")%", "]%");
  } else if (!external && kind == "BUTTON") {
    if (w.TemplateButton())
      w.TemplateButtonHtml(tag, out);
    else if (w.kindOfItem == "CSS_BUTTON")
      BuildCssButtonLink(context, "", tag, href, "", item.text, out);
    else if (w.kindOfItem == "FIELDBUTTON#FORMBUTTON")
      w.FormButtonHtml(out);
    else
      w.LinkedHtml(out);
  } else if (!external && !kind.empty()) {
    // Other types follow the same order as BUTTON, but have no form button, and the CSS button is
    // given the target.
    if (w.TemplateButton())
      w.TemplateButtonHtml(tag, out);
    else if (w.kindOfItem == "CSS_BUTTON")
      BuildCssButtonLink(context, "", tag, href, w.target, item.text, out);
    else
      w.LinkedHtml(out);
  } else if (!kind.empty()) {
    // An external picture that still has a type is written as a plain linked image.
    w.LinkedHtml(out);
  } else if (!target.empty() || relativeLink) {
    LinkedPicture picture;
    picture.params = tag;
    picture.css1 = align;
    picture.fileName = w.location;
    picture.itemText = item.text;
    picture.width = w.Width();
    picture.external = external;
    picture.sizeAttrs = w.extra;
    // Forced, so a linked picture carries its size whatever the project option says.
    std::string sizeCss = w.SizeCss(true);
    picture.css2 = sizeCss;
    BuildLinkedPictureHtml(context, picture, out);
  } else if (w.kindOfItem == "CSS_BUTTON") {
    // From here on the item has no type, no target and no relative link, so buttons are written
    // without an address.
    BuildCssButtonLink(context, "", tag, "", "", item.text, out);
  } else if (w.TemplateButton()) {
    w.TemplateButtonHtml("javascript:void(0);", out);
  } else if (w.attrs.find("hide=\"true\"") != std::string::npos) {
    // Protection is tested before maps and frames, so a protected picture gets neither.
    w.ProtectedHtml(out);
  } else if (tag.find("&map=") != std::string::npos) {
    w.ImageMapHtml(out);
  } else if (w.attrs.find("imaboxwrap") != std::string::npos) {
    w.FramedHtml(out);
  } else {
    out += w.Img();
  }
}

}  // namespace vlm
