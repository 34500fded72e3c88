/*
 * Adds to a page the style sheet link, ready scripts and font list that its markup calls for. The
 * hidden-layer, picture and font functions look for a marker in the HTML and leave the text as it
 * is when none is found, while the menu update is added without a test, so its caller decides.
 * Scripts wait for DOMContentLoaded and go to the scripts marker of the head; the link and the
 * font list go in by plain text replacement.
 */
#include "generation/core/macros/page_scripts.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/headfix/head_insert.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// Runs Body once the page and its deferred scripts (jQuery among them) are in.
std::string ReadyScript(const std::string& body) {
  return "\r\n<script "
         "type=\"text/javascript\">\r\ndocument.addEventListener(\"DOMContentLoaded\",function(){" +
         body + "});\r\n</script>";
}

}  // namespace

std::string AddHiddenLayerStyleSheet(const std::string& html) {
  // A page that already names hdiv.css is left alone, so a second pass adds no second link.
  if (FindAsciiNoCase(html, "id=\"hdp") == std::string::npos || FindAsciiNoCase(html, "hdiv.css") != std::string::npos)
    return html;
  const std::string& tagEnd = projectOutputValues().tagEnd;
  return ReplaceFirst(html, "rel=\"stylesheet\"" + tagEnd,
                      "rel=\"stylesheet\"" + tagEnd + "\r\n" +
                          "<link type=\"text/css\" "
                          "href=\"../documents/hdiv.css\" rel=\"stylesheet\"" +
                          tagEnd);
}

std::string AddMenuUpdateScript(const std::string& html, bool rootPage) {
  return InsertIntoPageHead(
      html, ReadyScript(std::string("$(\".hidden\").updateMenu(") + (rootPage ? "true" : "false") + ");"),
      {.atScriptsMarker = true});
}

std::string AddPictureScripts(const std::string& html) {
  std::string text = html;
  auto add = [&](const char* marker, const char* call) {
    if (text.find(marker) != std::string::npos)
      text = InsertIntoPageHead(text, ReadyScript(call), {.atScriptsMarker = true});
  };
  // The markers have no closing quote, so a class list that merely starts with the name counts
  // too. A page with xzoomloupe therefore also gets the xzoom call, whose selector does not match
  // that class.
  add("class=\"resize", "$(\".resize\").resizeImg({});");
  add("class=\"xzoom", "$(\".xzoom\").xzoom();");
  add("class=\"xzoomloupe", "$(\".xzoomloupe\").xzoom({loupe:1});");
  return text;
}

std::string ExpandGoogleFontsMacro(const std::string& html) {
  if (FindAsciiNoCase(html, "%GOOGLE_FONTS%") == std::string::npos) return html;
  std::string list = "<ul id=\"gf\">";
  for (const std::string& line :
       SplitTextLines(LoadTextFileNoCase(ProgramFolder() + "webtemplates/___shared/googlefonts.ini"))) {
    if (line.empty()) continue;
    // An "!important" in field 2 makes way for fallback fonts: "Lato!important" becomes "Lato,
    // arial, serif".
    const std::string family = ReplaceFirst(GetField(line, 2), "!important", ", arial, serif");
    list += "<li ><h2>" + GetField(line, 1) + "</h2><p style=\"font-family:" + family +
            ";font-size:28px;line-height:30px;\">Grumpy wizards make toxic "
            "brew for the evil Queen and Jack.</p></li>"
            "\r\n";
  }
  list += "</ul>";
  return ReplaceFirstNoCase(html, "%GOOGLE_FONTS%", list);
}

}  // namespace vlm
