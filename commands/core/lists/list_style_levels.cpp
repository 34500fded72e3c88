/*
 * Converts list styles between their stored form and the values a dialog edits. Indents and marker
 * types live in the style's levels, while CSS and marker positions are tagged entries in
 * extraSettings. LevelTabsOf and SaveLevels are one pair of reader and writer, ReadLevelCss and
 * StoreLevelCss the other. The dialog's indents are relative and the stored ones absolute, so a
 * change to one side of a pair needs the same change in the other. The remaining functions deal
 * with type choices and with the names of styles and bullet files.
 */
#include "commands/core/lists/list_style_levels.h"

#include <algorithm>

#include "content/core/params/object_params.h"
#include "content/core/params/style_params_css.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// This is an index, so SaveLevels fills eleven levels, 0 to 10.
constexpr int kLastListLevel = 10;
// The marker positions of levels 0–3, one "0" (inside) or "1" (outside) each.
constexpr const char* kListPositionsTag = "LP";

struct ListTypeChoice {
  const char* name;
  int listType;
};
// The order here is the order of ListTypeChoices, and the names double as lookup keys, so renaming
// one changes what ListTypeOfChoice accepts.
constexpr ListTypeChoice kListTypeChoices[] = {{"Bullet", 0},  {"Decimal", 3}, {"Alpha", 4}, {"Roman", 6},
                                               {"Square", 11}, {"Picture", 1}, {"None", 10}};

std::string ListTagged(const std::string& tag, const std::string& value) {
  return "<" + tag + ">" + value + "</" + tag + ">";
}

std::string ListTagValue(const std::string& text, const std::string& tag) {
  return ExtractBetweenCS(text, "<" + tag + ">", "</" + tag + ">", {}, true);
}

// Replaces the first entry of Tag in Text, or appends it.
void SetListTagged(std::string& text, const std::string& tag, const std::string& value) {
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  const size_t start = text.find(open);
  // The closing tag is searched from the opening one on. If either is missing, the entry counts as
  // absent and a new one is appended.
  const size_t end = start == std::string::npos ? start : text.find(close, start);
  if (end == std::string::npos) {
    text += ListTagged(tag, value);
    return;
  }
  text.replace(start, end + close.size() - start, ListTagged(tag, value));
}

// The CSS writer builds the same tag on its own in LevelParams, so the two must agree.
std::string ListLevelTag(int level) { return "L" + std::to_string(level); }

void SetLevelPositions(richdoc::ListStyle& style, const ListLevelTabs& tabs) {
  std::string positions;
  // With just the first level outside, four tabs give "1000"; ListLevelOutside reads the digit at
  // the level's index.
  for (const ListLevelTab& tab : tabs) positions += tab.outside ? '1' : '0';
  SetListTagged(style.extraSettings, kListPositionsTag, positions);
}

richdoc::ListLevel& ListLevelAt(richdoc::ListStyle& style, int level) {
  // Growing the vector can move its elements, so a reference from an earlier call must not be used
  // after this one.
  if (static_cast<int>(style.levels.size()) <= level) style.levels.resize(static_cast<size_t>(level) + 1);
  return style.levels[static_cast<size_t>(level)];
}

// The marker of the deeper levels, as the editor draws it.
void SetDeeperMarker(richdoc::ListLevel& level) {
  if (level.listType == 0) {
    level.formatString = "\xB7";
    level.fontName = "symbol";
  } else if (level.listType == 11) {
    // In the Wingdings font the letter "n" is drawn as a filled square.
    level.formatString = "n";
    level.fontName = "Wingdings";
  } else {
    level.formatString = "%s.";
    level.fontName = "Verdana";
  }
}

}  // namespace

const std::vector<std::string>& ListTypeChoices() {
  // The list is built on the first call and then kept, so the returned reference stays valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ListTypeChoice& choice : kListTypeChoices) all.emplace_back(choice.name);
    return all;
  }();
  return names;
}

int ListTypeOfChoice(const std::string& choice) {
  for (const ListTypeChoice& known : kListTypeChoices)
    if (choice == known.name) return known.listType;
  // An unknown name falls back to the plain bullet, as an unknown type does in ChoiceOfListType.
  return 0;
}

std::string ChoiceOfListType(int listType) {
  for (const ListTypeChoice& known : kListTypeChoices)
    if (listType == known.listType) return known.name;
  return "Bullet";
}

bool ListLevelOutside(const richdoc::ListStyle& style, int level) {
  const std::string positions = ListTagValue(style.extraSettings, kListPositionsTag);
  // A level outside the stored digits, or a style without the entry, counts as inside.
  return level >= 0 && level < static_cast<int>(positions.size()) && positions[static_cast<size_t>(level)] == '1';
}

