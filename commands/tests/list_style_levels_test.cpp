// The List Styles dialog's model: the level tabs turned into a style's levels
// and back, a level's box and item CSS kept in the style and given to the
// site's rules, and the preview's list of styles.
#include <gtest/gtest.h>

#include "commands/core/lists/list_style_css.h"
#include "commands/core/lists/list_style_levels.h"
#include "commands/core/lists/list_styles_preview.h"
#include "content/core/styles/style_numbering.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// A tab holds its indent relative to the tab before and its marker relative to its own indent,
// while the style stores absolute values. Saving adds these up and LevelTabsOf subtracts them
// again, so the round trip must return the same numbers.
TEST(ListStyleLevels, TabsBecomeElevenLevelsAndReadBack) {
  richdoc::StyleSheet sheet;
  const int index = AddListStyle(sheet, "Check");
  // This reference points into the sheet's list, so it is taken after the style is added; adding
  // another while holding it could leave it dangling.
  richdoc::ListStyle& style = sheet.listStyles[static_cast<size_t>(index)];
  const ListLevelTabs tabs = {{{0, true, 10, 5}, {3, false, 30, 5}, {6, false, 30, 8}, {11, false, 20, 4}}};
  SaveLevels(style, 7, tabs);

  ASSERT_EQ(style.levels.size(), 11u);
  const ListLevelTabs back = LevelTabsOf(style);
  for (size_t at = 0; at < tabs.size(); ++at) {
    EXPECT_EQ(back[at].listType, tabs[at].listType) << at;
    EXPECT_EQ(back[at].outside, tabs[at].outside) << at;
    EXPECT_EQ(back[at].leftIndent, tabs[at].leftIndent) << at;
    EXPECT_EQ(back[at].markerIndent, tabs[at].markerIndent) << at;
  }
  // The first three tabs add up to 10 + 30 + 30 = 70, and the third tab's marker offset of 8 makes
  // 78.
  EXPECT_EQ(style.levels[2].leftIndent, 70);
  EXPECT_EQ(style.levels[2].markerIndent, 78);
  // Deeper levels follow the fourth tab.
  EXPECT_EQ(style.levels[6].listType, 11);
  // Not a running total, since the four tabs together already make 90. The marker still sits the
  // fourth tab's 4 beyond the indent.
  EXPECT_EQ(style.levels[6].leftIndent, 80);
  EXPECT_EQ(style.levels[6].markerIndent, 84);
  // The number given to SaveLevels is stored in the levels as their image index.
  EXPECT_EQ(style.levels[6].imageIndex, 7);
  EXPECT_EQ(style.levels[6].formatString, "n");
  EXPECT_EQ(style.levels[1].formatString, "%s.");
  EXPECT_EQ(style.levels[1].fontName, "Verdana");
  EXPECT_TRUE(ListLevelOutside(style, 0));
  EXPECT_FALSE(ListLevelOutside(style, 1));

  // The number passed here only names the classes; it need not be the style's place in the sheet.
  // No level uses a picture, so the web folder can be empty.
  const std::string css = ListStyleCss(style, 7, "");
  EXPECT_NE(css.find(".ul_7_0{margin-left:10px;padding: 0 0 0 5px;list-style-position:outside;list-style-type:disc;}"),
            std::string::npos)
      << css;
  // Each pair is checked in both directions, so a type added to one mapping must be added to the
  // other.
  for (const auto& [type, choice] : {std::pair{0, "Bullet"},
                                     {3, "Decimal"},
                                     {4, "Alpha"},
                                     {6, "Roman"},
                                     {11, "Square"},
                                     {1, "Picture"},
                                     {10, "None"}}) {
    EXPECT_EQ(ChoiceOfListType(type), choice);
    EXPECT_EQ(ListTypeOfChoice(choice), type);
  }
  // A type with no choice of its own falls back to Bullet, so this direction does not round-trip.
  EXPECT_EQ(ChoiceOfListType(5), "Bullet");
}

