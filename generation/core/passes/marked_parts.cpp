/*
 * Replaces marked stretches of a text through a caller's function and copies the rest, without
 * searching the replaced text again.
 */
#include "generation/core/passes/marked_parts.h"

#include "foundation/core/text/search/text_search.h"

namespace vlm {

std::string ConvertMarkedParts(std::string_view html, std::string_view startMark, std::string_view endMark,
                               const std::function<std::string(std::string_view part)>& convert) {
  std::string out;
  out.reserve(html.size() + html.size() / 8);
  size_t pos = 0;
  for (size_t at; (at = html.find(startMark, pos)) != std::string_view::npos;) {
    const size_t end = FindAsciiNoCase(html, endMark, at + startMark.size());
    if (end == std::string_view::npos) break;
    out.append(html.substr(pos, at - pos));
    out += convert(html.substr(at, end + endMark.size() - at));
    pos = end + endMark.size();
  }
  out.append(html.substr(pos));
  return out;
}

// Part must begin with StartMark and end with EndMark without overlap; a shorter one would make
// the unsigned subtraction wrap around.
std::string_view PartInside(std::string_view part, std::string_view startMark, std::string_view endMark) {
  return part.substr(startMark.size(), part.size() - startMark.size() - endMark.size());
}

}  // namespace vlm
