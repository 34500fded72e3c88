/*
 * Cuts characters off the ends of a text, either whole runs that IsTrimmedChar accepts or one
 * given trailing character.
 */
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

// The result looks into the caller's text, which must outlive it; a text of trimmed characters
// only gives an empty view.
std::string_view TrimView(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsTrimmedChar(text[begin])) ++begin;
  while (end > begin && IsTrimmedChar(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string TrimLeft(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && IsTrimmedChar(text[begin])) ++begin;
  return std::string(text.substr(begin));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsTrimmedChar(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string TrimTrailingChar(std::string_view s, char c) {
  // Takes off one character at most: "a//" with "/" becomes "a/".
  if (!s.empty() && s.back() == c) s.remove_suffix(1);
  return std::string(s);
}

std::string TrimTrailingCharStr(std::string_view s, std::string_view c) {
  if (c.size() != 1) return std::string(s);
  return TrimTrailingChar(s, c[0]);
}

}  // namespace vlm
