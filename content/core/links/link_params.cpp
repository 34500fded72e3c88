/*
 * Splits a link's parameter text: the address ends at the first "&", a value is found by its
 * "&key=" mark.
 */
#include "content/core/links/link_params.h"

#include "foundation/core/text/search/extract.h"

namespace vlm {

std::string LinkParam(std::string_view params, std::string_view key) {
  std::string mark = "&";
  mark.append(key);
  mark += '=';
  return ExtractBetween(params, mark, "&");
}

std::string_view LinkParamsUrl(std::string_view params) { return params.substr(0, params.find('&')); }

}  // namespace vlm