TEST(ListStyleLevels, LevelCssIsKeptOnceAndGivesTheSiteRules) {
  richdoc::StyleSheet sheet;
  const int index = AddListStyle(sheet, "Boxed");
  richdoc::ListStyle& style = sheet.listStyles[static_cast<size_t>(index)];
  ListLevelCss level0;
  // Width needs three parts: the flag, the number as text and the unit. Together they come out as
  // width:50% in the list box rule.
  level0.boxBackground = "background-color:#ffeecc;";
  level0.specifyWidth = true;
  level0.width = "50";
  level0.widthUnit = "%";
  StoreLevelCss(style, 0, level0);
  ListLevelCss level1;
  level1.item = "padding:2px;";
  StoreLevelCss(style, 1, level1);
  level1.item = "border-bottom:1px solid #cccccc;";
  StoreLevelCss(style, 1, level1);  // replaces the entry

  // Equal first and last positions rule out a second entry, but would also match if there were
  // none; reading level 1 back below shows that it exists.
  EXPECT_EQ(style.extraSettings.find("<L1>"), style.extraSettings.rfind("<L1>")) << "one entry of level 1";
  const ListLevelCss read0 = ReadLevelCss(style, 0);
  EXPECT_TRUE(read0.specifyWidth);
  EXPECT_EQ(read0.width, "50");
  EXPECT_EQ(read0.widthUnit, "%");
  EXPECT_NE(read0.boxBackground.find("background-color:#ffeecc;"), std::string::npos) << read0.boxBackground;
  EXPECT_EQ(ReadLevelCss(style, 1).item, "border-bottom:1px solid #cccccc;");

  const std::string css = ListStyleCss(style, index, "");
  // The stored box CSS comes first, then the width, then the margin from the style's indents,
  // which nothing in this test sets.
  EXPECT_NE(css.find(".ul_0_0{background-color:#ffeecc;width:50%;margin-left:5px;"), std::string::npos) << css;
  EXPECT_NE(css.find(".li_0_1{border-bottom:1px solid #cccccc;}"), std::string::npos) << css;
  EXPECT_EQ(css.find(".ul_0_1{"), std::string::npos) << "a level with only item CSS has no list box rule";
}

TEST(ListStylesPreview, ListsTheShownStylesWithTheirLinksAndRules) {
  testing::TempFolder project;
  richdoc::StyleSheet sheet;
  LoadListStyles(project.path() + "lists.ini", sheet);
  AddListStyle(sheet, "Check");
  AddListStyle(sheet, "Gone");
  // The five built-in styles take 0 to 4, so Check is 5, Gone is 6 and Last is 7. Hiding Gone must
  // leave Last at 7.
  HideListStyle(sheet.listStyles[6]);
  AddListStyle(sheet, "Last");

  // The 5 picks the style being edited, here Check.
  const ListStylesPreview page = BuildListStylesPreview(sheet, 5, project.path() + "web/");
  EXPECT_EQ(page.names, "disc|numbers|letters|roman|none|Check|Last|");
  EXPECT_NE(page.styles.find("Editing Style: Check"), std::string::npos);
  // The ampersand is written as an entity because the link sits inside HTML.
  EXPECT_NE(page.styles.find("?delete=7&amp;name=Last"), std::string::npos) << "a custom style can be deleted";
  EXPECT_EQ(page.styles.find("?delete=2"), std::string::npos) << "a template style cannot";
  EXPECT_NE(page.styles.find("CUSTOM STYLES"), std::string::npos);
  // A missing template heading would give npos, the largest position, and fail this check too.
  EXPECT_LT(page.styles.find("TEMPLATE STYLES"), page.styles.find("CUSTOM STYLES"));
  EXPECT_EQ(page.styles.find("Gone"), std::string::npos);
  EXPECT_NE(page.styles.find("<ol class=\"ul_7_0\"><li class=\"li_7_0\">Level1"), std::string::npos);
  // Position zero means the reset opens the style text, ahead of the rules for the single levels.
  EXPECT_EQ(page.mainStyles.find("ul,ol,li{padding:0;margin:0;}"), 0u);
  EXPECT_NE(page.mainStyles.find(".ul_7_0{"), std::string::npos);
  EXPECT_EQ(page.mainStyles.find(".ul_6_"), std::string::npos) << "the hidden style keeps its number, unshown";

  // Letters, digits, underscore and hyphen pass in these samples; empty names, spaces, angle
  // brackets, slashes and square brackets do not.
  for (const auto& [name, accepted] : {std::pair{"Check", true},
                                       {"my_list-2", true},
                                       {"", false},
                                       {"a b", false},
                                       {"x<b>", false},
                                       {"../x", false},
                                       {"li]st", false}})
    EXPECT_EQ(IsListStyleName(name), accepted) << name;
}

}  // namespace
}  // namespace vlm
