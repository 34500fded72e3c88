/*
 * Escapes "<" in CSS; the blank after "\3C" ends the escape.
 */
#include "foundation/core/web/webtext_css.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string CssElementText(std::string_view css) { return ReplaceAll(css, "<", "\\3C "); }

}  // namespace vlm
