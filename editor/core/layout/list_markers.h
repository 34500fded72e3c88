// Numbers of list markers, counted through one document in reading order.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "document/core/document.h"

namespace vlm::editor {

class ListCounter {
 public:
  // The number the marker item shows; a marker of a level restarts the
  // levels below it that reset.
  int Next(const richdoc::Item& marker, const richdoc::ListLevel& level, const richdoc::ListStyle& list);
  bool empty() const { return counters_.empty(); }
  bool operator==(const ListCounter&) const = default;

 private:
  std::map<std::pair<int, int>, int> counters_;
};

// The level a marker item shows (a plain level when the sheet lacks it).
const richdoc::ListLevel& MarkerLevel(const richdoc::Document& doc, const richdoc::Item& marker);
// The level's marker font as a text style.
richdoc::TextStyle MarkerTextStyle(const richdoc::ListLevel& level);
// The colour a level's marker shows in: its own, else that of normal text.
// A browser draws a list item's marker in the colour the item inherits, and
// the styles of the item's text do not reach it.
richdoc::Colour MarkerColour(const richdoc::StyleSheet& sheet, const richdoc::ListLevel& level);

// The marker text of a level for number N (empty for picture levels and none).
std::string MarkerText(const richdoc::ListLevel& level, int number);
// Levels drawn as a picture from an image list.
bool IsPictureMarker(const richdoc::ListLevel& level);

}  // namespace vlm::editor
