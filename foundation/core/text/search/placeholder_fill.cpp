/*
 * Walks the text once from left to right, trying the placeholders in list order at each offset and
 * copying one byte when none fits.
 */
#include "foundation/core/text/search/placeholder_fill.h"

#include <vector>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

std::string FillPlaceholders(std::string_view text, std::span<const Placeholder> placeholders) {
  std::vector<bool> used(placeholders.size(), false);
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    bool replaced = false;
    for (size_t i = 0; i < placeholders.size() && !replaced; ++i) {
      const Placeholder& p = placeholders[i];
      // An empty name would match everywhere without moving `at` on, so it is skipped; a kFirst
      // entry is spent after its first hit.
      if (p.name.empty() || (p.mode == Placeholder::kFirst && used[i])) continue;
      if (text.size() - at < p.name.size()) continue;
      const std::string_view here = text.substr(at, p.name.size());
      if (p.mode == Placeholder::kEvery ? !SameTextAscii(here, p.name) : here != p.name) continue;
      out += p.value;
      at += p.name.size();
      used[i] = true;
      replaced = true;
    }
    if (!replaced) out += text[at++];
  }
  return out;
}

}  // namespace vlm
