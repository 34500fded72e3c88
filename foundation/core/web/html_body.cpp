/*
 * Cuts the body content out of a page, using the position and length FindBodyTag reports for the
 * opening tag.
 */
#include "foundation/core/web/html_body.h"

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

std::string BodyContent(std::string_view html) {
  size_t length = 0;
  const size_t body = FindBodyTag(html, length);
  if (body == std::string_view::npos) return std::string(html);
  const size_t end = FindAsciiNoCase(html, "</body>", body + length);
  // A count of npos makes substr run to the end of the page.
  const size_t count = end == std::string_view::npos ? std::string_view::npos : end - body - length;
  return std::string(html.substr(body + length, count));
}

}  // namespace vlm
