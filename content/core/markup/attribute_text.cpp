#include "content/core/markup/attribute_text.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string StyleAttributeText(std::string_view css) { return ReplaceAll(css, "\"", "'"); }

}  // namespace vlm
