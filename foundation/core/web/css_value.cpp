/*
 * Looks up one property by cutting CSS text into declarations and testing them in order. Each
 * declaration is trimmed first, so indentation does not hinder the match at its start.
 */
#include "foundation/core/web/css_value.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
std::string GetCssValue(std::string_view css, std::string_view name, bool cutAtPx, bool removePx) {
  std::string declarations =
      css.find('{') != std::string_view::npos ? ExtractBetweenCS(css, "{", "}") : std::string(css);
  // Both spellings are tried, "width:" first and then "width :", as a blank may stand before the
  // colon.
  const std::string nameColon = std::string(name) + ":";
  const std::string nameBlankColon = std::string(name) + " :";

  size_t start = 0;
  // start may equal the size after a final ";", which gives one empty declaration; end + 1 then
  // passes the size and ends the loop.
  while (start <= declarations.size()) {
    size_t end = declarations.find_first_of(";\r\n", start);
    if (end == std::string::npos) end = declarations.size();
    const std::string_view declaration = TrimView(std::string_view(declarations).substr(start, end - start));
    start = end + 1;
    if (!StartsTextAscii(declaration, name)) continue;

    std::string value = Trim(ExtractBetween(declaration, nameColon, ""));
    if (value.empty()) value = Trim(ExtractBetween(declaration, nameBlankColon, ""));
    // From "12px solid", cutting leaves "12", while removing alone leaves "12 solid".
    if (cutAtPx) {
      if (const size_t px = FindAsciiNoCase(value, "px"); px != std::string::npos) value.resize(px);
    }
    if (removePx) value = ReplaceAllNoCase(value, "px", "");
    if (FindAsciiNoCase(value, "!important") == std::string::npos) return value;
  }
  return {};
}

}  // namespace vlm
