/*
 * Takes page text apart by searching for markers and tags, handing the body and its tag back by
 * value while the head scripts grow in a string the caller owns. The file variants load the text
 * and go through the same split; the frame variant then strips tags from the collected head.
 */
#include "generation/core/engine/page_split.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

std::string HeadScriptsOf(const std::string& html, bool wholeHead) {
  // The order of the tests is the precedence: a page with both kinds of marker yields only its
  // menu script block, even when the whole head was asked for.
  if (html.find("<!--menu_java-->") != std::string::npos)
    return ExtractBetweenWithMarkersCS(html, "<!--menu_java-->", "<!--/menu_java-->", true);
  if (html.find("<!--scripts-->") != std::string::npos)
    return ExtractBetweenCS(html, "<!--scripts-->", "<!--endscripts-->");
  if (wholeHead) return ExtractBetween(html, "<head>", "</head>");
  // Left open without ">" so that a head tag with attributes is found too.
  const std::string head = ExtractBetween(html, "<head", "</head>");
  const size_t script = FindAsciiNoCase(head, "<SCRIPT");
  if (script == std::string::npos) return {};
  // 7 is the length of "<SCRIPT"; the tag start is written back in lower case. All that follows
  // the first script up to the head's end comes along, other tags included.
  return "<script" + head.substr(script + 7);
}

// Removes the first tag of the head scripts that starts with Start, up to its ">".
void RemoveTag(std::string& headScripts, const std::string& source, std::string_view start) {
  // The tag is copied out before the replacement, so source and headScripts may be the same
  // string.
  const std::string tag = ExtractBetweenWithMarkersCS(source, start, ">", true);
  if (!tag.empty()) ReplaceFirstIn(headScripts, tag, "");
}

}  // namespace

SplitPage SplitPageHtml(const std::string& html, bool wholeHead, std::string& headScripts) {
  headScripts += HeadScriptsOf(html, wholeHead);
  SplitPage split;
  split.bodyTag = GetBodyTag(html);
  // The body tag just found serves as the start marker, so it must be read first.
  split.body = ExtractBetween(html, split.bodyTag, "</body>");
  return split;
}

SplitPage SplitPageFile(const std::string& fileName, std::string& headScripts) {
  return SplitPageHtml(LoadTextFile(fileName), false, headScripts);
}

SplitPage SplitFramePageFile(const std::string& fileName, std::string& headScripts) {
  const std::string text = LoadTextFile(fileName);
  std::string& head = headScripts;
  SplitPage split = SplitPageHtml(text, true, head);
  // These removals search the whole string, including text that earlier splits appended to it.
  RemoveTag(head, head, "<meta http-equiv=\"content-type\"");
  RemoveTag(head, head, "<link href=\"styles.css\"");
  const std::string ieBlock =
      ExtractBetweenWithMarkersCS(head, "<!--[if IE 7]><link rel=\"stylesheet\"", "<![endif]-->", true);
  if (!ieBlock.empty()) ReplaceFirstIn(head, ieBlock, "");
  // A frame may link the template's style sheet twice; the tag as the file has it goes again.
  RemoveTag(head, text, "<link href=\"styles.css\"");
  return split;
}

}  // namespace vlm
