/*
 * Loads a style sheet, skips to the first "body" and extracts what stands between the braces that
 * follow.
 */
#include "foundation/core/web/css_body_rule.h"

#include <string_view>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

std::string ReadCssBodyRule(const std::string& fileName) {
  const std::string css = LoadTextFile(fileName);
  std::string_view rest = css;
  // rest only points into css, so css must live until the extraction is done.
  if (const size_t body = FindAsciiNoCase(css, "body"); body != std::string_view::npos) rest = rest.substr(body);
  return ExtractBetween(rest, "{", "}", {}, true);
}

}  // namespace vlm
