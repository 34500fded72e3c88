/*
 * Runs the loading and saving of style ini files on real files in a temporary folder. StyleProject
 * lays out the program, site and template folders; a test then writes user, heading or custom ini
 * files and calls LoadSiteStyleSheet, which merges them into one numbered sheet. Files must be in
 * place before that call. Loading also writes: it updates the user's ini and copies pictures into
 * the web folder, so the tests check the disk as well as the sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/styles/style_files.h"
#include "content/core/styles/style_numbering.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::ParaStyle;
using richdoc::StyleSheet;
using richdoc::TextStyle;

// The index in the name shows which source and position a loaded style came from. Paragraph styles
// stay unnamed defaults.
StyleSheet SheetOf(int textStyles, int paraStyles, const std::string& name = "style") {
  StyleSheet sheet;
  for (int i = 0; i < textStyles; ++i) {
    TextStyle style;
    style.styleName = name + std::to_string(i);
    style.height = 13;
    sheet.textStyles.push_back(style);
  }
  sheet.paraStyles.resize(paraStyles);
  return sheet;
}

void WriteSection(const std::string& file, const std::string& section, const StyleSheet& sheet) {
  // Loading before writing keeps the file's other sections. The file need not exist yet: the first
  // save of textstyles.ini starts from nothing.
  richdoc::ProfileText profile = richdoc::LoadProfile(file);
  richdoc::WriteStyleSection(profile, section, sheet);
  richdoc::SaveProfile(file, profile);
}

// A project with a template folder; the program folder holds the shared ini.
struct StyleProject {
  testing::TempFolder root;
  SiteStyleSources sources;
  StyleProject() {
    sources.programFolder = root.path() + "program/";
    sources.projectFolder = root.path() + "site/";
    sources.templateFolder = sources.projectFolder + "template/";
    // Writing a placeholder file creates the template folder before the ini is saved into it.
    root.Write("site/template/.keep", "");
    // Six template paragraphs make the heading paragraphs start at number 6, which the tests below
    // count on.
    WriteSection(sources.templateFolder + "textstyles.ini", "RIDO2000", SheetOf(48, 6, "t"));
  }
  std::string Project(const std::string& name) const { return sources.projectFolder + name; }
};

TEST(ContentStyles, TheUserIniTakesTheTemplateParagraphsAndKeepsThirty) {
  StyleProject project;
  const std::string userIni = project.Project("template_user/styles.ini");
  // A user ini with one text style and no paragraphs: the look-up has to return this file and also
  // fill in the template's six paragraphs, leaving text style "u" as it is.
  project.root.Write("site/template_user/styles.ini",
                     "[RIDO2000]\r\nParasCount=0\r\nFontsCount=1\r\nFontStyleName0=u\r\n");
  EXPECT_EQ(
      FindTextStylesIni(project.sources.programFolder, project.sources.templateFolder, project.sources.projectFolder),
      userIni);
  const StyleSheet filled = richdoc::ReadStyleSection(richdoc::LoadProfile(userIni), "RIDO2000");
  EXPECT_EQ(filled.paraStyles.size(), 6u);
  EXPECT_EQ(filled.Text(0).styleName, "u");

  WriteSection(userIni, "RIDO2000", SheetOf(48, 34, "u"));
  // The old text is read before Write replaces the file, so this puts a foreign section in front
  // of the styles.
  project.root.Write("site/template_user/styles.ini",
                     "[OTHER]\r\nkeep=me\r\n" + project.root.Read("site/template_user/styles.ini"));
  const StyleSheet sheet = LoadSiteStyleSheet(project.sources);
  // Of the 34 stored paragraphs 30 remain, both in the loaded sheet and in the file, which loading
  // writes back.
  EXPECT_EQ(sheet.paraStyles.size(), 30u);
  const std::string saved = project.root.Read("site/template_user/styles.ini");
  EXPECT_EQ(richdoc::ReadStyleSection(richdoc::LoadProfile(userIni), "RIDO2000").paraStyles.size(), 30u);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // foreign section still comes first, unchanged.
  EXPECT_EQ(saved.rfind("[OTHER]\r\nkeep=me\r\n", 0), 0u);
}

TEST(ContentStyles, HeadingsCustomStylesAndListsLoadIntoTheSiteSheet) {
  StyleProject project;
  StyleSheet headings = SheetOf(6, 0, "head");
  // A heading marked as a link loses that mark on loading, as the check on style 40 shows.
  headings.textStyles[0].jump = true;
  WriteSection(project.Project("headstyles.ini"), "CUSTOM", headings);

  StyleSheet custom = SheetOf(4, 0, "custom");  // four text styles: none is added
  for (int i = 0; i < 6; ++i) {
    ParaStyle para;
    para.styleName = "para" + std::to_string(i);
    custom.paraStyles.push_back(para);
  }
  // Hidden paragraphs are skipped before numbering: para0 and para1 take 30 and 31, para3 takes
  // 32, para4 33 and para5 34.
  custom.paraStyles[2].extraSettings = "hidden=TRUE";
  // This picture path climbs out of the images folder, so no copy of it may turn up under web. The
  // plain path of para5 is copied.
  custom.paraStyles[3].extraSettings = "<style>background:url(../images/../../x.png);</style>";
  custom.paraStyles[5].extraSettings = "<style>background:url(../images/p.png);</style>";
  WriteSection(project.Project("customstyles.ini"), "CUSTOM", custom);
  // The style names ../images/, but the picture is taken from the user's pimages folder and lands
  // in web/images.
  project.root.Write("site/template_user/pimages/p.png", "png");
  project.root.Write("x.png", "outside");

  SiteStyleNames names;
  const StyleSheet sheet = LoadSiteStyleSheet(project.sources, &names);
  EXPECT_EQ(sheet.Text(40).styleName, "head0");
  EXPECT_FALSE(sheet.Text(40).jump);
  EXPECT_EQ(sheet.textStyles.size(), 48u);
  // 6 template paragraphs, 24 headings, then the five visible custom ones.
  ASSERT_EQ(sheet.paraStyles.size(), 35u);
  EXPECT_EQ(sheet.Para(6).styleName, "h1");
  EXPECT_EQ(sheet.Para(6).outlineLevel, 1);
  EXPECT_EQ(sheet.Para(13).alignment, richdoc::ParaAlignment::Center);
  EXPECT_EQ(sheet.Para(32).styleName, "para3");  // the hidden para2 took no number
  EXPECT_EQ(names.paragraphs, (std::vector<std::string>{"para1", "para5"}));
  EXPECT_TRUE(project.root.Exists("site/web/images/p.png"));
  EXPECT_FALSE(project.root.Exists("site/web/x.png"));
  EXPECT_FALSE(project.root.Exists("site/web/images/x.png"));

  ASSERT_EQ(sheet.listStyles.size(), 5u);
  EXPECT_EQ(sheet.List(1).levels.size(), 11u);
  EXPECT_EQ(sheet.List(1).levels[0].listType, kListDecimal);
  EXPECT_EQ(sheet.List(1).levels[1].listType, kListLowerAlpha);
  EXPECT_EQ(sheet.List(1).levels[2].listType, kListLowerRoman);
  EXPECT_EQ(sheet.List(4).levels[0].listType, kListNone);
  EXPECT_TRUE(sheet.List(0).levels[0].levelReset);
  EXPECT_EQ(sheet.List(0).levels[2].leftIndent, 80);
  EXPECT_EQ(sheet.List(0).levels[0].fontSize, 12);
}

TEST(ContentStyles, CustomTextGroupsAndHiddenGroupsOfMoreThanFourStyles) {
  StyleProject project;
  StyleSheet custom = SheetOf(16, 0, "Fancy ");
  // Style 8 opens the second group of eight. The hidden group still takes its numbers, 48 + 16 =
  // 64, but its name is not listed; a hidden paragraph, by contrast, takes no number.
  custom.textStyles[8].extraSettings = "hidden=TRUE";
  WriteSection(project.Project("customstyles.ini"), "CUSTOM", custom);
  SiteStyleNames names;
  const StyleSheet sheet = LoadSiteStyleSheet(project.sources, &names);
  EXPECT_EQ(sheet.textStyles.size(), 64u);
  // The listed name comes from "Fancy 0", in lower case and without its number.
  EXPECT_EQ(names.textGroups, (std::vector<std::string>{"fancy"}));
}

TEST(ContentStyles, SavedTextStylesLoadBackEqualAndOtherSectionsStay) {
  testing::TempFolder folder;
  const std::string file = folder.path() + "styles.ini";
  folder.Write("styles.ini", "[KEEP]\r\nA=1\r\n");
  StyleSheet sheet = SheetOf(48, 30);
  sheet.textStyles[5].height = 0;
  sheet.textStyles[5].size = 12;
  // Both ends of the range count, so 0 to 47 saves 48 styles.
  SaveTextStylesToIni(sheet, sheet, file, "RIDO2000", 0, 47);
  const StyleSheet loaded = richdoc::ReadStyleSection(richdoc::LoadProfile(file), "RIDO2000");
  ASSERT_EQ(loaded.textStyles.size(), 48u);
  EXPECT_EQ(loaded.Text(5).height, 16);  // a stored style keeps a pixel height
  // The sheet in memory is brought to the converted height, four thirds of the size 12, so that
  // the loop can compare whole styles.
  sheet.textStyles[5].height = 16;
  for (int i = 0; i < 48; ++i) EXPECT_EQ(loaded.Text(i), sheet.Text(i)) << i;
  EXPECT_EQ(loaded.paraStyles.size(), 30u);
  EXPECT_EQ(folder.Read("styles.ini").rfind("[KEEP]\r\nA=1\r\n", 0), 0u);

  SaveParaStylesToIni(sheet, sheet, sheet, file, "CUSTOM", 0, 29);
  // Saving a paragraph range into a new section also writes the text styles, so the section is
  // complete by itself.
  EXPECT_EQ(richdoc::ReadStyleSection(richdoc::LoadProfile(file), "CUSTOM").textStyles.size(), 48u);
}

TEST(ContentStyles, NumberingLookUpsAndGroups) {
  StyleSheet sheet = SheetOf(8, 0, "s");
  sheet.textStyles[3].styleName = "Quote";
  // Heading names give 100000 plus the level, clear of the sheet's own numbers. Other names match
  // in any case, and an unknown name gives 0, the same answer as the first style.
  EXPECT_EQ(GetTextStyleNo(sheet, "H3"), 100003);
  EXPECT_EQ(GetTextStyleNo(sheet, "quote"), 3);
  EXPECT_EQ(GetTextStyleNo(sheet, "nothing"), 0);
  // Style 10 is to the new group what style 2 is to the first. It gets height 13 even though style
  // 2 now has none.
  sheet.textStyles[2].height = 0;
  // The result is the number of the group's first style, the old count of 8; eight styles are
  // added, 8 to 15.
  EXPECT_EQ(AddTextStyleGroup(sheet, "Mine"), 8);
  EXPECT_EQ(sheet.textStyles.size(), 16u);
  EXPECT_EQ(sheet.Text(15).styleName, "Mine");
  EXPECT_EQ(sheet.Text(10).height, 13);
  const int list = AddListStyle(sheet, "dots");
  EXPECT_EQ(sheet.List(list).levels[1].markerIndent, 40);
  EXPECT_EQ(sheet.List(list).levels[2].leftIndent, 65);
}

}  // namespace
}  // namespace vlm
