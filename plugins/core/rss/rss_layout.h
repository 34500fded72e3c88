// What the RSS dialog reckons from its controls: the style numbers behind
// its text-style lists, the order of the entry sections, the entries' column
// width, and the background colour of a box's CSS.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The five style groups, a separator, and with headings a second separator
// and "h1" to "h6" (the title list); the date list is the first five, the
// description list "none" and the first six.
std::vector<std::string> RssTextStyleItems(bool withHeadings);
// Style numbers to list items and back: groups are eight styles apart (the
// title's are links, +4), headings 100001 to 100006; "none" writes -8.
int RssTitleStyleNo(int item, const std::string& text);
int RssTitleStyleIndex(int styleNo, int count);
int RssDateStyleNo(int item, const std::string& text);
int RssDateStyleIndex(int styleNo, int count);
int RssDescriptionStyleNo(int item, const std::string& text);
int RssDescriptionStyleIndex(int styleNo, int count);

// The letters of the entry sections: date, title, media, description, enclosure.
inline constexpr const char* kRssSectionLetters[] = {"d", "t", "m", "s", "e"};
// The sections in the order of the first five letters of Order ("dtmse"
// appended to a shorter text; unknown and repeated letters skipped, missing
// sections last).
std::vector<int> RssSectionOrder(std::string order);

struct RssColumns {
  std::string entryCss;  // added to the entry CSS
  int available = 0;     // the width left for the columns ("awidth")
};
// Entries side by side in Columns columns of a box Width wide (as typed:
// pixels or a percentage), each box's border, margin and padding taken off.
RssColumns RssEntryColumns(const std::string& boxCss, const std::string& entryCss, const std::string& width,
                           int columns, bool horizontal);

// The six hex digits of a CSS text's background colour, or "none".
std::string RssBackgroundColor(const std::string& css);

}  // namespace vlm
