// A list style as the List Styles dialog edits it: the four level tabs
// (marker type, marker position, indents) turned into the style's eleven
// levels and back, and each edited level's box and item CSS kept as a
// tagged entry "<L" + level + ">…</L" + level + ">" of the style's extra
// settings, the form the site CSS of list styles reads.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm {

inline constexpr int kEditedListLevels = 4;
inline constexpr int kTemplateListStyles = 5;

// The marker types a level tab offers, in the order of its list.
const std::vector<std::string>& ListTypeChoices();
int ListTypeOfChoice(const std::string& choice);
std::string ChoiceOfListType(int listType);

// One level tab. Indents are relative: the left indent to the level above,
// the marker indent to the level's own left indent.
struct ListLevelTab {
  int listType = 0;
  bool outside = false;
  int leftIndent = 10;
  int markerIndent = 5;
};
using ListLevelTabs = std::array<ListLevelTab, kEditedListLevels>;

ListLevelTabs LevelTabsOf(const richdoc::ListStyle& style);
// Levels 0–10 from the tabs; levels 4–10 follow the fourth tab.
void SaveLevels(richdoc::ListStyle& style, int styleIndex, const ListLevelTabs& tabs);
// Whether the level's markers stand outside its box (levels 0–3).
bool ListLevelOutside(const richdoc::ListStyle& style, int level);

// The CSS of one edited level, as its panels give it.
struct ListLevelCss {
  std::string boxBackground, boxBorder, boxPadding, boxMargin;
  bool specifyWidth = false;
  std::string width = "100", widthUnit = "px";
  std::string item;  // background, margins, padding and border of the items
};
// The level's entry read back: the box CSS also from the older single keys.
ListLevelCss ReadLevelCss(const richdoc::ListStyle& style, int level);
// Replaces the level's entry, or appends it.
void StoreLevelCss(richdoc::ListStyle& style, int level, const ListLevelCss& css);

// The bullet picture of a level in the site's extimages/ folder.
std::string ListBulletFileName(int styleIndex, int level);

// The template's five styles show under these names.
std::string ListStyleDisplayName(const richdoc::ListStyle& style, int styleIndex);
// A deleted custom style stays, hidden, so later styles keep their numbers.
void HideListStyle(richdoc::ListStyle& style);
// A new style's name is its ini section and its class prefix: one word of
// letters, digits, "_" or "-".
bool IsListStyleName(const std::string& name);

}  // namespace vlm
