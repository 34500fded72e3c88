/*
 * Reckons plain values for the dialog and keeps no state between calls. The StyleNo and StyleIndex
 * functions are pairs: one turns a list position into the stored number, the other finds the
 * position again, with item 0 for numbers it cannot place. The column widths come from parsing the
 * box and entry CSS.
 */
#include "plugins/core/rss/rss_layout.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/text_search.h"
#include "plugins/core/rss/rss_css.h"

namespace vlm {
namespace {

constexpr int kRssStyleGroups = 5;
constexpr const char* kRssStyleSeparator = "-----------------";

// "h3" gives 100003; other text, such as a separator, gives 0.
int RssHeadingNo(const std::string& text) {
  return text.size() == 2 && text[0] == 'h' && text[1] >= '1' && text[1] <= '6' ? 100000 + (text[1] - '0') : 0;
}

// Width less the box's border, margin and padding across, each counted only
// when the CSS declares it.
int RssLessBox(int width, const std::string& css, bool margins) {
  if (Contains(css, "border:")) {
    TCssBorderStyle border;
    ClearCssBorderStyle(border);
    ParseCssBorderSideValues(css, border);
    width = AddBorderWidth(width, border, true);
  }
  if (margins && Contains(css, "margin:")) {
    TCssMarginStyle margin;
    ParseCssMargin(css, margin, true);
    width = AddMarginWidth(width, margin, true);
  }
  if (Contains(css, "padding:")) {
    TCssPaddingStyle padding;
    ParseCssPadding(css, padding, true);
    width = AddPaddingWidth(width, padding, true);
  }
  return width;
}

}  // namespace

// With headings the list has 13 items: the groups at 0 to 4, separators at 5 and 6, and "h1" at 7.
std::vector<std::string> RssTextStyleItems(bool withHeadings) {
  std::vector<std::string> items = {"normal", "sub", "L", "XL", "XXL", kRssStyleSeparator};
  if (withHeadings) {
    items.push_back(kRssStyleSeparator);
    for (int n = 1; n <= 6; ++n) items.push_back("h" + std::to_string(n));
  }
  return items;
}

int RssTitleStyleNo(int item, const std::string& text) {
  return item >= kRssStyleGroups ? RssHeadingNo(text) : item * 8 + 4;
}

// Headings are counted back from the end of the list: with 13 items, 100001 gives 7. For the
// groups, the division drops the +4 of the links, so 20 gives item 2.
int RssTitleStyleIndex(int styleNo, int count) {
  if (styleNo >= 100001 && styleNo <= 100006) return count + styleNo - 100007;
  const int index = styleNo / 8;
  return index >= 0 && index < kRssStyleGroups ? index : 0;
}

int RssDateStyleNo(int item, const std::string& text) {
  return item >= kRssStyleGroups ? RssHeadingNo(text) : item * 8;
}

int RssDateStyleIndex(int styleNo, int count) {
  const int index = styleNo < 1 ? styleNo : styleNo / 8;
  return index >= 0 && index < count ? index : 0;
}

// "none" comes first and shifts the groups by one: item 0 writes -8, item 1 writes 0 and item 3
// writes 16.
int RssDescriptionStyleNo(int item, const std::string& text) {
  return item > kRssStyleGroups ? RssHeadingNo(text) : item * 8 - 8;
}

int RssDescriptionStyleIndex(int styleNo, int count) {
  // The +1 undoes that shift: 16 gives 3, while -8 gives -7, which is out of range and so falls to
  // item 0, "none".
  const int index = (styleNo < 1 ? styleNo : styleNo / 8) + 1;
  return index >= 0 && index < count ? index : 0;
}

// The result holds each of the indexes 0 to 4 once. "ts" is filled up to "tsdtm", which gives 1,
// 3, 0, 2, and the missing 4 follows.
std::vector<int> RssSectionOrder(std::string order) {
  if (order.size() < 5) order += "dtmse";
  std::vector<int> sections;
  for (char letter : order.substr(0, 5))
    for (int index = 0; index < 5; ++index)
      if (letter == kRssSectionLetters[index][0] &&
          std::find(sections.begin(), sections.end(), index) == sections.end())
        sections.push_back(index);
  for (int index = 0; index < 5; ++index)
    if (std::find(sections.begin(), sections.end(), index) == sections.end()) sections.push_back(index);
  return sections;
}

RssColumns RssEntryColumns(const std::string& boxCss, const std::string& entryCss, const std::string& width,
                           int columns, bool horizontal) {
  RssColumns result;
  if (!horizontal || columns < 2) return result;
  result.entryCss = "float:left;";
  if (width.empty()) return result;
  // A percentage cannot be reduced by pixels, so the columns share 100 (3 columns get 33% each)
  // and available stays 0.
  if (Contains(width, "%")) {
    result.entryCss += "box-sizing: border-box;width:" + std::to_string(RoundHalfEvenToInt(100.0 / columns)) + "%;";
    return result;
  }
  const int inner = RssLessBox(ParseInt(StripCssUnits(width), 0), boxCss, false);
  // Starting from 0 leaves minus the entry's extras, hence the sign change. For a width of 600
  // without box extras and 3 entries with 10px padding at both sides, perEntry is 20, available
  // 540 and each column 180px.
  const int perEntry = -RssLessBox(0, entryCss, true);
  result.available = inner - columns * perEntry;
  result.entryCss += "box-sizing: border-box;width:" +
                     std::to_string(static_cast<int>(std::floor(static_cast<double>(result.available) / columns))) +
                     "px;";
  return result;
}

std::string RssBackgroundColor(const std::string& css) {
  TCssBgStyle background;
  ParseCssBackground(css, background, true);
  std::string color = background.Color;
  // Callers get the colour without "#"; a value that is not six characters long then becomes
  // "none".
  if (!color.empty() && color[0] == '#') color.erase(0, 1);
  return color.size() == 6 ? color : "none";
}

}  // namespace vlm
