/*
 * Places script and style blocks in a page head by replacing a marker with the block plus the
 * marker, so the marker survives for later insertions. InsertIntoPageHead first adapts the block
 * to the page, then stops if the page holds it already, and then picks the place from the
 * placement flags and the markers present. InsertStyleBlock makes no such check, so each call adds
 * an element.
 */
#include "generation/core/headfix/head_insert.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_js.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

bool LoadsJquery(const std::string& block) { return Contains(block, "jquery.js") || Contains(block, "jquery.min.js"); }

std::string RootRelative(std::string block) {
  // Just these address forms are changed: "../extimages/a.js" in double quotes becomes
  // "extimages/a.js", while other "../" addresses stay, apart from script sources written as in
  // the last line.
  ReplaceAllIn(block, "\"../ext", "\"ext");
  ReplaceAllIn(block, "\"../jquery", "\"jquery");
  return ReplaceAll(block, "type=\"text/javascript\" src=\"../", "type=\"text/javascript\" src=\"");
}

// Each "<link type…>" tag of the block moves in front of the scripts marker.
void MoveLinkTags(std::string& html, std::string& block) {
  for (size_t at; (at = FindAsciiNoCase(block, "<link type")) != std::string::npos;) {
    const size_t close = block.find('>', at);
    if (close == std::string::npos) break;  // an unclosed tag stays in the block
    const std::string tag = block.substr(at, close + 1 - at);
    // The first call takes the tag with its line end, so no blank line remains; the second covers
    // a tag with no line end after it.
    ReplaceFirstIn(block, tag + "\r\n", "");
    ReplaceFirstIn(block, tag, "");
    // Each tag lands directly in front of the marker, behind those moved before it, so the links
    // keep their order.
    ReplaceFirstIn(html, kScriptsMarker, tag + "\r\n" + kScriptsMarker);
  }
}

}  // namespace

std::string InsertIntoPageHead(const std::string& html, std::string block, HeadPlacement placement) {
  if (placement.rootPage) block = RootRelative(block);
  if (projectOutputValues().htmlOutput == "XHTML") block = AddCdataToFirstScript(block);
  // The comparison comes after the rewrites above, because the page would hold the block in its
  // rewritten form.
  if (Contains(html, block)) return html;
  std::string result = html;
  // The program links no outside support script, so no script has to be kept
  // ahead of jQuery here.
  if (placement.atScriptsMarker && Contains(result, kScriptsMarker)) {
    MoveLinkTags(result, block);
    if (placement.beforeMarker || LoadsJquery(block))
      return ReplaceFirst(result, kScriptsMarker, block + "\r\n" + kScriptsMarker);
    // The block goes directly behind the marker, so a later insertion stands ahead of an earlier
    // one.
    return ReplaceFirst(result, kScriptsMarker, std::string(kScriptsMarker) + "\r\n" + block);
  }
  // With atScriptsMarker set, this point means that the scripts marker is absent; the block then
  // goes before "</head>" even if the end marker exists.
  if (placement.atScriptsMarker || !Contains(result, kEndScriptsMarker))
    return ReplaceFirst(result, "</head>", block + "\r\n</head>");
  return ReplaceFirst(result, kEndScriptsMarker, block + "\r\n" + kEndScriptsMarker);
}

void InsertStyleBlock(std::string& html, const std::string& css) {
  const std::string block = "<style type=\"text/css\">\r\n" + css + "</style>";
  const char* anchor = Contains(html, kEndScriptsMarker) ? kEndScriptsMarker : "</head>";
  ReplaceFirstIn(html, anchor, block + anchor);
}

}  // namespace vlm
