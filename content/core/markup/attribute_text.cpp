/*
 * Swaps the quotes before escaping, so the escaper meets no double quote from the CSS.
 */
#include "content/core/markup/attribute_text.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

std::string StyleAttributeText(std::string_view css) { return HtmlAttributeValue(ReplaceAll(css, "\"", "'"), true); }

}  // namespace vlm
