// The tag attributes panel's parameter text: an object's id, title, class
// and raw tag attributes as "&key=value" pairs. Keys are looked up with
// regard to case; the title travels in the page's 8-bit encoding.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct TagParamTexts {
  std::string id, cls, attributes;
  std::u16string title;
};

// The page's encoding: UTF-8 when the project writes UTF-8, else the code
// page of the language's font charset.
struct TagEncoding {
  int charset = 0;
  bool utf8 = false;
};

// "id=" as it stands, "&title=", "class=" and "tabletag=" URL-decoded.
TagParamTexts ReadTagParams(std::string_view params, const TagEncoding& encoding);
// "&id=", "&title=" (escaped), "&class=", "&tabletag=" (escaped), each when
// set.
std::string BuildTagParams(const TagParamTexts& texts, const TagEncoding& encoding);

// The declarations of the rule ".cls{...}" in classRules; empty without one.
std::string TagClassHint(std::string_view classRules, std::string_view cls);

// Characters the id edit takes: control characters, digits, ASCII letters, "_".
bool IsTagIdKey(char32_t key);

}  // namespace vlm::props
