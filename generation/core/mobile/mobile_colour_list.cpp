/*
 * Judges a typed colour by its length or the word "none", not its digits, and joins texts
 * unchecked, so an empty one still keeps its field.
 */
#include "generation/core/mobile/mobile_colour_list.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

bool IsWholeTypedColour(std::string_view text) { return text.size() == 6 || LowerAscii(text) == "none"; }

std::string JoinMobileColours(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += text + "|";
  return list;
}

}  // namespace vlm
