/*
 * Turns the template's page frame into the preview page by plain text replacement. The steps keep
 * no state: each takes a text and the read-only sources and returns the changed text, and a marker
 * that is absent leaves its part alone. Order matters for picture addresses: the menu and slider
 * steps point them at ../web/images/, while PicturesSearchAndAreas turns src addresses of that
 * form into images/, and so undoes them in any text already in the frame.
 */
#include "templates/core/template_editor/preview_steps.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/styles/google_fonts.h"

namespace vlm::preview_steps {

std::string ReplaceFirstPresent(const std::string& s, const std::string& oldText, const std::string& newText) {
  return Contains(s, oldText) ? ReplaceFirst(s, oldText, newText) : s;
}

std::string SliderScripts(const std::string& frame) {
  if (!Contains(frame, "nivoSlider")) return frame;
  // The scripts are named without a folder, so they are read from beside the preview page;
  // RemoveTemplateEditorWorkFiles deletes both at closing.
  return InsertIntoPageHead(frame,
                            "<script type=\"text/javascript\" src=\"jquery.js\"></script>\r\n"
                            "<script type=\"text/javascript\" src=\"jquery_utils.js\"></script>\r\n",
                            {});
}

std::string FontsLinkAndSliderPictures(std::string frame, const std::string& sheet, bool xhtml,
                                       const ElementsPreviewSources& sources) {
  // Found anew at every build, so a font just chosen shows at once.
  const std::string fonts = TWEbFonts::FindGoogleFontsInCss(sheet, "", sources.googleFolder);
  const bool hasTitle = FindAsciiNoCase(frame, "</title>") != std::string::npos;
  frame = TWEbFonts::InsertGoogleFontsLink(frame, fonts, "", xhtml, hasTitle);
  if (!Contains(frame, "nivoSlider")) return frame;
  // The slider shows the site's pictures, not the template's.
  const size_t wrap = frame.find("<div id=\"wrap\"");
  if (wrap == std::string::npos) return frame;
  // Only pictures between the wrap element and the next closing div are redirected. Without a
  // closing div, npos carries the range to the end of the frame.
  const size_t end = frame.find("</div>", wrap);
  const size_t length = end == std::string::npos ? std::string::npos : end - wrap;
  return frame.replace(wrap, length == std::string::npos ? frame.size() - wrap : length,
                       ReplaceAll(frame.substr(wrap, length), "<img src=\"images/", "<img src=\"../web/images/"));
}

std::string CharsetAndBanner(std::string frame, const ElementsPreviewSources& sources) {
  frame = ReplaceFirstPresent(
      frame, "<head>",
      "<head><meta http-equiv=\"content-type\"  content=\"text/html; charset=" + sources.charsetName + "\">\r\n");
  // The preview page lies in the template folder itself, so a picture one folder up in the frame's
  // terms is found directly under images/.
  frame = ReplaceAllCases(frame, "\"../images/", "\"images/");
  frame = ReplaceAllCases(frame, "%Image:Banner%", "%IMAGE:BANNER%");
  return ReplaceAllCases(frame, "%IMAGE:BANNER%", sources.bannerImage);
}

// HasLevel2 is only set to true here, never cleared, so the caller must give it a starting value.
// For category menus the level-2 macro is put before the first ss_ comment, where the submenu is
// to appear.
std::string Level1MenuFile(const ElementsPreviewSources& sources, bool& hasLevel2) {
  std::string file = sources.level1Menu;
  if (sources.categoryMenu) {
    file = ReplaceFirstPresent(file, "<!--ss_", "%LEVEL2MENU%<!--ss_");
    if (Contains(file, "%LEVEL2MENU%")) hasLevel2 = true;
  }
  return ReplaceAll(file, "src=\"../images", "src=\"../web/images");
}

std::string Level2Menu(const ElementsPreviewSources& sources) {
  std::string menu = ExtractBetweenCS(sources.level2Menu, "<!--smenu-->", "<!--/smenu-->");
  // Category menus may have no separate submenu text; then the piece from the ss_ comment marker
  // to its end, markers included, is taken from the level-1 file.
  if (menu.empty() && sources.categoryMenu)
    menu = ExtractBetweenWithMarkersCS(sources.level1Menu, "<!--ss_", "-->", true);
  menu = ReplaceAll(menu, "src=\"../images", "src=\"../web/images");
  // Pictures loaded by script stand in a newImage call instead of a src attribute, so they need a
  // replacement of their own.
  return ReplaceAll(menu, "newImage(\"../images/", "newImage(\"../web/images/");
}

// Cuts from the macro's opening percent sign to the next one: "a%JAVASCRIPT-X%b" becomes "ab". The
// search goes on at the same position, since the following text has moved there. A macro without a
// closing percent sign ends the loop and stays.
std::string WithoutMenuScriptMacros(std::string frame) {
  for (size_t at = FindAsciiNoCase(frame, "%JAVASCRIPT-"); at != std::string::npos;
       at = FindAsciiNoCase(frame, "%JAVASCRIPT-", at)) {
    const size_t end = frame.find('%', at + 1);
    if (end == std::string::npos) break;
    frame.erase(at, end + 1 - at);
  }
  return frame;
}

std::string PicturesSearchAndAreas(std::string frame, const ElementsPreviewSources& sources) {
  frame = ReplaceAllCases(frame, "src=\"../web/images/", "src=\"images/");
  // The function may be unset, and calling an empty std::function would throw.
  if (sources.expandSiteMacros) frame = sources.expandSiteMacros(frame);
  frame = WithoutMenuScriptMacros(frame);
  for (;;) {
    const size_t at = FindAsciiNoCase(frame, "<!--%area(");
    if (at == std::string::npos) return frame;
    const size_t end = frame.find(")%-->", at);
    if (end == std::string::npos) return frame;
    // The closing marker is 5 characters long and the opening one 10, which gives the 10 and 15
    // taken off below. An area of "news,200px,80px" leaves exactly that text as inner.
    const std::string chunk = frame.substr(at, end + 5 - at);
    const std::string inner = chunk.substr(10, chunk.size() - 15);
    std::string parts[3];
    size_t from = 0;
    // Missing fields stay empty, and text after a third comma is ignored.
    for (int k = 0; k < 3; ++k) {
      const size_t comma = inner.find(',', from);
      parts[k] = inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    std::string height = parts[2];
    // "80px" becomes "height:80px", while a value with a colon, such as "min-height:80px", is
    // taken as a full declaration.
    if (height.empty())
      height = "height:auto";
    else if (!Contains(height, ":"))
      height = "height:" + height;
    frame =
        ReplaceAll(frame, chunk,
                   "<div class=\"areaBorder\" style=\"width:" + HtmlAttributeText(parts[1]) + ";" +
                       HtmlAttributeText(height) + ";\"> EDITABLE AREA: <br>" + HtmlEncode(parts[0]) + "<br></div>");
  }
}

std::string DocTypeAndEditorHead(std::string frame, const ElementsPreviewSources& sources) {
  // The document type has to stand before all other markup to count for the browser, so it goes in
  // front of the whole frame.
  if (!sources.docType.empty() && FindAsciiNoCase(frame, "<!doctype") == std::string::npos)
    frame = sources.docType + "\r\n" + frame;
  frame = ReplaceFirstPresent(frame, "</head>", sources.editorHead + "</head>");
  return ReplaceFirstPresent(frame, "<body>", "<body>\r\n");
}

std::string MarkActiveMenus(std::string frame) {
  // A frame that already carries the id keeps its own choice of active link. The two replacements
  // are separate because the quoted class text must match from its opening quote, which "level1
  // mmenu" does not do for "mmenu".
  if (!Contains(frame, "id=\"ma\"")) {
    frame = ReplaceFirstPresent(frame, "class=\"mmenu\"", "id=\"ma\" class=\"mmenu\"");
    frame = ReplaceFirstPresent(frame, "class=\"level1 mmenu\"", "id=\"ma\" class=\"level1 mmenu\"");
  }
  if (!Contains(frame, "id=\"sa\"")) frame = ReplaceFirstPresent(frame, "class=\"smenu\"", "id=\"sa\" class=\"smenu\"");
  return frame;
}

}  // namespace vlm::preview_steps
