/*
 * Raises the font sizes and heights in the text of an old text style file. Styles are handled in
 * groups of eight, and a style changes only where it still has its group's old value, so sizes set
 * differently are kept. Text without one of the two marks of the old sizes is returned unchanged.
 */
#include "templates/core/download/text_style_sizes.h"

#include <array>

#include "foundation/core/text/numbers/number_text.h"

namespace vlm {
namespace {

struct SizeGroup {
  int first;
  int newSize, newHeight;
};

// Styles 0 to 7 always came as 9 pt (12 px); the others as their group's
// first style says.
constexpr std::array<SizeGroup, 6> kGroups{
    {{0, 11, 14}, {8, 9, 12}, {16, 15, 20}, {24, 18, 24}, {32, 21, 28}, {40, 24, 32}}};

// The end of the text counts as a line end, so a last line without a break is handled too.
bool IsLineEnd(const std::string& text, std::size_t at) {
  return at >= text.size() || text[at] == '\r' || text[at] == '\n';
}

// The number after Key up to the line end, 0 when it is none.
int ValueAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return 0;
  std::size_t end = at + key.size();
  while (!IsLineEnd(text, end)) ++end;
  return ParseInt(text.substr(at + key.size(), end - at - key.size()), 0);
}

void ReplaceFirstValue(std::string& text, const std::string& key, int oldValue, int newValue) {
  const std::string from = key + std::to_string(oldValue);
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
    // The value must fill the rest of the line: a search for "FontSize9=8" also hits
    // "FontSize9=80", which is passed over.
    if (!IsLineEnd(text, at + from.size())) continue;
    text.replace(at, from.size(), key + std::to_string(newValue));
    return;
  }
}

}  // namespace

std::string EnlargeOldTextStyleSizes(const std::string& textStyles) {
  // Either mark is enough. Once these lines have become 11 and 9, the text no longer matches, so a
  // second run does not enlarge it again.
  if (textStyles.find("FontSize0=9") == std::string::npos && textStyles.find("FontSize8=8") == std::string::npos)
    return textStyles;
  std::string text = textStyles;
  for (const SizeGroup& group : kGroups) {
    const std::string first = std::to_string(group.first);
    // The old values are read before the inner loop, which also rewrites the group's first style.
    // With FontSize8=8, styles 8 to 15 that have size 8 become 9, while one with 12 stays.
    const int oldSize = group.first == 0 ? 9 : ValueAfter(text, "FontSize" + first + "=");
    const int oldHeight = group.first == 0 ? 12 : ValueAfter(text, "FontHeight" + first + "=");
    for (int n = group.first; n < group.first + 8; ++n) {
      ReplaceFirstValue(text, "FontSize" + std::to_string(n) + "=", oldSize, group.newSize);
      ReplaceFirstValue(text, "FontHeight" + std::to_string(n) + "=", oldHeight, group.newHeight);
    }
  }
  return text;
}

}  // namespace vlm
