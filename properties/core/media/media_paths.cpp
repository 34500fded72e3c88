/*
 * Tells remote addresses from site files and writes addresses as attribute values.
 */
#include "properties/core/media/media_paths.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm::props {

// The scheme must open the address; "http:" further in does not count.
bool IsRemoteMedia(std::string_view address) {
  return FindAsciiNoCase(address, "http:") == 0 || FindAsciiNoCase(address, "https:") == 0 || address.starts_with("//");
}

std::string MediaHref(std::string_view address) { return HtmlEncode(ReplaceAll(address, " ", "%20")); }

}  // namespace vlm::props
