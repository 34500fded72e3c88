/*
 * Looks up values in parameter text by building a marker from the key and extracting up to the
 * next "&". The decoded variants extract first and decode afterwards, so a "%26" within a value
 * becomes "&" without ending it.
 */
#include "content/core/params/object_params.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::string ParamValue(std::string_view params, std::string_view key, std::string_view defaultValue) {
  std::string marker = "&";
  marker.append(key).append("=");
  return ExtractBetween(params, marker, "&", defaultValue);
}

std::string BareParamValue(std::string_view params, std::string_view key, std::string_view defaultValue) {
  std::string marker(key);
  // Callers may pass "full_css" or "full_css=": both give the same marker.
  if (!marker.ends_with('=')) marker += '=';
  return ExtractBetween(params, marker, "&", defaultValue);
}

std::string DecodedParamValue(std::string_view params, std::string_view key) {
  return UrlDecode(ParamValue(params, key));
}

std::string DecodedBareParamValue(std::string_view params, std::string_view key) {
  return UrlDecode(BareParamValue(params, key));
}

bool ParamIsTrue(std::string_view params, std::string_view key, std::string_view defaultValue) {
  return ParseBoolExpr(ParamValue(params, key, defaultValue));
}

bool ParamsHold(std::string_view params, std::string_view exactText) {
  return params.find(exactText) != std::string_view::npos;
}

std::string ParamSection(std::string_view params, int n) {
  const std::string number = std::to_string(n);
  // The closing bracket belongs to the marker, so section 1 is not mistaken for "[12]".
  return ExtractBetween(params, "[" + number + "]", "[/" + number + "]", {}, /*emptyIfNoEnd=*/true);
}

}  // namespace vlm
