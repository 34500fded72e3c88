/*
 * Reads colour presets from one line of text and writes them back. Parsing splits at "|", then at
 * the first ":", and drops an entry as a whole when either half fails.
 */
#include "foundation/core/colours/colour_presets.h"

#include <charconv>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

bool ReadColorNumber(std::string_view text, TColor& color) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "255x" ends early and fails. The
  // upper limit also shuts out clNone and the system colours.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value > 0xFFFFFF) return false;
  color = static_cast<TColor>(value);
  return true;
}

}  // namespace

std::vector<ColorPreset> ParseColorPresets(std::string_view text) {
  std::vector<std::string> entries;
  SplitToList('|', text, entries);
  std::vector<ColorPreset> presets;
  for (const std::string& entry : entries) {
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const std::string opacity(TrimView(std::string_view(entry).substr(0, colon)));
    // The fallback -1 lies outside 0..100, so the range test below rejects it.
    const int percent = ParseInt(opacity, -1);
    TColor color = 0;
    if (percent < 0 || percent > 100 || !ReadColorNumber(TrimView(std::string_view(entry).substr(colon + 1)), color))
      continue;
    presets.push_back({opacity, color});
  }
  return presets;
}

std::string FormatColorPresets(const std::vector<ColorPreset>& presets) {
  std::string text;
  // The last entry gets its "|" too.
  for (const ColorPreset& p : presets) text += p.opacity + ":" + std::to_string(p.color) + "|";
  return text;
}

}  // namespace vlm
