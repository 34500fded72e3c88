/*
 * Escapes an item's text for HTML and keeps its blanks visible.
 */
#include "content/core/items/item_text.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string ItemTextHtml(std::string_view text) {
  if (Trim(text).empty()) return "&nbsp;";
  // The ampersand goes first; replaced later, it would damage the entities just made.
  std::string html = ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), ">", "&gt;"), "<", "&lt;");
  std::string out;
  for (size_t i = 0; i < html.size(); ++i) {
    // Three blanks become two entities and one plain blank, where the line can still wrap.
    bool runGoesOn = html[i] == ' ' && i + 1 < html.size() && html[i + 1] == ' ';
    out += runGoesOn ? "&nbsp;" : std::string(1, html[i]);
  }
  return ReplaceAll(out, "\xC2\xA0", "&nbsp;");
}

}  // namespace vlm
