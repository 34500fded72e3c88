/*
 * Cuts marked blocks out of page text, for pages going out as e-mail and for outside pages coming
 * in. Blocks are found by plain text search for a start and an end mark, not by parsing, so the
 * order of the cuts matters. The export loads the built page, strips its head, rewrites its
 * assets, puts the CSS inside and removes the scripts last, before it saves under the target name.
 */
#include "commands/core/pagefiles/html_for_email.h"

#include <cctype>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/page_copy.h"
#include "generation/core/styles/text_styles_css.h"

namespace vlm {
namespace {

// The first block from StartMark to EndMark (found without regard to case);
// nothing when either is missing.
void RemoveFirstBlock(std::string& html, std::string_view startMark, std::string_view endMark) {
  const size_t start = FindAsciiNoCase(html, startMark);
  if (start == std::string::npos) return;
  const size_t end = FindAsciiNoCase(html, endMark, start + startMark.size());
  // Unlike RemoveTagBlocks, a missing end mark leaves the text whole here.
  if (end == std::string::npos) return;
  html.erase(start, end + endMark.size() - start);
}

// "<head" must not take a "<header" (nor "<style" a "<styled-box"): a tag
// mark ending in a letter matches only a tag of that very name.
bool EndsInsideLongerName(std::string_view html, size_t start, std::string_view startMark) {
  const size_t next = start + startMark.size();
  // Marks such as "<!-" end in no letter and match whatever follows.
  if (startMark.empty() || !std::isalpha(static_cast<unsigned char>(startMark.back())) || next >= html.size())
    return false;
  const unsigned char c = static_cast<unsigned char>(html[next]);
  return std::isalnum(c) || c == '-' || c == ':';
}

}  // namespace

std::string RemoveTagBlocks(std::string_view html, std::string_view startMark, std::string_view endMark) {
  std::string out(html);
  for (size_t start = FindAsciiNoCase(out, startMark); start != std::string::npos;
       start = FindAsciiNoCase(out, startMark, start)) {
    if (EndsInsideLongerName(out, start, startMark)) {
      // Steps past the longer name; searching again from the same place would find it forever.
      ++start;
      continue;
    }
    // After the cut the following text has moved up to start, so the search goes on from there
    // without skipping a block that came directly behind.
    const size_t end = FindAsciiNoCase(out, endMark, start + startMark.size());
    out.erase(start, end == std::string::npos ? std::string::npos : end + endMark.size() - start);
  }
  return out;
}

std::string CleanHtmlForImport(std::string_view html) {
  // Scripts go first, so a "</head>" or "<form" inside script text is not taken for a mark later.
  std::string out = RemoveTagBlocks(html, "<script", "</script>");
  out = RemoveTagBlocks(out, "<head", "</head>");
  out = ReplaceAllNoCase(ReplaceAllNoCase(out, "<tbody>", ""), "</tbody>", "");
  // The form's end mark is ">", so only the opening tag goes and the fields inside stay.
  static constexpr std::pair<std::string_view, std::string_view> kBlocks[] = {
      {"<style", "</style>"}, {"<form", ">"}, {"<noscript", "</noscript>"}, {"<iframe", "</iframe>"}, {"<!-", "-->"}};
  for (const auto& [start, end] : kBlocks) out = RemoveTagBlocks(out, start, end);
  return out;
}

std::string RemoveScriptBlocks(std::string_view html) {
  // Every script, whatever its attributes: mail readers run none of them.
  std::string out = ReplaceMarkedBlocks(html, "<script", "</script>", "");
  return ReplaceMarkedBlocks(out, "<!--[if lt IE 7]>", "<![endif]-->", "");
}

bool ExportHtmlForEmail(const std::string& pageFile, const EmailExport& target) {
  // Tested before the folder is made, so a missing page leaves no empty folder behind.
  if (!IsFile(pageFile)) return false;
  EnsureFolder(target.targetFolder);
  std::string html = LoadTextFile(pageFile);
  RemoveFirstBlock(html, "<link type=\"text/css\"", ">");
  // Each call removes one link, so two calls take up to two favicons.
  RemoveFirstBlock(html, "<link href=\"favicon", ">");
  RemoveFirstBlock(html, "<link href=\"favicon", ">");
  RemoveFirstBlock(html, "<meta name=\"description\"", ">");
  RemoveFirstBlock(html, "<meta name=\"keywords\"", ">");
  RemoveFirstBlock(html, "<script defer type=\"text/javascript\" src=", "</script>");
  html = ReplaceFirstNoCase(html, "<!--menupr--->", "");
  // Runs after the head links are cut, so the files they named are no longer seen here.
  html = RewritePageAssets(
      html, {pageFile, IncludeTrailingSlash(target.targetFolder), IncludeTrailingSlash(target.assetFolder), false});
  const std::string css = BuildTextStylesCss(html, target.documentsFolder, target.htmlOutput);
  // A page without the marker gets no style block. The marker itself does not contain "<script",
  // so the script removal does not touch it.
  html = ReplaceFirst(html, "<!--scripts-->", "<style type=\"text/css\">" + css + "</style>");
  if (target.breakLines)
    for (const char* mark : {"<img", "<span", "<a class"}) html = ReplaceAll(html, mark, std::string("\n") + mark);
  html = RemoveScriptBlocks(html);
  SaveTextFile(IncludeTrailingSlash(target.targetFolder) + target.targetName, html);
  return true;
}

}  // namespace vlm
