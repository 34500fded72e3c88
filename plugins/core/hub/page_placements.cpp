/*
 * Puts blocks of CSS or script at fixed spots of a page, mostly by replacing an anchor text with
 * itself plus the block. Since a new block goes directly behind the scripts comment, it stands
 * before blocks placed there earlier, which matters for CSS rules of equal weight.
 */
#include "plugins/core/hub/page_placements.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/headfix/head_insert.h"

namespace vlm {
namespace {

constexpr std::string_view kScripts = "<!--scripts-->";

}  // namespace

void PlaceInHead(std::string& html, const std::string& block) {
  // The first call on a page without the scripts comment creates the pair of comments that later
  // calls, PlaceAtScriptsMarker and PlaceMapScript look for.
  if (html.find(kScripts) != std::string::npos)
    html = ReplaceFirst(html, kScripts, std::string(kScripts) + block);
  else
    html = ReplaceFirst(html, "</head>", std::string(kScripts) + block + "<!--endscripts--></head>");
}

void PlaceAtScriptsMarker(std::string& html, const std::string& block) {
  html = ReplaceFirst(html, kScripts, std::string(kScripts) + block);
}

void PlaceBeforeBodyEnd(std::string& html, const std::string& block) {
  html = ReplaceFirst(html, "</body>", block + "\r\n</body>");
}

void PlaceScriptInHead(std::string& html, const std::string& block) {
  html = InsertIntoPageHead(html, block, HeadPlacement{.atScriptsMarker = true});
}

std::string InsertAfterBodyTag(const std::string& html, const std::string& text) {
  const size_t start = FindAsciiNoCase(html, "<body");
  if (start == std::string::npos) return html;
  const size_t close = html.find('>', start);
  // The tag is copied as written, so its case and attributes survive. If it is never closed, the
  // rest of the page counts as the tag and the text lands at the end.
  const std::string tag = html.substr(start, close == std::string::npos ? std::string::npos : close + 1 - start);
  return ReplaceFirst(html, tag, tag + "\r\n" + text);
}

std::string StyleElement(const std::string& css) { return "<style type=\"text/css\">\r\n" + css + "</style>"; }

}  // namespace vlm
