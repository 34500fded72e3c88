/*
 * Builds and edits the parameter text of item tags; the two functions are independent, and
 * SetObjectParam does not encode blanks in the value.
 */
#include "document/core/item_tag.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm::richdoc {

std::string ParamsToItemTag(std::string_view params, std::string_view terminator) {
  if (params.empty() || params == "0") return "";
  std::string tag = ReplaceAll(params, " ", "%20");
  // "k=1" becomes "k=1&" and "k=1&" becomes "k=1&&", which then stays as it is.
  const bool terminated =
      tag.size() >= 2 && (std::string_view(&tag[tag.size() - 2], 1) == terminator || tag[tag.size() - 2] == '%');
  if (!terminated) tag += terminator;
  return tag;
}

std::string SetObjectParam(std::string_view params, std::string_view key, std::string_view value) {
  const std::string marker = "&" + std::string(key) + "=";
  const size_t at = FindAsciiNoCase(params, marker);
  if (at == std::string_view::npos) return std::string(params) + marker + std::string(value);
  const size_t close = params.find('&', at + marker.size());
  // Without a closing "&" the old value runs to the end of the text. Setting a to 9 in "&a=1&b=2&"
  // gives "&a=9&b=2&".
  const size_t end = close == std::string_view::npos ? params.size() : close + 1;
  return std::string(params.substr(0, at)) + marker + std::string(value) + "&" + std::string(params.substr(end));
}

}  // namespace vlm::richdoc
