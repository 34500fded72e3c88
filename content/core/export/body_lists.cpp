// The lists of a body: "<ul>"/"<ol>" levels opened and closed as the list
// markers of the document go deeper, come back or change to another list,
// and one "<li" for every marker.
#include "content/core/export/body_writer.h"
#include "content/core/export/export_context.h"
#include "content/core/items/list_tags.h"

namespace vlm {

using richdoc::Item;

const richdoc::ListLevel* BodyWriter::LevelOf(const Item& marker) const {
  // A marker whose list or level the sheet lacks has no level information.
  if (marker.listNo < 0 || marker.listNo >= static_cast<int>(styles_.listStyles.size())) return nullptr;
  const auto& levels = styles_.listStyles[static_cast<size_t>(marker.listNo)].levels;
  if (marker.listLevel < 0 || marker.listLevel >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<size_t>(marker.listLevel)];
}

int BodyWriter::NextCounter(const Item& marker, const richdoc::ListLevel& level) {
  // A number continues within its level; a higher level starts the deeper ones again.
  for (auto it = counters_.begin(); it != counters_.end();)
    it = it->first.first == marker.listNo && it->first.second > marker.listLevel ? counters_.erase(it) : ++it;
  auto key = std::make_pair(marker.listNo, marker.listLevel);
  auto found = counters_.find(key);
  int number = marker.resetNumbering      ? marker.startFrom
               : found == counters_.end() ? level.startFrom
                                          : found->second + 1;
  counters_[key] = number;
  return number;
}

void BodyWriter::CloseLevels(int listNo, int fromLevel, int downToLevel) {
  const auto& levels = styles_.listStyles[static_cast<size_t>(listNo)].levels;
  for (int level = fromLevel; level >= downToLevel; --level)
    WriteListCloseTag(context_, levels[static_cast<size_t>(level)], out_);
}

void BodyWriter::CloseAllLists() {
  if (!listOpen_) return;
  CloseLevels(openListNo_, openLevel_, 0);
  listOpen_ = false;
}

void BodyWriter::OpenListItem(const Item& marker) {
  const auto& levels = styles_.listStyles[static_cast<size_t>(marker.listNo)].levels;
  const int level = marker.listLevel;
  int firstToOpen = 0;
  if (listOpen_ && openListNo_ == marker.listNo) {
    if (level < openLevel_) CloseLevels(openListNo_, openLevel_, level + 1);
    firstToOpen = openLevel_ + 1;
  } else {
    CloseAllLists();
  }
  for (int l = firstToOpen; l <= level; ++l) {
    WriteListOpenTag(levels[static_cast<size_t>(l)], l, out_, true, marker.listNo);
    if (l == level) break;
    // A skipped level still needs an item to hold the deeper list, or the
    // lists would nest without one and their ends would cross.
    out_ += "<li style=\"list-style-type:none\">";
    ++context_.run.openListItems;
  }

  const richdoc::ListLevel& listLevel = levels[static_cast<size_t>(level)];
  const int counter = NextCounter(marker, listLevel);
  out_ += IsOrderedLevel(listLevel) && !Xhtml() ? "<li value=\"" + std::to_string(counter) + "\"" : std::string("<li");
  out_ += GetListItemAttributes(context_, listLevel, marker.listNo, counter);
  out_ += ">";
  listOpen_ = true;
  listItemOpen_ = true;
  openListNo_ = marker.listNo;
  openLevel_ = level;

  const std::string attrs = ParagraphAttributes(marker);
  if (attrs.empty()) return;
  out_ += Html5() ? "<" + context_.project.html5ParagraphTag + " " + attrs + ">" : "<p " + attrs + ">";
  openPara_ = marker.paraStyle;
  paraInListItem_ = true;
}

}  // namespace vlm
