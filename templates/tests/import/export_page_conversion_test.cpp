// The page half of converting an exported template, on the hand-written
// export: the page frame with its macros, the editable areas of the sidebar,
// the menu kind and the settings written for it.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "templates/tests/import/export_fixture.h"

namespace vlm {
namespace {

// Converts the fixture's page and looks for text in the files left in the work folder: the page
// frame, the settings files, the scripts and the pictures. SetUp draws the header and menu
// pictures into the shared fixture before each test, while the tests call Convert themselves, so
// they can hold a key or add a photo first. Frame reads noframes.html and is of use only after
// Convert. The menu kind test works on fixtures of its own, as every row needs a different page.
class ExportPageConversion : public ::testing::Test {
 protected:
  void SetUp() override { fixture.DrawPictures(); }
  std::string Frame() const { return fixture.ReadWork("noframes.html"); }
  testing::ExportFixture fixture;
};

TEST_F(ExportPageConversion, PageFrameCarriesTheMacros) {
  ASSERT_EQ(fixture.Convert().menuKind, kExportHorizontalMenu);
  const std::string frame = Frame();
  // Full tags are searched, not bare macro names, so each macro has to stand inside the right
  // element with its class and link.
  for (const char* macro : {"%PAGE%", "<ul class=\"art-hmenu\">%LEVEL1MENU%</ul>", "<!--%PAGEFOOTER%-->",
                            "<a href=\"%homepage%\">%TEXT:BANNER1%</a>", "<a href=\"%homepage%\">%TEXT:BANNER2%</a>",
                            "<link href=\"styles.css\" rel=\"stylesheet\" type=\"text/css\">",
                            "<script src=\"script.responsive.js\"></script>"})
    EXPECT_NE(frame.find(macro), std::string::npos) << macro << "\n" << frame;
  EXPECT_NE(frame.find("<div class=\"art-post\"><div "
                       "class=\"art-postcontent\"><p>A second post"),
            std::string::npos);
  EXPECT_EQ(frame.find("A third post"), std::string::npos) << "of the other posts only the first stays";
  EXPECT_EQ(frame.find("<title>"), std::string::npos) << "the head is the program's";
  EXPECT_NE(frame.find("<div class=\"art-header-png\"><div id=\"eima\"><img "
                       "src=\"../images/cti_0.png\" alt=\"\"></div></div>"),
            std::string::npos);
  EXPECT_NE(frame.find("<img src=\"../images/cti_0.png\" alt=\"\"></object>"), std::string::npos)
      << "the header picture stands in for the movie";
  // The .def file is an exact second copy of the frame.
  EXPECT_EQ(fixture.ReadWork("noframes.def"), frame);
  EXPECT_TRUE(IsFile(fixture.Work() + "images/cti_0.png"));
  // The header picture is moved to its new name and not copied; a file under the old name would
  // mean that it was carried over twice.
  EXPECT_FALSE(IsFile(fixture.Work() + "images/header.png"));
  EXPECT_TRUE(IsFile(fixture.Work() + "images/cti_0.map"));
  EXPECT_TRUE(IsFile(fixture.Work() + "images/button.png"));
  EXPECT_TRUE(IsFile(fixture.Work() + "script.responsive.js"));
}

TEST_F(ExportPageConversion, SidebarBlocksBecomeAreasAndTheSearchPostsToTheSite) {
  fixture.Convert();
  const std::string frame = Frame();
  EXPECT_NE(frame.find("action=\"../documents/search.php\""), std::string::npos);
  EXPECT_NE(frame.find("name=\"q\" id=\"search_box\""), std::string::npos);
  // The hidden field directly precedes the end of the form, so it is sent along with the query
  // field.
  EXPECT_NE(frame.find("<input type=\"hidden\" value=\"%P_ID%\" name=\"id\"></form>"), std::string::npos);
  EXPECT_NE(frame.find(">%SEARCH:SEARCH%<"), std::string::npos);
  // The comma after area1 keeps a later area10 from matching.
  EXPECT_EQ(frame.find("<!--%area(area1,"), std::string::npos) << "the search block used up area 1";
  // 25% of the 1000-pixel sheet, less the block frame of 26 pixels.
  EXPECT_NE(frame.find("<div id=\"area2\"><!--%area(area2,224px,)%--></div>"), std::string::npos) << frame;
  // The exported text of the block must be gone, since the area macro now stands in its place.
  EXPECT_EQ(frame.find("Latest news"), std::string::npos);
}

TEST_F(ExportPageConversion, SettingsCarryTheImportKeysAndThePageHeader) {
  fixture.Convert();
  const std::string site = fixture.ReadWork("site.ini");
  // The first entry is one string over four lines, so it checks their order and that nothing
  // stands between them. IMAGEHEIGHT 26 agrees with the 26px height of the button rule in the
  // fixture's sheet.
  for (const char* key : {"ARTISEER=TRUE\r\nARTISEER3=TRUE\r\nARTISEER4=TRUE\r\nARTISEER4_"
                          "STOCKIMG=",
                          "ARTISEER4_RESP=TRUE", "ARTISEER4_PREFIX=art-", "TEMPLATEMENUHTML_WIDTH=500",
                          "TEMPLATEMENUHTML_IWIDTH=90", "BTN_HTML=<a class=\"art-button\" href=\"\">%BUTTON%</a>",
                          "[PAGEHEADERTEXT]<div class=\"pageheader\"><h2 "
                          "class=\"art-postheader\">%PageHeaderText%</h2></div>[END]",
                          "IMAGEHEIGHT 26", "FONTSIZE 10", "FONTCOLOR 16777215", "DUALSTATEFONTCOLOR 536870911"})
    EXPECT_NE(site.find(key), std::string::npos) << key << "\n" << site.substr(0, 900);
  EXPECT_EQ(site.find("[V-SS2MENU-TAG-TEXT]"), std::string::npos) << "no third menu level in the sheet";
  const std::string wide = fixture.ReadWork("site_wm.ini");
  EXPECT_NE(wide.find("ARTISEER=TRUE\r\nARTISEER3=TRUE"), std::string::npos);
  // The macro has to come through the conversion unfilled.
  EXPECT_NE(wide.find("%WM_WIDTH%"), std::string::npos) << "filled by the import dialog";
  EXPECT_NE(fixture.ReadWork("textstyles.css").find("span.submenuseader{font: 10px Verdana;color:#000000;}"),
            std::string::npos);
  EXPECT_NE(fixture.ReadWork("images/script.js").find("var SliderA"), std::string::npos);
  // The script keeps its slider part and loses the part for the movie, which the picture replaces
  // in the page.
  EXPECT_EQ(fixture.ReadWork("images/script.js").find("swfobject"), std::string::npos);
}

TEST_F(ExportPageConversion, MenuKindFollowsTheMenusOfThePage) {
  struct Row {
    const char* name;
    bool horizontal, vertical;
    int kind;
    const char* vmenuMacro;
  };
  // The horizontal menu takes level 1 when there is one, which leaves level 2 to the vertical
  // list; alone, the vertical list gets level 1. A page without menus counts as vertical, and its
  // nullptr skips the macro check because there is no list to hold one.
  const Row rows[] = {{"both menus", true, true, kExportBothMenus, "<ul class=\"art-vmenu\">%LEVEL2MENU%</ul>"},
                      {"vertical only", false, true, kExportVerticalMenu, "<ul class=\"art-vmenu\">%LEVEL1MENU%</ul>"},
                      {"no menu", false, false, kExportVerticalMenu, nullptr}};
  for (const Row& row : rows) {
    // This fixture gets no pictures, as SetUp draws only into the member; the menu kind does not
    // depend on them.
    testing::ExportFixture own;
    // PageWithMenus reads index.html before the same file is overwritten, so it starts from the
    // exported page.
    own.WriteExportFile("index.html", own.PageWithMenus(row.horizontal, row.vertical));
    EXPECT_EQ(own.Convert().menuKind, row.kind) << row.name;
    if (row.vmenuMacro) {
      EXPECT_NE(own.ReadWork("noframes.html").find(row.vmenuMacro), std::string::npos) << row.name;
    }
    // None of these three kinds gets the second settings file, which the page with only a
    // horizontal menu does.
    EXPECT_FALSE(IsFile(own.Work() + "site_wm.ini")) << row.name;
  }
}

TEST_F(ExportPageConversion, ShiftKeepsTheHeaderUnderItsExportedName) {
  testing::FakeKeys keys;
  // The key has to be down before Convert is called, and keys must live until it returns.
  keys.Hold(VK_SHIFT);
  fixture.Convert();
  EXPECT_TRUE(IsFile(fixture.Work() + "images/header.png"));
  EXPECT_FALSE(IsFile(fixture.Work() + "images/cti_0.png"));
  // With the header left under its own name, the rule that pads the title image is not written.
  EXPECT_EQ(fixture.ReadWork("styles.css").find("#eima{padding"), std::string::npos);
  EXPECT_NE(fixture.ReadWork("styles.css").find("url(../images/header.png)"), std::string::npos);
}

TEST_F(ExportPageConversion, PhotoHeaderIsComposedIntoTheTitleImage) {
  // Draws header.png again and adds header.jpg. The photo is 400 by 90 pixels, the size of the
  // window painted into the header.
  fixture.DrawPictures(true);
  fixture.Convert();
  EXPECT_TRUE(IsFile(fixture.Work() + "images/cti_0.png"));
  // This file lies in the work folder itself, not in its images folder.
  EXPECT_TRUE(IsFile(fixture.Work() + "header.png")) << "the composed header";
  EXPECT_EQ(fixture.ReadWork("styles.css").find("header.jpg"), std::string::npos);
}

}  // namespace
}  // namespace vlm
