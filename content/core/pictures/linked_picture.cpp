/*
 * Builds the HTML of a picture that is a link. The link's and the picture's attributes are
 * prepared first, then the file name picks the route: "btn_" names go into the project's button
 * template if there is one, "css_button.png" becomes a CSS button, and the others become an image
 * inside an anchor or a span. Attributes travel as finished text, which later steps search and
 * edit, so their exact spelling, double quotes and leading blanks matter. Hover HTML from the link
 * is added at the end on all routes.
 */
#include "content/core/pictures/linked_picture.h"

#include "content/core/buttons/css_button.h"
#include "content/core/export/export_context.h"
#include "content/core/links/link_markup.h"
#include "content/core/params/object_params.h"
#include "content/core/pictures/picture_attributes.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

// Adds Names inside the quotes of a class attribute, or makes one.
std::string AddClasses(const std::string& classAttr, const std::string& names) {
  // Relies on the attribute ending with its closing quote, which is cut off and put back: `
  // class="a"` with "b" gives ` class="a b"`.
  if (classAttr.empty()) return " class=\"" + names + "\"";
  return classAttr.substr(0, classAttr.size() - 1) + " " + names + "\"";
}

// Fills the first "%BUTTON%" of the template.
std::string PutIntoTemplate(const std::string& templateHtml, const std::string& anchor) {
  return ReplaceFirst(templateHtml, "%BUTTON%", anchor);
}

// A picture of the template's buttons ("btn_…"): written as the template's
// HTML button, a rollover picture or the picture itself.
void WriteTemplateButton(ExportContext& context, const LinkedPicture& picture, std::string classAttr,
                         const std::string& linkAttrs, const std::string& idAttr, const std::string& pictureAttrs,
                         const std::string& ownClass, std::string& html) {
  const std::string& tpl = context.project.buttonTemplateHtml;
  // The template decides the kind of button. With an "<a class=" of its own, its class is taken
  // over and the anchor is written without the template around it; with "w_button" the anchor is
  // set into the template; with neither the button is treated as a rollover.
  bool hasClass = tpl.find("<a class=\"") != std::string::npos;
  std::string tplClass = hasClass ? ExtractBetweenCS(tpl, "<a class=\"", "\"") : std::string();
  bool wButton = !hasClass && tpl.find("class=\"w_button\"") != std::string::npos;
  // The caption is text the user typed, shown as such.
  const std::string caption = HtmlEncode(UrlDecode(GetBarField(picture.itemText, 2)));
  if (!hasClass && !wButton) {
    classAttr = AddClasses(classAttr, "rover");
    // The hover picture's name gets "_dual" before its first dot: "btn_a.png" becomes
    // "btn_a_dual.png". It travels in rel, or in rel2 when the link already uses rel.
    std::string dual = ReplaceFirst(picture.fileName, ".", "_dual.");
    if (context.page.id == 0) dual = "../rnd/" + dual;
    classAttr +=
        (linkAttrs.find("rel=\"") != std::string::npos ? " rel2=\"" : " rel=\"") + SafeLocationText(dual) + "\"";
  }
  // The literal text matches a rollover without other classes, whose link has no rel, on a page
  // other than page 0. On page 0 the rel begins with "../rnd/", so such a button takes the next
  // branch, where "rover" is removed again.
  if (classAttr.find("class=\"rover\" rel=\"btn_") != std::string::npos || hasClass || wButton) {
    if (hasClass)
      classAttr =
          classAttr.empty() ? " class=\"" + tplClass + ownClass + "\" " : AddClasses(classAttr, tplClass + ownClass);
    std::string attrs = linkAttrs.empty() ? linkAttrs : Trim(linkAttrs) + " ";
    std::string anchor = "<a " + attrs + classAttr + idAttr + ">" + caption + "</a>";
    html += hasClass ? anchor : PutIntoTemplate(tpl, anchor);
  } else if (classAttr.find("rover") != std::string::npos) {
    // The forms with a blank are tried first, so "a rover" becomes "a" without a blank left over.
    for (const char* part : {" rover", "rover ", "rover"}) classAttr = ReplaceFirst(classAttr, part, "");
    if (hasClass) classAttr = classAttr.empty() ? " class=\"" + tplClass + "\"" : AddClasses(classAttr, tplClass);
    std::string anchor = "<a " + linkAttrs + classAttr + ">" + caption + "</a>";
    html += hasClass ? anchor : PutIntoTemplate(tpl, anchor);
  } else {
    html += "<a " + linkAttrs + classAttr + "><img" + pictureAttrs + picture.sizeAttrs + " src=\"" +
            SafeLocationText(picture.fileName) + "\"" + context.project.tagEnd + "</a>";
  }
}

}  // namespace

std::string SafeLocationText(std::string_view location) { return SafeHrefText(location); }

