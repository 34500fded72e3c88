// The template's styles in the editor: a library template unpacked once and
// put into the project, the combos' entries, the bullet and list menus and
// the CSS line look-up.
#include <gtest/gtest.h>

#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "editor/core/styles/template_styles.h"
#include "foundation/core/archives/zip_compress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/web_ini.h"

namespace vlm::editor {
namespace {

using richdoc::StyleSheet;

// Loads the file before writing, so its other sections are kept. The file need not exist yet, as
// with the packed template's first sheet.
void WriteSheet(const std::string& file, const std::string& section, const StyleSheet& sheet) {
  richdoc::ProfileText profile = richdoc::LoadProfile(file);
  richdoc::WriteStyleSection(profile, section, sheet);
  richdoc::SaveProfile(file, profile);
}

TEST(EditorTemplateStyles, ALibraryTemplateZipIsUnpackedOnceAndPutIntoTheProject) {
  vlm::testing::FakeClock clock;  // zipping waits for its progress display
  vlm::testing::TempFolder root;
  const std::string program = root.path() + "program/";
  // The folders t and s must match the template and style named in web.ini below, or the library
  // template is not found.
  const std::string library = program + "webtemplates/t/s/";
  // The packed template: its text styles and its DOCTYPE.
  vlm::testing::TempFolder packed;
  StyleSheet templateSheet;
  // 48 text styles and 30 paragraph styles are the built-in ones; the project's custom styles are
  // counted on after them.
  templateSheet.textStyles.resize(48);
  templateSheet.textStyles[0].fontName = "Lato";
  templateSheet.paraStyles.resize(30);
  WriteSheet(packed.path() + "textstyles.ini", "RIDO2000", templateSheet);
  packed.Write("site.ini", "[DOCTYPE]\r\n<!DOCTYPE html>\r\n[END]\r\n");
  packed.Write("textstyles.css", "body { background: #102030; margin: 4px; }\r\n");
  // Creates the folder the zip file is then written to.
  root.Write("program/webtemplates/t/s/.keep", "");
  ASSERT_TRUE(ZipAddFiles(library + "template.zip", packed.path() + "|*.*|", "", false));

  root.Write("site/web.ini", "WEBDEFTEMPLATE=t\r\nWEBDEFTEMPLATESTYLE=s\r\nUNICODE2=TRUE\r\n");
  // A leftover of an earlier template. It must be gone afterwards, which shows that the old folder
  // is replaced and not just written over.
  root.Write("site/template/fonts/old.ttf", "x");
  root.Write("site/customstyles.ini", "");
  TWebIni settings(root.path() + "site/", false, "Site");
  StyleSheet custom;
  // Two groups of eight text styles. The setting on style 8, the first of the second group, keeps
  // that group out of the entries.
  for (int i = 0; i < 16; ++i) custom.textStyles.emplace_back().styleName = i < 8 ? "Quote text" : "Hidden one";
  custom.textStyles[8].extraSettings = "hidden=TRUE";
  custom.paraStyles.resize(8);
  // Two custom paragraph styles of four numbers each, so eight numbers give only two entries.
  for (int i = 0; i < 8; ++i) custom.paraStyles[static_cast<size_t>(i)].styleName = i < 4 ? "box" : "frame";
  WriteSheet(root.path() + "site/customstyles.ini", "CUSTOM", custom);

  const TemplateStyles styles = LoadTemplateStyles(settings, program);
  // The zip file is gone after unpacking, so a later load finds only the loose files.
  EXPECT_FALSE(root.Exists("program/webtemplates/t/s/template.zip"));
  EXPECT_TRUE(root.Exists("program/webtemplates/t/s/textstyles.ini"));
  EXPECT_TRUE(root.Exists("site/template/textstyles.ini"));
  EXPECT_FALSE(root.Exists("site/template/fonts"));
  EXPECT_EQ(settings.DOCTYPE, "<!DOCTYPE html>");
  EXPECT_NE(settings.TEMPLATE_BACKGROUNDTAG.find("102030"), std::string::npos) << settings.TEMPLATE_BACKGROUNDTAG;
  EXPECT_EQ(styles.sheet.Text(0).fontName, "Lato");
  // Five built-in entries and one custom group; the hidden group has left no gap.
  EXPECT_EQ(styles.textStyleEntries, (std::vector<std::string>{"normal", "sub", "L", "XL", "XXL", "quote"}));
  EXPECT_EQ(styles.paragraphEntries,
            (std::vector<std::string>{"", "h1", "h2", "h3", "h4", "h5", "h6", "box", "frame"}));

  // In place now: the project's copy is left alone, the settings too.
  settings.DOCTYPE = "kept";
  // An empty library file would show up in the project if the second load copied the template
  // again.
  root.Write("program/webtemplates/t/s/textstyles.ini", "");
  LoadTemplateStyles(settings, program);
  EXPECT_EQ(settings.DOCTYPE, "kept");
  EXPECT_NE(root.Read("site/template/textstyles.ini"), "");
}

TEST(EditorTemplateStyles, BulletAndListMenusListTheirPictures) {
  const std::vector<BulletMenuEntry> bullets = BulletMenuEntries(5, 50);
  int plain = 0, arrows = 0, square = 0, other = 0;
  for (const BulletMenuEntry& entry : bullets) {
    // A bullet without a submenu counts as 1, since the bool is added as a number.
    plain += entry.submenu.empty();
    arrows += entry.submenu == "arrows";
    square += entry.submenu == "square";
    other += entry.submenu == "other";
  }
  // The 5 are the template's own bullets, and 25 + 18 + 7 make up the 50 asked for. Comparing
  // vectors shows all four counts when one is off.
  EXPECT_EQ(std::vector<int>({plain, arrows, square, other}), std::vector<int>({5, 25, 18, 7}));
  EXPECT_EQ(bullets[4].caption, "template bullet 5");
  // Index 30 follows the 5 template bullets and 25 arrows, so it is the first square; captions
  // count from 1, pictures from 0.
  EXPECT_EQ(bullets[30].caption, "square 1");
  EXPECT_EQ(bullets[30].picture, 30);

  StyleSheet sheet;
  sheet.listStyles.resize(8);
  sheet.listStyles[5].styleName = "Ticks";
  sheet.listStyles[6].extraSettings = "hidden=TRUE";
  sheet.listStyles[7].styleName = "Stars";
  const std::vector<ListMenuEntry> lists = ListMenuEntries(sheet);
  // Styles 0 to 4 give no entry and style 6 is hidden, which leaves 5 and 7. The assertion also
  // guards the access to lists[1] below.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].caption, "Stars");
  // The entry carries the number in the sheet, not its place in the menu, which is 1.
  EXPECT_EQ(lists[1].listStyle, 7);
  EXPECT_TRUE(ListMenuEntries(StyleSheet{}).empty());
}

TEST(EditorTemplateStyles, CssLineValuesEndAtTheirSemicolon) {
  const std::vector<std::string> lines{"body {", "  Margin: 0 auto;", "  padding: 3px"};
  // Upper and lower case do not matter in the name, and the blank after the colon stays in the
  // value.
  EXPECT_EQ(FindCssLineValue(lines, "margin"), " 0 auto");
  // Without a semicolon on the line the value is empty, the same result as for a name that does
  // not occur.
  EXPECT_EQ(FindCssLineValue(lines, "padding"), "");
  EXPECT_EQ(FindCssLineValue(lines, "color"), "");
}

}  // namespace
}  // namespace vlm::editor
