// The site CSS of list styles: indents and marker types per level, a level
// with its own item CSS, a bullet picture level, and hidden styles left out.
#include <gtest/gtest.h>

#include "commands/core/lists/list_style_css.h"
#include "content/core/styles/style_numbering.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Both indents are measured from the same edge, so the gap between them becomes the padding: 40
// and 45 give 5px.
richdoc::ListLevel Level(int type, int left, int marker) {
  richdoc::ListLevel level;
  level.listType = type;
  level.leftIndent = left;
  level.markerIndent = marker;
  return level;
}

// Left indents are absolute in the style but nested lists add up in CSS, so each margin is the
// step from the level above: 40 after 10 gives 30px. A marker level with its text, as in level 0,
// gives an inside position.
TEST(ListStyleCss, LevelRulesFromIndentsTypesItemCssAndPictures) {
  testing::TempFolder web;
  // A 30 x 12 bullet picture for level 1.
  web.Write("extimages/li_5_1.gif", std::string("GIF89a\x1e\x00\x0c\x00", 10));
  richdoc::ListStyle style;
  style.levels = {Level(0, 10, 10), Level(1, 40, 45), Level(3, 70, 70), Level(11, 100, 100)};
  // Unescaped, the entry reads &licss=color:red;& and its tag counts levels from zero, so L2 lands
  // in li_5_2.
  style.extraSettings = "<L2>%26licss%3Dcolor%3Ared%3B%26</L2>";
  const std::string css = ListStyleCss(style, 5, web.path());
  EXPECT_EQ(css,
            ".ul_5_0{margin-left:10px;padding: 0;list-style-position:inside;list-style-type:disc;}\r\n"
            ".ul_5_1{margin-left:30px;padding: 0 0 0 5px;list-style-type:disc;}\r\n"
            ".li_5_1{list-style-position:outside;list-style-type:none;padding: 0 0 4px 34px;"
            "background:url(../extimages/li_5_1.gif) no-repeat 0 0;}\r\n"
            ".ul_5_2{list-style-type:decimal;list-style-image:none;}\r\n"
            ".li_5_2{color:red;}\r\n"
            ".ul_5_3{margin-left:30px;padding: 0;list-style-type:disc;}\r\n");
  EXPECT_EQ(ListLevelTypeCss(7), "list-style-type:upper-roman;");
  // A type with no marker rule gives empty text, not a default marker.
  EXPECT_EQ(ListLevelTypeCss(2), "");
}

TEST(ListStyleCss, AProjectsHiddenStylesGiveNoRules) {
  testing::TempFolder project;
  richdoc::StyleSheet sheet;
  LoadListStyles(project.path() + "lists.ini", sheet);  // the five built-in styles
  // Stops the test here on failure, because index 6 below is valid only if five styles come before
  // the two added.
  ASSERT_EQ(sheet.listStyles.size(), 5u);
  AddListStyle(sheet, "Check");
  AddListStyle(sheet, "Gone");
  // Hiding only marks the style. Removing it would shift the numbers of later styles, and those
  // numbers are part of the class names.
  sheet.listStyles[6].extraSettings += "&hidden=TRUE&";
  richdoc::ProfileText profile;
  richdoc::WriteStyleSection(profile, "VLM", sheet);
  // The rules are built from the project folder alone, so the sheet must be saved before
  // ProjectListStylesCss is called.
  richdoc::SaveProfile(project.path() + "lists.ini", profile);

  const std::string css = ProjectListStylesCss(project.path());
  EXPECT_NE(css.find(".ul_4_0{"), std::string::npos);
  EXPECT_NE(css.find(".ul_5_0{"), std::string::npos) << css;
  EXPECT_EQ(css.find(".ul_6_"), std::string::npos) << "the hidden style keeps its number but gives no rule";
}

}  // namespace
}  // namespace vlm