// The views in Picture must stay valid during the call. SizeAttrs is the function's own copy,
// which the framed case below may empty without the caller noticing.
void BuildLinkedPictureHtml(ExportContext& context, LinkedPicture picture, std::string& html) {
  const std::string_view params = picture.params;
  std::string idValue = ParamValue(params, "id");
  // The id and the own class prepared here serve the template button alone; an ordinary picture
  // gets both through BuildPictureAttributes.
  std::string idAttr = idValue.empty() ? std::string() : " id=\"" + HtmlAttributeText(idValue) + "\"";
  std::string ownClass = HtmlAttributeValue(DecodedParamValue(params, "class"), true);
  if (!ownClass.empty()) ownClass = " " + ownClass;

  LinkMarkup link = BuildLinkAttributes(context, params);
  std::string names = Trim(link.classNames);
  std::string classAttr = names.empty() ? std::string() : " class=\"" + names + "\"";
  // Call this once per picture: besides returning text it may add a ":hover" rule to the page,
  // whichever route follows.
  std::string pictureAttrs = BuildPictureAttributes(context, params, picture.css1, picture.css2, picture.external);
  const std::string src = SafeLocationText(picture.fileName);
  const std::string& tagEnd = context.project.tagEnd;

  if (!context.project.buttonTemplateHtml.empty() && picture.fileName.starts_with("btn_")) {
    WriteTemplateButton(context, picture, classAttr, link.attrs, idAttr, pictureAttrs, ownClass, html);
  } else if (picture.fileName.find("css_button.png") == std::string::npos) {
    std::string floatStyle;
    // A lightbox link takes over the picture's float, so that the anchor itself floats:
    // "float:left;" in the picture's style gives the anchor ` style="float:left;"`.
    if ((classAttr.find("mbox") != std::string::npos || link.attrs.find("class=\"mbox") != std::string::npos) &&
        pictureAttrs.find("float:") != std::string::npos)
      floatStyle = " style=\"" + ExtractBetweenWithMarkersCS(pictureAttrs, "float", ";", true) + "\"";
    // A roll-over picture that leads nowhere is no link: the hover is its box's.
    const bool hoverOnly = link.attrs.starts_with("href=\"javascript:void(0);\"") &&
                           (" " + names + " ").find(" rover ") != std::string::npos;
    if (!link.extraHtml.empty() || hoverOnly) {
      // Of the link's attributes the span keeps just rel, so the href is gone and nothing can be
      // clicked.
      const std::string spanAttrs =
          Trim(ExtractBetweenWithMarkersCS(link.attrs, "rel=\"", "\"", true) + classAttr + floatStyle);
      html += "<span" + (spanAttrs.empty() ? std::string() : " " + spanAttrs) + "><img" + pictureAttrs +
              picture.sizeAttrs + " src=\"" + src + "\"" + tagEnd + "</span>";
    } else {
      if (pictureAttrs.find("imaboxwrap") != std::string::npos) {
        // Changes sizeAttrs and pictureAttrs in place, so it has to run before the image tag is
        // put together below.
        PictureWrapperParts parts = SplitPictureWrapperAttributes(picture.width, picture.sizeAttrs, pictureAttrs);
        std::string wrapClass = ExtractBetweenCS(parts.classAttr, "class=\"", "\"");
        // When the link has classes already, the names inside the quotes are merged in, since a
        // second class attribute would be ignored by the browser.
        classAttr = classAttr.empty() ? " " + parts.classAttr : AddClasses(classAttr, wrapClass);
        classAttr += " " + parts.titleAttr;
        if (!parts.styleAttr.empty()) classAttr += " " + parts.styleAttr;
      }
      html += "<a " + link.attrs + classAttr + floatStyle + "><img" + pictureAttrs + picture.sizeAttrs + " src=\"" +
              src + "\"" + tagEnd + "</a>";
      // Each line that is not blank holds the link parameters of one more picture. It becomes an
      // empty, hidden anchor, there for the lightbox group and not for the reader.
      if (ParamsHold(params, "&more_thumbs=")) {
        std::string lines = ReplaceAll(DecodedParamValue(params, "more_thumbs"), "\r\n", "\n");
        size_t start = 0;
        // The loop ends at the line without a line feed. "a\nb" gives start 0 and end 1, then
        // start 2 and no end. After a final line feed start equals the size; that gives an empty
        // line, which is skipped.
        while (start <= lines.size()) {
          size_t end = lines.find('\n', start);
          std::string line = lines.substr(start, end == std::string::npos ? std::string::npos : end - start);
          if (!Trim(line).empty()) {
            LinkMarkup more = BuildLinkAttributes(context, line);
            html += "<a " + ReplaceFirst(more.attrs, "class=\"mbox\"", "class=\"mbox dummy\"") + more.classNames +
                    " style=\"display:none\"></a>";
          }
          if (end == std::string::npos) break;
          start = end + 1;
        }
      }
    }
  } else {
    // The picture's own attributes are not used here; the button is made from the link, the
    // parameters and the item text.
    BuildCssButtonLink(context, classAttr, params, link.attrs, "", picture.itemText, html);
  }
  // Stands after the closing tag, so the hover HTML is a neighbour of the link and not its
  // content.
  html += link.extraHtml;
}

}  // namespace vlm
