/*
 * Fills the parts of a page that are edited outside the content box. ShowTemplateAreas replaces
 * each marked area with an entry picked by the page view services plus an Edit form, and gathers
 * styles and a script flag on the way, which go into the page once at the end. ContentBuilderBox
 * instead takes the page's own body, puts it into the builder's HTML block and sets that between
 * the page markers. Both return the text without these changes when there are no page services,
 * though builder scripts are still inserted.
 */
#include "shell/core/pageview/browse_template_areas.h"

#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/outside_services.h"
#include "shell/core/pageview/browse_page_elements.h"
#include "shell/core/pageview/page_view_services.h"

namespace vlm {
namespace {

constexpr std::string_view kAreaStart = "<!--%areap(";
constexpr std::string_view kAreaEnd = "<!--areaend-->";

// Cuts the src attribute out of iframe tags, so the frames load nothing in the copy: <iframe
// src="a.html" width="5"> becomes <iframe width="5">.
std::string WithoutFrameSources(const std::string& entry) {
  return RewriteElements(entry, "<iframe", ">", [](const std::string& tag) -> std::optional<std::string> {
    const size_t source = FindAsciiNoCase(tag, " src=\"");
    // The searched text is six characters long, so the search for the closing quote starts at the
    // first character of the address.
    const size_t quote = source == std::string::npos ? source : tag.find('"', source + 6);
    if (quote == std::string::npos) return std::nullopt;
    return tag.substr(0, source) + tag.substr(quote + 1);
  });
}

// Posts the area's name, width and height. A marker with fewer parts gives empty values, and
// encoding keeps a quote in a value from ending the attribute.
std::string AreaEditForm(const std::vector<std::string>& area) {
  auto hidden = [&](const char* name, size_t index) {
    const std::string value = index < area.size() ? area[index] : std::string();
    return std::string("<input type=\"hidden\" name=\"") + name + "\" value=\"" + HtmlEncode(value) + "\">";
  };
  return "<div style=\"position:absolute;top:2px;left:2px;\"><form action=\"vlmarea.php\" method=\"post\" "
         "enctype=\"multipart/form-data\">" +
         hidden("areaname", 0) + hidden("width", 1) + hidden("height", 2) +
         "<input class=\"input1\" style=\"box-shadow: 0 0 2px 1px rgba(0,0,0,0.2);\" type=\"submit\" name=\"xx\" "
         "value=\"Edit\" title=\"Click to edit this template editable area\"></form></div>";
}

}  // namespace

std::string ShowTemplateAreas(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options) {
  PageViewServices* services = options.pageServices;
  if (!services) return text;
  std::string css;
  bool needsSwfObject = false;
  text = RewriteElements(text, kAreaStart, kAreaEnd, [&](const std::string& block) -> std::optional<std::string> {
    // "<!--%areap(name,width,height)%-->"
    std::vector<std::string> area;
    // For "<!--%areap(news,200,90)%-->" the list becomes news, 200, 90.
    SplitToList(',', ExtractBetween(block, kAreaStart, ")%-->"), area);
    const std::string name = area.empty() ? std::string() : area[0];
    // The page's language is tried first. Only an empty result leads to the second try, by
    // category and a key such as "#12#3#" for page 12 of type 3.
    std::string entry = services->PickRandomizerEntry(name, page.language, "", "", css, needsSwfObject);
    if (entry.empty()) {
      const std::string key = "#" + std::to_string(page.pageId) + "#" + std::to_string(page.pageType) + "#";
      entry = services->PickRandomizerEntry(name, "", page.category, key, css, needsSwfObject);
    }
    entry = ReplaceAll(entry, "rel=\"btn_", page.root ? "rel=\"rnd/btn_" : "rel=\"../rnd/btn_");
    entry = WithoutFrameSources(entry);
    if (page.root) entry = ReplaceAll(entry, "../documents", "documents");
    return "<div style=\"position:relative\">" + entry + AreaEditForm(area) + "</div>";
  });
  // Done after the loop, because css and needsSwfObject collect what all the areas need.
  if (!css.empty()) InsertStyleBlock(text, css);
  if (needsSwfObject) {
    const OutsideServices::MediaFolders folders{options.projectFolder, "", ProgramFolder()};
    text = outsideServices().InsertSwfObjectScript(text, folders, page.root);
  }
  return text;
}

std::string ContentBuilderBox(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options) {
  PageViewServices* services = options.pageServices;
  // Pages in the web folder itself have no parent step in their paths, so "../ after a double
  // quote loses its dots and slash.
  auto forRoot = [&](std::string block) { return page.root ? ReplaceAll(block, "\"../", "\"") : block; };
  if (!options.builderScripts.empty()) text = ReplaceFirst(text, "<!--scripts-->", forRoot(options.builderScripts));
  if (!services) return text;
  const std::string body = services->ExtractPageBody(text);
  std::string html = options.builderHtml;
  html = ReplaceAll(html, "%styles%", options.builderStyles);
  html = ReplaceAll(html, "%ADDITIONAL_TAGS%", "");
  html = ReplaceAll(html, "%PATH%", page.folder + page.fileName);
  html = ReplaceAll(html, "%PID%", std::to_string(page.pageId));
  // The page body goes in last, so text in it that looks like %PATH% or %PID% is not replaced.
  html = ReplaceAll(html, "%HTML%", services->MapRvtsClasses(body));
  return ReplaceBetween(text, "<!--page-->", "<!--/page-->", forRoot(html));
}

}  // namespace vlm
