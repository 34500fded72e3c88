// The style ini form: whole sheets by section, single page styles by number,
// other sections left byte for byte, garbage read as defaults.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/temp_folder.h"
#include "document/core/style_ini.h"

namespace vlm::richdoc {
namespace {

std::string FixtureText(const std::string& name) {
  return vlm::testing::ReadFileBytes(vlm::testing::FixturePath(VLM_FIXTURES_DIR, name));
}

// The template sheet textstyles.ini holds: 48 text and 30 paragraph styles.
StyleSheet TemplateSheet() {
  StyleSheet sheet;
  for (int i = 0; i < 48; ++i) {
    TextStyle s;
    // Styles 0 to 39 share five names in runs of eight ("Style 0" to "Style 4"), and 40 to 47
    // become "h1" to "h8". Names repeat, so only the number tells two styles apart.
    s.styleName = i < 40 ? "Style " + std::to_string(i / 8) : "h" + std::to_string(i - 39);
    // The low three bits of i run through all eight mixes of bold, italic and link: style 5
    // (binary 101) is a bold, underlined link without italics.
    s.bold = i & 1;
    s.italic = i & 2;
    s.jump = s.underline = i & 4;
    s.fontName = i % 3 ? "Verdana" : "Georgia";
    s.size = 8 + i % 5;
    s.height = i % 4 ? 13 + i % 7 : 0;
    // At most 47 times each byte, giving 0x2F5E8D, so no byte carries into the next and the three
    // channels differ in every style but style 0.
    s.color = static_cast<Colour>(0x010203 * i);
    s.hoverColor = s.jump ? 0xFF0000 : kNoColour;
    s.mLineHeight = i == 9 ? 150 : 100;
    sheet.textStyles.push_back(s);
  }
  // The line break and the percent sign must both be escaped to stay in one ini value; the test
  // below checks the stored form of this very text.
  sheet.textStyles[4].extraSettings = "un=2&textsh=text-shadow: 1px 1px #333;&\r\nnote=100% sure";
  for (int i = 0; i < 30; ++i) {
    ParaStyle p;
    // Paragraph styles 0 to 5 have no name; 6 to 29 are "h1" to "h24", their outline levels
    // cycling through 1 to 6, so style 12 ("h7") is back at level 1.
    p.styleName = i >= 6 ? "h" + std::to_string(i - 5) : "";
    p.alignment = static_cast<ParaAlignment>(i % 4);
    p.outlineLevel = i >= 6 ? (i - 6) % 6 + 1 : 0;
    p.firstIndent = i % 3;
    sheet.paraStyles.push_back(p);
  }
  sheet.paraStyles[2].extraSettings = "<style>margin:1px;</style>";
  return sheet;
}

const std::string kGeneral = "[GENERAL]\r\nName=Sample template\r\n; a comment line\r\n\r\n";
const std::string kOther = "[OTHER]\r\nNote=100% kept\r\n";

TEST(richdocStyleIni, TemplateSheetRoundTripsAndLeavesOtherSections) {
  const std::string stored = FixtureText("textstyles.ini");
  {
    // The section already stands between two others, so the write must replace its old
    // ParasCount=0 in place rather than append a new section at the end.
    ProfileText fresh(kGeneral + "[RIDO2000]\r\nParasCount=0\r\n\r\n" + kOther);
    WriteStyleSection(fresh, "RIDO2000", TemplateSheet());
    EXPECT_TRUE(fresh.text() == stored) << "see textstyles.actual.ini";
    // Binary mode keeps the CR LF ends as they are, so the written file can be compared with the
    // fixture byte by byte.
    if (fresh.text() != stored) std::ofstream("textstyles.actual.ini", std::ios::binary) << fresh.text();
  }
  ASSERT_FALSE(stored.empty());
  ProfileText profile(stored);
  // The lower-case name must find the section written as RIDO2000: section lookup ignores case.
  const StyleSheet sheet = ReadStyleSection(profile, "rido2000");
  ASSERT_EQ(sheet.textStyles.size(), 48u);
  ASSERT_EQ(sheet.paraStyles.size(), 30u);
  EXPECT_EQ(sheet, TemplateSheet());
  EXPECT_NE(stored.find("ParasCount=30\r\nParaStyleName0="), std::string::npos);
  EXPECT_NE(stored.find("FontExtraSettings4=un=2&textsh=text-shadow: 1px 1px #333;&%0D%0Anote=100%25 sure\r\n"),
            std::string::npos);
  EXPECT_LT(stored.find("ParasCount="), stored.find("FontsCount="));

  // Writing back an unchanged sheet must reproduce the whole file, key order included.
  WriteStyleSection(profile, "RIDO2000", sheet);
  EXPECT_TRUE(profile.text() == stored);

  StyleSheet changed = sheet;
  changed.textStyles[0].size = 20;
  WriteStyleSection(profile, "RIDO2000", changed);
  const std::string& text = profile.text();
  EXPECT_EQ(text.substr(0, kGeneral.size()), kGeneral);
  EXPECT_EQ(text.substr(text.size() - kOther.size()), kOther);
  EXPECT_EQ(ReadStyleSection(profile, "RIDO2000").textStyles[0].size, 20);
  // The key is left out while the sheet has no tab width of its own; setting 3 below must bring
  // the value through a write and a read.
  EXPECT_EQ(profile.text().find("SpacesInTab"), std::string::npos);

  changed.spacesPerTab = 3;
  WriteStyleSection(profile, "RIDO2000", changed);
  EXPECT_EQ(ReadStyleSection(profile, "RIDO2000").spacesPerTab, 3);
}

TEST(richdocStyleIni, PageStylesByNumber) {
  StyleSheet sheet;
  // Only 52 and 53 are written, but the sheet needs 54 entries because styles are addressed by
  // index.
  sheet.textStyles.resize(54);
  sheet.textStyles[52].standard = false;
  sheet.textStyles[52].styleName = "45123.25";
  // The stored text has the lowest byte first, so 0x0000FF is expected as FF0000.
  sheet.textStyles[52].color = 0x0000FF;
  sheet.textStyles[53].standard = false;
  sheet.textStyles[53].styleName = "45123.5";
  sheet.textStyles[53].mLineHeight = -18;

  vlm::testing::TempFolder folder;
  const std::string path = folder.Write("cfonts.ini", "[12]\nFontStyleName48=x\n");
  ProfileText profile = LoadProfile(path);
  WriteTextStylesAt(profile, "57", sheet, {52, 53});
  SaveProfile(path, profile);

  const std::string text = folder.Read("cfonts.ini");
  EXPECT_EQ(text.substr(0, 27), "[12]\nFontStyleName48=x\n[57]");  // keeps the file's own line ends
  EXPECT_NE(text.find("\nFontStyleName52=45123.25\n"), std::string::npos);
  EXPECT_NE(text.find("\nFontColor52=FF0000\n"), std::string::npos);
  const ProfileText reread = LoadProfile(path);
  EXPECT_EQ(StoredTextStyleNumbers(reread, "57"), (std::vector<int>{52, 53}));
  EXPECT_EQ(ReadTextStyleAt(reread, "57", 53), sheet.textStyles[53]);
  // A single key carrying the number 48 is enough for that style to count as stored.
  EXPECT_EQ(StoredTextStyleNumbers(reread, "12"), (std::vector<int>{48}));

  ProfileText erased = reread;
  erased.EraseSection("57");
  // Erasing must give back exactly the bytes the file had before the section was added, with no
  // blank line left behind.
  EXPECT_EQ(erased.text(), "[12]\nFontStyleName48=x\n");
  EXPECT_TRUE(StoredTextStyleNumbers(erased, "57").empty());
  EXPECT_TRUE(LoadProfile(folder / "none.ini").text().empty());
}

TEST(richdocStyleIni, GarbledKeysReadAsDefaults) {
  const ProfileText garbled(
      "[S]\r\nParasCount=x\r\nParaAlignment0=9\r\nFontsCount=2\r\nFontSize0=abc\r\nFontColor0=zzzzzz\r\n"
      "FontStyle0=BQ\r\nFontStyleName1=Ok\r\nFontStyle1=BI\r\nFontHeight1=-\r\nListsCount=1\r\n"
      "ListLevelsCount0=1\r\nListLevelListType0_0=3\r\nListLevelStartFrom0_0=1e3\r\nbroken line\r\n");
  const StyleSheet sheet = ReadStyleSection(garbled, "S");
  EXPECT_TRUE(sheet.paraStyles.empty());
  ASSERT_EQ(sheet.textStyles.size(), 2u);
  // Every field must equal the default, so FontStyle0=BQ is not read as bold: one unknown letter
  // voids the whole value.
  EXPECT_EQ(sheet.textStyles[0], TextStyle{});
  EXPECT_EQ(sheet.textStyles[1].styleName, "Ok");
  EXPECT_TRUE(sheet.textStyles[1].bold && sheet.textStyles[1].italic);
  EXPECT_EQ(sheet.textStyles[1].height, 0);
  ASSERT_EQ(sheet.listStyles.size(), 1u);
  EXPECT_EQ(sheet.listStyles[0].levels[0].listType, 3);
  // The exponent form is not understood: 1e3 comes out as 1, not 1000.
  EXPECT_EQ(sheet.listStyles[0].levels[0].startFrom, 1);
  EXPECT_TRUE(ReadStyleSection(garbled, "missing").textStyles.empty());
}

TEST(richdocStyleIni, ValuesStayOnTheirLine) {
  struct Case {
    std::string raw, escaped;
  };
  // Percent signs and control characters are escaped; semicolons, equals signs and bytes beyond
  // ASCII stay readable.
  for (const Case& c : {Case{"100%", "100%25"}, Case{"a\r\nb", "a%0D%0Ab"}, Case{"tab\there", "tab%09here"},
                        Case{"plain = text; äö", "plain = text; äö"}}) {
    EXPECT_EQ(EscapeIniValue(c.raw), c.escaped);
    EXPECT_EQ(UnescapeIniValue(c.escaped), c.raw);
  }
  // A percent sign without two hex digits after it is kept as text, whether a space, letters or
  // the end of the value follows.
  EXPECT_EQ(UnescapeIniValue("50% off %zz %4"), "50% off %zz %4");
}

}  // namespace
}  // namespace vlm::richdoc
