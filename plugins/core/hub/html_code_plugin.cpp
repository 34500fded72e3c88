#include "plugins/core/hub/html_code_plugin.h"

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// Includes within includes: enough for a page built of parts, finite for a
// file that includes itself.
constexpr int kMaxIncludes = 64;

std::string IncludedText(const std::string& name, const std::string& projectFolder) {
  const std::string relative = SafeEntryPath(name);
  if (relative.empty()) return {};
  const std::string path = projectFolder + relative;
  if (!IsInsideFolder(path, projectFolder)) return {};
  return LoadTextFile(path);
}

}  // namespace

std::string ExpandFileIncludes(std::string html, const std::string& projectFolder) {
  for (int count = 0; count < kMaxIncludes; ++count) {
    const size_t open = html.find("<file>");
    if (open == std::string::npos) break;
    const size_t close = html.find("</file>", open);
    if (close == std::string::npos) break;
    const std::string include = html.substr(open, close + 7 - open);
    const std::string name = include.substr(6, include.size() - 13);
    html = ReplaceAll(html, include, IncludedText(name, projectFolder));
  }
  return html;
}

std::string HtmlCodeOf(const std::string& tag) {
  const std::string text = ReplaceAll(tag, "&#44", ",");
  const std::string code = FindAsciiNoCase(text, "<CODE>") != std::string::npos
                               ? ExtractBetween(text, "<CODE>", "</CODE>")
                               : ExtractBetween(text, "&CODE=", "&%");
  return UrlDecode(code);
}

std::string HtmlCodeTag(const std::string& code) {
  return "%HTMLCODE&type=PLUGIN&<CODE>" + EscapeNonWordChars(code, "%") + "</CODE>&%";
}

std::string ExpandHtmlCodePlugin(const std::string& marker, const std::string& projectFolder) {
  return ExpandFileIncludes(HtmlCodeOf(marker), projectFolder);
}

}  // namespace vlm
