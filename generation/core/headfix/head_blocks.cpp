/*
 * Rewrites the head of a page in two phases. The text between the scripts marker and the end
 * marker is taken out, links, scripts and styles are cut from it, and what is left goes back in
 * its place. Slideshow scripts from the whole page then join the collected ones, blank lines go,
 * and the merged blocks are inserted around the markers. The order of these insertions decides the
 * order of the blocks in the finished head.
 */
#include "generation/core/headfix/head_blocks.h"

#include <algorithm>
#include <vector>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/headfix/head_insert.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr const char* kScriptOpen = "<script type=\"text/javascript\">";
constexpr const char* kStyleOpen = "<style type=\"text/css\">";

// Texts collected once each, in the order first met.
class OnceList {
 public:
  void Add(const std::string& item) {
    // A linear search is used beside the joined text, because a search in the text alone would
    // also match an item that is merely part of a longer one.
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    items_.push_back(item);
    text_ += item + "\r\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::vector<std::string> items_;
  std::string text_;
};

// Cuts the first element from Open to Close out of Work and returns it; ""
// (Work unchanged) when there is none or it is never closed.
std::string CutElement(std::string& work, std::string_view open, std::string_view close) {
  const std::string element = ExtractBetweenWithMarkersCS(work, open, close, true);
  // Each successful cut shortens the text, which is what ends the loops that call this until it
  // returns "".
  if (!element.empty()) ReplaceFirstIn(work, element, "");
  return element;
}

std::string ScriptContent(const std::string& element) {
  // The CDATA guards are removed before trimming, so a script holding nothing else comes out empty
  // and equal scripts match with or without guards.
  std::string content = ExtractBetweenCS(element, kScriptOpen, "</script>");
  ReplaceAllIn(content, "/* <![CDATA[ */", "");
  return Trim(ReplaceAll(content, "/* ]]> */", ""));
}

struct HeadParts {
  std::string menuScripts;
  OnceList links, scripts;
  std::string styles;
};

HeadParts CollectParts(std::string& work) {
  HeadParts parts;
  // The menu part is cut out first as a whole; otherwise the script loop below would take its
  // script elements into the merged script.
  parts.menuScripts = CutElement(work, "<!--menu_java-->", "<!--/menu_java-->");
  for (std::string tag; !(tag = CutElement(work, "<link type=\"text/css\"", ">")).empty();) parts.links.Add(tag);
  for (std::string element; !(element = CutElement(work, kScriptOpen, "</script>")).empty();) {
    const std::string content = ScriptContent(element);
    if (!content.empty()) parts.scripts.Add(content);
  }
  // Style contents are joined in the order met, and repeats stay, unlike links and scripts, which
  // go through OnceList.
  for (std::string element; !(element = CutElement(work, kStyleOpen, "</style>")).empty();)
    parts.styles += Trim(ExtractBetweenCS(element, kStyleOpen, "</style>")) + "\r\n";
  // Two passes because one can leave a pair behind: four line ends in a row become two, then one.
  parts.styles = ReplaceAll(ReplaceAll(parts.styles, "\r\n\r\n", "\r\n"), "\r\n\r\n", "\r\n");
  return parts;
}

// Slideshow start-up scripts anywhere in the page join the head script.
void TakeSlideshowScripts(std::string& html, OnceList& scripts) {
  for (std::string part; !(part = CutElement(html, "<!--slideshow_1-->", "<!--/slideshow_1-->")).empty();)
    scripts.Add(Trim(ExtractBetweenCS(part, "<!--slideshow_1-->", "<!--/slideshow_1-->")));
}

std::string WithoutEmptyLines(std::string html) {
  while (Contains(html, "\r\n\r\n")) ReplaceAllIn(html, "\r\n\r\n", "\r\n");
  return html;
}

std::string AudioPlayerConfig(const std::string& html, const std::string& pageFolder) {
  // The address is relative to the page, so a page in a folder gets "../extdocs/" and a page in
  // the root "extdocs/".
  const std::string media = pageFolder.empty() ? "extdocs/" : "../extdocs/";
  const std::string option = Contains(html, "soundmanager2.js?autoStart=1") ? ",autoStart:true" : "";
  return "<script type=\"text/javascript\">var PP_CONFIG={urlf:\"" + media + "\"" + option + "}</script>";
}

}  // namespace

std::string ConsolidateHeadBlocks(int pageType, const std::string& pageFolder, const std::string& html,
                                  bool contentBuilder) {
  std::string page = html;
  const std::string prefix = pageFolder.empty() ? "" : "../";
  // The link goes in front of the scripts marker and so outside the region collected below; it
  // stays where it is put here.
  if (pageType == page_type::kHtmlEditor && contentBuilder)
    ReplaceFirstIn(page, kScriptsMarker,
                   "<link href=\"" + prefix +
                       "contentbuilder/assets/default/content.css\" rel=\"stylesheet\" type=\"text/css\">\r\n" +
                       kScriptsMarker);

  // A page without the end marker has its region run up to "</head>".
  const char* regionEnd = Contains(page, kEndScriptsMarker) ? kEndScriptsMarker : "</head>";
  const std::string region = ExtractBetweenCS(page, kScriptsMarker, regionEnd);
  std::string work = region;
  HeadParts parts = CollectParts(work);
  // The region is put back before the slideshow parts leave the page, so a
  // slideshow inside the region cannot keep the region from being found.
  ReplaceFirstIn(page, region, work);
  TakeSlideshowScripts(page, parts.scripts);
  // This covers the whole page, body included, not just the head region.
  page = WithoutEmptyLines(page);

  if (!parts.styles.empty())
    ReplaceFirstIn(page, kScriptsMarker,
                   std::string(kScriptsMarker) + "\r\n" + kStyleOpen + "\r\n" + parts.styles + "</style>\r\n");
  // With the default placement the script goes in front of the end marker, or of "</head>" when
  // the page lacks that marker.
  if (!parts.scripts.text().empty())
    page = InsertIntoPageHead(page, std::string(kScriptOpen) + "\r\n" + parts.scripts.text() + "</script>\r\n", {});
  if (!parts.links.text().empty()) ReplaceFirstIn(page, "<meta name=", parts.links.text() + "\r\n<meta name=");
  // Inserted at the end marker after the merged script, so the menu scripts follow that script and
  // can use what it declares.
  if (!parts.menuScripts.empty())
    ReplaceFirstIn(page, kEndScriptsMarker, parts.menuScripts + "\r\n" + kEndScriptsMarker);
  // Inserted last and directly after the scripts marker, so the player settings stand ahead of the
  // merged style element and the merged script.
  if (Contains(page, "soundmanager2.js"))
    ReplaceFirstIn(page, kScriptsMarker, std::string(kScriptsMarker) + "\r\n" + AudioPlayerConfig(page, pageFolder));
  return page;
}

}  // namespace vlm
