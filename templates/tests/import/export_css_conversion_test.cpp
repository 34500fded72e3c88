// The style sheet half of converting an exported template: the block colour
// placeholders, sidebar widths, the class prefix question and the rules that
// survive into the template's style sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/colours/colour_shades.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/name_prompts.h"
#include "templates/core/import/block_colors.h"
#include "templates/core/import/export_css_text.h"
#include "templates/tests/import/export_fixture.h"

namespace vlm {
namespace {

// Runs exported style sheets through the conversion, first helper by helper and then as a whole.
// The first three tests hand literal strings to FillBlockColors, SidebarWidthOf and
// CompactExportedCss and need no folder. The other three put a style.css into an ExportFixture or
// take the fixture's own, call Convert and read the result back from the work folder. There a
// menuKind above 0 stands for a finished conversion and 0 for a cancelled one. Scripted answers
// and drawn pictures have to be in place before Convert runs.
TEST(ExportCssConversion, BlockColoursFillOnlyTheBlocksSection) {
  // %BG1% and %CA2% also stand outside the two markers, where they must survive, and .c1 draws on
  // block 1 like .b1 does. The end marker is written in lower case, the start marker in capitals.
  const std::string css =
      ".a{color:#%BG1%;}\r\n/*BLOCKS*/"
      "\r\n.b1{background:#%BG1%;border-color:#%BO1%;}\r\n.c1{background:#%CA1%"
      ";color:#%FC1%;}"
      "\r\n.b2{background:#%BG2%;}.b3{border-color:#%BO3%;color:#%FC3%;}\r\n/"
      "*endblocks*/\r\n.z{color:#%CA2%;}";
  const std::string filled = FillBlockColors(css, "336699");
  std::string mid, far, base;
  // Block 1 takes its shades with 32 as the first argument, block 2 further down with 16. The mid
  // shade fills BG, far fills BO and base fills CA, so the expected colours are computed here
  // instead of being written out.
  GetColorShades(32, HtmlToColor("336699"), mid, far, base);
  EXPECT_NE(filled.find(".b1{background:#" + mid + ";border-color:#" + far + ";}"), std::string::npos) << filled;
  // The FC text colour is chosen to contrast with base, the ground of the same rule, and not with
  // the mid shade behind .b1.
  EXPECT_NE(filled.find(".c1{background:#" + base + ";color:#" + ColorToHtml(ContrastTextColor(HtmlToColor(base)))),
            std::string::npos);
  // Overwrites mid, far and base, so the checks of block 1 have to stay above this call.
  GetColorShades(16, HtmlToColor("336699"), mid, far, base);
  EXPECT_NE(filled.find(".b2{background:#" + mid + ";}"), std::string::npos);
  const std::string section =
      filled.substr(filled.find("/*BLOCKS*/"), filled.find("/*endblocks*/") - filled.find("/*BLOCKS*/"));
  // Block 3 has no shades computed for it; this search for a leftover percent sign is what covers
  // its placeholders.
  EXPECT_EQ(section.find('%'), std::string::npos) << "every placeholder of the section is filled: " << section;
  EXPECT_EQ(filled.substr(0, 16), ".a{color:#%BG1%;") << "outside the section nothing changes";
  EXPECT_NE(filled.find(".z{color:#%CA2%;}"), std::string::npos);
  EXPECT_EQ(FillBlockColors(".a{color:#%BG1%;}", "336699"), ".a{color:#%BG1%;}") << "no section, no change";
}

TEST(ExportCssConversion, SidebarWidthsInPixels) {
  struct Row {
    const char* name;
    const char* css;
    int expected;
    const char* dropped = "";  // the declaration taken out of the sheet and logged
  };
  // A percentage is taken of the sheet's width: 25% of 1000 is 250, 25% of 800 is 200. 4% of 1000
  // would be 40 and is raised to 150, and 25% of 1002 is 250.5, which rounds to the even 250. An
  // unusable pixel width gives 0, like a missing sidebar, while a percentage that cannot be
  // applied falls back to 150. 2147483648 is one more than a 32-bit int holds.
  const Row rows[] = {
      {"percent of the sheet",
       ".art-sidebar1{width: 25%;}\r\n.art-sheet{min-width: 900px; width: "
       "1000px;}",
       250},
      {"min-width does not count",
       ".art-sidebar1{width:25%;}\r\n.art-sheet{min-width:1200px;}\r\n.art-"
       "sheet{width:800px;}",
       200},
      {"too narrow becomes 150", ".art-sidebar1{width:4%;}\r\n.art-sheet{width:1000px;}", 150},
      {"pixels as they stand", ".art-sidebar1{width: 180px;}", 180},
      {"half rounds to even", ".art-sidebar1{width:25%;}\r\n.art-sheet{width:1002px;}", 250},
      {"no sidebar", ".art-sheet{width:1000px;}", 0},
      {"pixels past the range", ".art-sidebar1{width: 2147483648px;}", 0, "width: 2147483648px;"},
      {"negative pixels", ".art-sidebar1{color:red;width:-5px;}", 0, "width:-5px;"},
      {"percent above 100", ".art-sidebar1{width:150%;}\r\n.art-sheet{width:1000px;}", 150, "width:150%;"},
      {"sheet width that would overflow the percentage",
       ".art-sidebar1{width:25%;}\r\n.art-sheet{min-width:900px;width:-2147483648px;}", 150, "width:-2147483648px;"},
  };
  for (const Row& row : rows) {
    // A fresh copy for each row, because dropping a declaration edits this string in place;
    // row.css stays as the text to compare with.
    std::string css = row.css;
    std::vector<std::string> log;
    SheetLengths lengths(css, log);
    EXPECT_EQ(SidebarWidthOf(lengths, ".art-sidebar1", ".art-sheet"), row.expected) << row.name;
    const std::string dropped = row.dropped;
    // A dropped length is logged once, and a row that drops nothing must leave the log empty.
    EXPECT_EQ(log.size(), dropped.empty() ? 0u : 1u) << row.name;
    if (dropped.empty()) continue;
    // The declaration goes together with its semicolon, and the rest of the sheet stays as it was:
    // .art-sidebar1{color:red;width:-5px;} becomes .art-sidebar1{color:red;}.
    EXPECT_EQ(css, ReplaceFirst(row.css, dropped, "")) << row.name;
    EXPECT_NE(log.front().find("\"" + dropped + "\""), std::string::npos) << log.front();
  }
}

TEST(ExportCssConversion, CompactFormHasOneRuleALine) {
  // Property names turn to lower case but values keep theirs, so COLOR becomes color and #FFF
  // stays. The space after the colon goes before #FFF and remains before 2px and 0. A selector
  // list spread over two lines is joined, and blank lines vanish.
  EXPECT_EQ(CompactExportedCss("\r\n  .a {\r\n   COLOR: #FFF;\r\n  FONT-SIZE: "
                               "2px;\r\n}\r\n\r\n.b,\r\n.c { margin: 0; }\r\n"),
            ".a{color:#FFF;font-size: 2px;}\r\n.b,.c{margin: 0;}\r\n");
}

TEST(ExportCssConversion, ForeignPrefixIsAskedUntilTheSheetUsesIt) {
  testing::ExportFixture fixture;
  fixture.WriteExportFile("style.css", "body{color:#333333;}\r\n.xy-sheet{width:900px;}\r\n");
  // The sheet has no art- class, so the default prefix fails and the question comes. The answer
  // zz- is not in the sheet either and brings the question again; xy- is found and ends it, hence
  // two titles.
  testing::ScriptedNamePrompter prompts({{"zz-"}, {"xy-"}});
  const ExportConversionResult result = fixture.Convert();
  EXPECT_EQ(prompts.titles, (std::vector<std::string>{"Css Prefix?", "Css Prefix?"}));
  EXPECT_EQ(result.cssPrefix, "xy-");
  EXPECT_GT(result.menuKind, 0);
  EXPECT_NE(fixture.ReadWork("site.ini").find("ARTISEER4_PREFIX=xy-"), std::string::npos);

  testing::ExportFixture cancelled;
  cancelled.WriteExportFile("style.css", ".xy-sheet{width:900px;}\r\n");
  // A prompter without scripted answers acts as the user cancelling the question.
  testing::ScriptedNamePrompter refusing;
  const ExportConversionResult none = cancelled.Convert();
  EXPECT_EQ(none.menuKind, 0);
  // The prefix handed to Convert comes back unchanged when no other was accepted.
  EXPECT_EQ(none.cssPrefix, "art-");
  EXPECT_FALSE(IsFile(cancelled.Work() + "styles.css")) << "nothing is written after a cancelled question";
  EXPECT_FALSE(IsFile(cancelled.Work() + "site.ini"));
}

TEST(ExportCssConversion, SheetWithBodyButNoMainBoxKeepsItsRules) {
  testing::ExportFixture fixture;
  fixture.WriteExportFile("style.css",
                          "/* reset */\r\nhtml{margin:0;}\r\nbody\r\n{\r\n  color: "
                          "#111111;\r\n}\r\n"
                          ".art-sheet{width:900px;}\r\n.art-nav{height:40px;}\r\n");
  ASSERT_GT(fixture.Convert().menuKind, 0);
  const std::string styles = fixture.ReadWork("styles.css");
  EXPECT_EQ(styles.find("html{"), std::string::npos) << "the head before the body rule is cut";
  EXPECT_NE(styles.find("body{color:#111111;}"), std::string::npos) << styles;
  EXPECT_NE(styles.find(".art-nav{height:40px;}"), std::string::npos);
  // The sheet written above holds no such marker, so finding it proves that text from elsewhere
  // was added.
  EXPECT_NE(styles.find("/*blocks*/"), std::string::npos) << "the shared rules are appended";
}

TEST(ExportCssConversion, FixtureSheetLosesTheRulesTheProgramWrites) {
  testing::ExportFixture fixture;
  fixture.DrawPictures();
  ASSERT_GT(fixture.Convert().menuKind, 0);
  const std::string styles = fixture.ReadWork("styles.css");
  EXPECT_EQ(styles.find(".art-postcontent"), std::string::npos);
  EXPECT_EQ(styles.find(".art-footer a{"), std::string::npos);
  // The declarations are matched as one unbroken run, so a font left between any two of them would
  // fail the check.
  EXPECT_NE(styles.find("#art-main{background:#E8ECEF;margin:0 auto;position: "
                        "relative;width: 100%;"),
            std::string::npos)
      << "the main box keeps no font: " << styles;
  EXPECT_NE(styles.find(".art-footer{background:#3E4B5A;padding: 20px;}"), std::string::npos);
  EXPECT_NE(styles.find("ul.art-hmenu{font-size"), std::string::npos) << "tables keep their own font";
  EXPECT_NE(styles.find("url(../images/cti_0.png)"), std::string::npos) << "the header is the title image";
  // Box and drawn picture are both 150 pixels high, which leaves nothing to even out: (150 - 150)
  // / 2 is 0.
  EXPECT_NE(styles.find("#eima{padding:0px 0px;}"), std::string::npos) << "header box and picture are the same size";
  EXPECT_NE(styles.find(".art-hmenu ul a{display: block;font-size: 12px;padding:"), std::string::npos) << styles;

  const std::string textStyles = fixture.ReadWork("textstyles.ini");
  EXPECT_NE(textStyles.find("[RIDO2000]"), std::string::npos);
  EXPECT_NE(fixture.ReadWork("site.ini").find("ARTISEER4_STOCKIMG=url(../images/stock1.png),"), std::string::npos);
}

}  // namespace
}  // namespace vlm
