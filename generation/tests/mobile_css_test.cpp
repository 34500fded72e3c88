// The mobile pages' CSS: the menu CSS of the second generation with its
// element defaults and coloured icons, and the first generation's mobile.css.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation_site.h"

namespace vlm {
namespace {

// Fixture for both generations of mobile CSS. BuildMobileMenuCss returns its text, which the
// helpers here take apart by selector; WriteMobileCss writes a file, which its test reads back.
// The settings serve as input and, for the icon colour, also as output.
class MobileCss : public testing::GenerationSite {
 protected:
  // The icon's SVG as the CSS carries it.
  static std::string Icon(const std::string& css, const std::string& selector) {
    // The data ends at the first closing bracket, which is safe to search for because base64 has
    // no such character.
    return DecodeBase64(ExtractBetween(css, selector + "{background-image:url(data:image/svg+xml;base64,", ")"));
  }
  // Returns the declarations between the braces, so a test can compare a whole rule and notice
  // extra or missing ones.
  static std::string Rule(const std::string& css, const std::string& selector) {
    return ExtractBetweenCS(css, selector + "{", "}");
  }
};

TEST_F(MobileCss, ElementsWithoutBlocksTakeTheirDefaults) {
  // Twelve colours without "#", each ended by a bar. The checks below trace three: the 5th,
  // ABCDEF, colours level 0, the 7th is the content background and the 10th, 404040, the top bar.
  Settings().MOBILE_COLORS = "28476F|111E2C|445F82|1C2E43|ABCDEF|7697C1|FFFFFF|FFFFFF|8A8A8A|404040|000000|0B1621|";
  const std::string css = BuildMobileMenuCss(Settings(), "");
  EXPECT_EQ(Rule(css, "#i_content"), "padding:4px;position:relative;background:#FFFFFF;");
  EXPECT_EQ(Rule(css, "#i_topbar"), "border-top:1px solid #4d4c4c;background: #404040;");
  EXPECT_NE(Rule(css, ".ms_mmenu .level0").find("color:#ABCDEF;"), std::string::npos) << css;
  EXPECT_EQ(Rule(css, ".ms_sitemap .ms_smenu:hover"),
            "background:#222222;border-top:1px solid #222222;border-bottom:1px solid #222222;");
  EXPECT_EQ(Rule(css, "#i_title.active"), "");
  // A percent sign left over would be a placeholder that was not filled.
  EXPECT_EQ(css.find('%'), std::string::npos) << css;
  // The default title's white becomes the icon colour and is kept.
  EXPECT_EQ(Settings().MOBILE_ICONS_COLOR, "#FFFFFF");
  EXPECT_NE(Icon(css, "#i_search_button").find("<circle fill=\"#FFFFFF\""), std::string::npos) << css;
}

// Light text of a dark style must not land on the default white: until the
// owner picks mobile colours, the content takes the style's page colour.
TEST_F(MobileCss, ContentStandsOnTheStylesPageColourUntilTheOwnerPicksColours) {
  // Read before the loop overwrites the setting; the cases need the untouched defaults to stand
  // for an owner who has picked nothing.
  const std::string defaults = Settings().MOBILE_COLORS;
  // The 7th colour, F0E0D0, is the content background that must win over the style.
  const std::string owners = "28476F|111E2C|445F82|1C2E43|FFFFFF|7697C1|F0E0D0|FFFFFF|8A8A8A|404040|000000|0B1621|";
  // The first case takes the body's colour from the style, the second the owner's. In the last two
  // the background belongs to .site-main and to #i_body; neither counts as the body rule, so the
  // default white remains.
  const struct {
    const char* styles;
    std::string colours;
    const char* page;
  } cases[] = {{"a{color:red}\r\nbody {margin:0;background-color:#0f141b;}\r\n", defaults, "#0f141b"},
               {"body{margin:0;background-color:#0f141b;}", owners, "#F0E0D0"},
               {"body{margin:0;}\r\n.site-main{background:#123456;}", defaults, "#FFFFFF"},
               {"#i_body{background:#123456;}", defaults, "#FFFFFF"}};
  // The folder has to exist before the loop saves a new styles.css into it on each round.
  std::filesystem::create_directories(project + "template_user");
  for (const auto& c : cases) {
    SaveTextFile(project + "template_user/styles.css", c.styles);
    Settings().MOBILE_COLORS = c.colours;
    const std::string css = BuildMobileMenuCss(Settings(), "");
    EXPECT_EQ(Rule(css, "#i_content"), "padding:4px;position:relative;background:" + std::string(c.page) + ";")
        << c.styles;
    EXPECT_EQ(Rule(css, "#i_page_body"),
              "box-shadow: -2px 0 4px rgba(0,0,0,.7);background:" + std::string(c.page) + ";")
        << c.styles;
  }
  // A content colour the owner set on the element stays.
  EXPECT_EQ(Rule(BuildMobileMenuCss(Settings(), "<content>background:#ABCDEF;</content>"), "#i_content"),
            "background:#ABCDEF;");
}

TEST_F(MobileCss, BlocksReplaceDefaultsAndTheTitleColoursTheIcons) {
  // Emptied first, so that the colour found in the title block is stored as the icon colour, as
  // checked below.
  Settings().MOBILE_ICONS_COLOR = "";
  // Each block replaces the whole default of its element. The upper-case TITLE shows that the case
  // of the tag does not matter, and title_a fills the rule of the active title.
  const std::string css = BuildMobileMenuCss(
      Settings(),
      "<TITLE>font-weight:bold;color:#123456;</TITLE><title_a>color:red;</title_a><mmenu:hover>x:1;</mmenu:hover>");
  EXPECT_EQ(Rule(css, "#i_title"), "font-weight:bold;color:#123456;");
  EXPECT_EQ(Rule(css, "#i_title.active"), "color:red;");
  EXPECT_EQ(Rule(css, ".ms_sitemap .ms_mmenu:hover"), "x:1;");
  EXPECT_EQ(Settings().MOBILE_ICONS_COLOR, "#123456");
  const std::string svg = LoadTextFile(Shared() + "images/hamburger.svg");
  // The expected icon is the shared file with its first #000000 exchanged and all else byte for
  // byte the same.
  std::string coloured = svg;
  coloured.replace(coloured.find("#000000"), 7, "#123456");
  EXPECT_EQ(Icon(css, "#i_menu_button"), coloured);
}

TEST_F(MobileCss, IconColoursThatAreNotColoursBecomeWhite) {
  // A six-digit value gains its missing "#", a three-digit one keeps its letter case, and a colour
  // word passes. Five digits, markup or a semicolon give white, which keeps such text from
  // breaking out of the fill attribute.
  const struct {
    const char* stored;
    const char* used;
  } cases[] = {{"\"><script>", "#ffffff"}, {"abc123", "#abc123"}, {"#FfF", "#FfF"},
               {"navy", "navy"},           {"#12345", "#ffffff"}, {"red;x", "#ffffff"}};
  for (const auto& c : cases) {
    Settings().MOBILE_ICONS_COLOR = c.stored;
    const std::string css = BuildMobileMenuCss(Settings(), "");
    EXPECT_NE(Icon(css, "#i_menu_button").find(std::string("fill=\"") + c.used + "\""), std::string::npos) << c.stored;
    // Only the CSS gets the replacement; the stored setting is not rewritten.
    EXPECT_EQ(Settings().MOBILE_ICONS_COLOR, c.stored);
  }
}

TEST_F(MobileCss, MissingIconsLeaveEmptyImageData) {
  // The rule is still written, with nothing after the comma, and the build of the CSS goes on.
  std::filesystem::remove(Shared() + "images/hamburger.svg");
  const std::string css = BuildMobileMenuCss(Settings(), "");
  EXPECT_NE(css.find("#i_menu_button{background-image:url(data:image/svg+xml;base64,);}"), std::string::npos);
}

TEST_F(MobileCss, FirstGenerationCssTakesItsColours) {
  // The colours come from the argument here, not from the settings. Distinct values show which
  // field goes where: the 3rd is the border, the 7th the page, the 8th the title text, and the 9th
  // and 10th its gradient.
  WriteMobileCss(Settings(), "1|2|333333|4|5|6|777777|888888|999999|AAAAAA|11|12|");
  const std::string css = LoadTextFile(project + "web/documents/mobile.css");
  EXPECT_TRUE(css.find("#i_page{background:#777777;border:1px solid #333333;}\r\n"
                       "#i_title{color:#888888;background:linear-gradient(#999999,#AAAAAA);}") != std::string::npos)
      << css;
}

}  // namespace
}  // namespace vlm
