/*
 * Numbers list markers and works out the text, font and colour they show. ListCounter keeps the
 * last number for each pair of list and level, and MarkerText puts a number into the level's
 * format as digits, letters or Roman numerals. Next must be called once for each marker in reading
 * order, because every call moves the count on.
 */
#include "editor/core/layout/list_markers.h"

#include "editor/core/styles/style_groups.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm::editor {
namespace {

std::string Letters(int number, char first) {
  std::string text;
  // There is no zero digit, so one is taken off before each division: 28 gives b, then 1 gives a,
  // which makes ab. Zero and negative numbers give an empty text.
  for (int n = number; n > 0; n = (n - 1) / 26) text.insert(text.begin(), static_cast<char>(first + (n - 1) % 26));
  return text;
}

std::string Roman(int number, bool upper) {
  static const std::pair<int, const char*> kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                        {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                        {5, "v"},    {4, "iv"},   {1, "i"}};
  std::string text;
  // Values fall from large to small and include the subtractive pairs, so taking the largest that
  // fits is enough: 44 becomes xl, then iv.
  for (const auto& [value, digits] : kDigits)
    for (; number >= value; number -= value) text += digits;
  if (upper)
    for (char& c : text) c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string NumberText(int listType, int number) {
  switch (listType) {
    case 4: return Letters(number, 'a');
    case 5: return Letters(number, 'A');
    case 6: return Roman(number, false);
    case 7: return Roman(number, true);
    default: return std::to_string(number);
  }
}

}  // namespace

int ListCounter::Next(const richdoc::Item& marker, const richdoc::ListLevel& level, const richdoc::ListStyle& list) {
  const std::pair<int, int> key{marker.listNo, marker.listLevel};
  auto found = counters_.find(key);
  // A marker that resets starts from its own number even if the level is already counting; the
  // level's start is used only for its first marker.
  int number = marker.resetNumbering || found == counters_.end()
                   ? (marker.resetNumbering ? marker.startFrom : level.startFrom)
                   : found->second + 1;
  counters_[key] = number;
  // Keys sort by list and then level, so the walk begins at the next deeper level in use and stops
  // at another list. An erased level begins afresh at its next marker.
  for (auto it = counters_.upper_bound(key); it != counters_.end() && it->first.first == marker.listNo;) {
    const size_t deeper = static_cast<size_t>(it->first.second);
    if (deeper < list.levels.size() && list.levels[deeper].levelReset)
      it = counters_.erase(it);
    else
      ++it;
  }
  return number;
}

const richdoc::ListLevel& MarkerLevel(const richdoc::Document& doc, const richdoc::Item& marker) {
  // Static because a reference to it is returned.
  static const richdoc::ListLevel kPlain;
  const richdoc::ListStyle& list = doc.styles()->List(marker.listNo);
  if (marker.listLevel < 0 || marker.listLevel >= static_cast<int>(list.levels.size())) return kPlain;
  return list.levels[static_cast<size_t>(marker.listLevel)];
}

richdoc::TextStyle MarkerTextStyle(const richdoc::ListLevel& level) {
  richdoc::TextStyle style;
  style.fontName = level.fontName;
  style.size = level.fontSize;
  style.color = level.fontColor;
  return style;
}

richdoc::Colour MarkerColour(const richdoc::StyleSheet& sheet, const richdoc::ListLevel& level) {
  if (level.fontColor != richdoc::kNoColour) return level.fontColor;
  return ShownTextColour(sheet, sheet.Text(0));
}

bool IsPictureMarker(const richdoc::ListLevel& level) {
  return level.listType == 1 || level.listType == 2 || level.listType == 8;
}

std::string MarkerText(const richdoc::ListLevel& level, int number) {
  switch (level.listType) {
    case 1:
    case 2:
    case 8:
    case 10: return {};
    case 0: return level.formatString.empty() ? "\u2022" : level.formatString;
    case 9: return level.formatString;
    case 11: return "\u25AA";
    default: {
      // Without a format, number 3 of type 5 shows as C followed by a full stop.
      const std::string format = level.formatString.empty() ? "%s." : level.formatString;
      return ReplaceAll(format, "%s", NumberText(level.listType, number));
    }
  }
}

}  // namespace vlm::editor
