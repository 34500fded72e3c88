/*
 * Splits a parameter text into its tag fields and joins them again. Titles pass through two
 * layers, percent escapes around bytes in the page's encoding, so reading and writing must undo
 * each other's steps in reverse order and be given the same encoding.
 */
#include "properties/core/panels/tag_params.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// The text after the first key, up to the next "&" or the end.
std::string TagParamValue(std::string_view params, std::string_view key) { return ExtractBetweenCS(params, key, "&"); }

}  // namespace

TagParamTexts ReadTagParams(std::string_view params, const TagEncoding& encoding) {
  TagParamTexts t;
  t.attributes = UrlDecode(TagParamValue(params, "tabletag="));
  t.id = TagParamValue(params, "id=");
  // Escapes are decoded to bytes first; only then can the charset conversion see whole multi-byte
  // characters.
  t.title = CharsetToWide(UrlDecode(TagParamValue(params, "&title=")), encoding.charset, encoding.utf8);
  t.cls = UrlDecode(TagParamValue(params, "class="));
  return t;
}

std::string BuildTagParams(const TagParamTexts& t, const TagEncoding& encoding) {
  std::string params;
  if (!t.id.empty()) params += "&id=" + t.id;
  // The title is converted to the page's encoding before escaping, so the escapes stand for its
  // bytes.
  if (!t.title.empty())
    params += "&title=" + EscapeNonWordChars(WideToCharset(t.title, encoding.charset, encoding.utf8), "%");
  if (!t.cls.empty()) params += "&class=" + t.cls;
  if (!t.attributes.empty()) params += "&tabletag=" + EscapeNonWordChars(t.attributes, "%");
  return params;
}

std::string TagClassHint(std::string_view classRules, std::string_view cls) {
  if (cls.empty()) return {};
  // The "{" in the key makes the name match to its end: "box" does not find ".box2{".
  return ExtractBetweenCS(classRules, "." + std::string(cls) + "{", "}", {}, true);
}

bool IsTagIdKey(char32_t key) {
  // Control characters pass so that editing keys work; the blank, 32, is refused.
  return key < 32 || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') ||
         key == '_';
}

}  // namespace vlm::props