ListLevelTabs LevelTabsOf(const richdoc::ListStyle& style) {
  ListLevelTabs tabs;
  const int levels = std::min(kEditedListLevels, static_cast<int>(style.levels.size()));
  for (int l = 0; l < levels; ++l) {
    const richdoc::ListLevel& level = style.levels[static_cast<size_t>(l)];
    const int above = l == 0 ? 0 : style.levels[static_cast<size_t>(l - 1)].leftIndent;
    // Undoes the sums of SaveLevels: left indents 24 and 48 come back as 24 and 24, and a marker
    // indent of 60 on the second level as 12. Tabs for levels the style lacks keep their defaults.
    tabs[static_cast<size_t>(l)] = {level.listType, ListLevelOutside(style, l), level.leftIndent - above,
                                    level.markerIndent - level.leftIndent};
  }
  return tabs;
}

void SaveLevels(richdoc::ListStyle& style, int styleIndex, const ListLevelTabs& tabs) {
  int left = 0;
  for (int l = 0; l <= kLastListLevel; ++l) {
    // Levels past the edited ones take type and indents from the last tab.
    const ListLevelTab& tab = tabs[static_cast<size_t>(std::min(l, kEditedListLevels - 1))];
    richdoc::ListLevel& level = ListLevelAt(style, l);
    level.listType = tab.listType;
    level.imageIndex = styleIndex;
    level.firstIndent = 10;
    if (l < kEditedListLevels) {
      left += tab.leftIndent;
    } else {
      // Deeper levels are spaced evenly by the last tab's indent instead of adding to the sum:
      // with 24, level 10 gets 8 * 24 = 192.
      left = (l - 2) * tab.leftIndent;
    }
    level.leftIndent = left;
    level.markerIndent = tab.markerIndent + left;
    // The first level's font and marker text are left as they were.
    if (l > 0) {
      level.fontSize = 12;
      SetDeeperMarker(level);
    }
  }
  SetLevelPositions(style, tabs);
}

ListLevelCss ReadLevelCss(const richdoc::ListStyle& style, int level) {
  const std::string params = UrlDecode(ListTagValue(style.extraSettings, ListLevelTag(level)));
  ListLevelCss css;
  // The "=" belongs to the search, which keeps "div_width" from matching "div_widthpx".
  const auto value = [&params](const char* key) { return ExtractBetween(params, std::string(key) + "=", "&"); };
  css.specifyWidth = ParamIsTrue(params, "div_specifywidth");
  // An absent or empty entry leaves the default of ListLevelCss in place.
  if (const std::string width = value("div_width"); !width.empty()) css.width = width;
  if (const std::string unit = value("div_widthpx"); !unit.empty()) css.widthUnit = unit;
  css.item = UrlDecode(value("licss"));
  // The box panels read their own declarations; the older single keys turn into them too.
  std::string box = StyleParamsToCss(params);
  // The item's CSS has its own field, so it is cut out of the text that the box panels receive.
  if (const size_t item = box.find("&licss="); item != std::string::npos) {
    const size_t end = box.find('&', item + 7);
    box.erase(item, end == std::string::npos ? std::string::npos : end + 1 - item);
  }
  css.boxBackground = css.boxBorder = css.boxPadding = css.boxMargin = box;
  return css;
}

void StoreLevelCss(richdoc::ListStyle& style, int level, const ListLevelCss& css) {
  std::string params = "&backgroundcss=" + css.boxBackground + "&licss=" + css.item + "&bordercss=" + css.boxBorder +
                       "&div_specifywidth=" + (css.specifyWidth ? "TRUE" : "FALSE");
  // Width and unit are written only when a width is specified; otherwise reading the level back
  // gives the defaults.
  if (css.specifyWidth) params += "&div_width=" + css.width + "&div_widthpx=" + css.widthUnit;
  params += "&paddingcss=" + css.boxPadding + "&margincss=" + css.boxMargin;
  // The whole text is escaped, so a "<" or "&" in the CSS cannot be taken for a tag or entry of
  // extraSettings.
  SetListTagged(style.extraSettings, ListLevelTag(level), EscapeNonWordChars(params, "%"));
}

std::string ListBulletFileName(int styleIndex, int level) {
  // ListStyleCss builds the same name for its picture address, for example "li_2_0.gif"; the two
  // must stay alike.
  return "li_" + std::to_string(styleIndex) + "_" + std::to_string(level) + ".gif";
}

std::string ListStyleDisplayName(const richdoc::ListStyle& style, int styleIndex) {
  static constexpr const char* kTemplateNames[kTemplateListStyles] = {"disc", "numbers", "letters", "roman", "none"};
  // The first indexes belong to the template styles, whose fixed names win over the stored
  // styleName.
  return styleIndex >= 0 && styleIndex < kTemplateListStyles ? kTemplateNames[styleIndex] : style.styleName;
}

// The style stays in the sheet, so later styles keep their index; IsHiddenListStyle looks for this
// text.
void HideListStyle(richdoc::ListStyle& style) { style.extraSettings += "&hidden=TRUE&"; }

bool IsListStyleName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    // Plain ASCII ranges make the answer independent of the locale, and an empty name is refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace vlm
