/*
 * Joins N copies of a text, reserving the full length once before appending.
 */
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {

std::string RepeatStr(std::string_view s, int n) {
  std::string out;
  if (n <= 0 || s.empty()) return out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace vlm
