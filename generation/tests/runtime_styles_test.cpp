// The template's textstyles.css with its runtime styles block, written from
// the site's sheet and the template's own rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/core/styles/style_files.h"
#include "foundation/core/files/writing/text_file.h"
#include "generation/core/styles/runtime_styles.h"
#include "generation_site.h"

namespace vlm {
namespace {

// Runs WriteRuntimeStyles on a template's textstyles.css and inspects the same file afterwards,
// since it is both source and result. The written file holds the rules of the site's style sheet,
// followed by a block between the runtime styles markers that carries over template rules and adds
// ones chosen by Settings(). Tests therefore set the template and the settings first, then write,
// then read through Written(). Several write twice, because a second run has to cope with its own
// output. The global site style sheet is reset before and after each test so that no styles leak
// between them.
class RuntimeStylesTest : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    siteStyleSheet() = richdoc::StyleSheet();
    // Each rule feeds a check: the body's background, margin and padding move into the sheet's own
    // body rule, and the others are carried into the runtime block.
    Write("template/textstyles.css",
          "BODY {font:13px Arial;margin:10px;padding:2px;background:#ffeecc;}\r\n"
          ".input1 {border:1px solid #ccc;}\r\nspan.newsheader{color:red;}\r\n.pagebg{background:#fff;}\r\n"
          ".pageheader{height:30px;text-align:left;line-height:20px;}\r\n");
    Settings().TEMPLATEXM3 = false;
    // 1 centres the page header and 2 aligns it right, replacing the text-align of the template's
    // rule.
    Settings().PAGEHEADERSALIGN = 1;
    // An empty colour asks for a computed highlight, while "none" drops the highlight rule
    // altogether.
    Settings().SEARCH_RESBGCOLOR = "";
    Settings().EDITOR_BG = "";
  }
  void TearDown() override { siteStyleSheet() = richdoc::StyleSheet(); }

  void Write(const std::string& relative, const std::string& text) {
    box.root.Write(project.substr(box.root.path().size()) + relative, text);
  }
  std::string Written() { return LoadTextFile(project + "template/textstyles.css"); }
  static bool Has(const std::string& css, const std::string& part) { return css.find(part) != std::string::npos; }
};

TEST_F(RuntimeStylesTest, TheSheetIsFollowedByTheRuntimeBlock) {
  WriteRuntimeStyles(Settings());
  const std::string css = Written();
  EXPECT_TRUE(css.ends_with("/* end runtime styles */\r\n")) << css;
  const size_t block = css.find("/* runtime styles */");
  ASSERT_NE(block, std::string::npos);
  // The sheet's body rule took the template's background, margin and padding.
  const size_t body = css.find("body {");
  // This also fails when the body rule is missing, as npos is larger than any position, and so the
  // substr below never starts from npos.
  ASSERT_LT(body, block) << css;
  // The cut runs from the selector through its closing brace, so the checks below cannot be
  // satisfied by another rule.
  const std::string bodyRule = css.substr(body, css.find('}', body) - body + 1);
  EXPECT_TRUE(Has(bodyRule, "font:")) << bodyRule;
  EXPECT_TRUE(Has(bodyRule, "#ffeecc")) << bodyRule;
  EXPECT_TRUE(Has(bodyRule, "margin:10px;padding:2px;}")) << bodyRule;
  // The template's upper-case rule must be gone, not merely followed by the new one, or its
  // declarations would apply as well.
  EXPECT_FALSE(Has(css, "BODY {"));

  const std::string runtime = css.substr(block);
  // The template's border is kept, with the vertical alignment put in front of it.
  EXPECT_TRUE(Has(runtime, ".input1{vertical-align:middle;border:1px solid #ccc;}")) << runtime;
  EXPECT_TRUE(Has(runtime, "span.newsheader{color:red;}"));
  EXPECT_TRUE(Has(runtime, ".pageheader{height:30px;text-align:center;line-height:20px;}")) << runtime;
  EXPECT_TRUE(Has(runtime, ".pagebg{background:#fff;}"));
  EXPECT_TRUE(Has(runtime, ".input1:focus{box-shadow: 0 0 2px #606060;}"));
  // No highlight colour of its own: the white editor mixed with white.
  EXPECT_TRUE(Has(runtime, ".search_highlight{background: #")) << runtime;
  EXPECT_TRUE(Has(runtime, ".css_button i{text-decoration:none;margin-right:4px;}"));
  // The intermediate file must not be left behind in the project.
  EXPECT_FALSE(std::filesystem::exists(project + "temp/textstyles_temp.css"));
}

// One changed setting and its effect on the block. The name becomes part of the test's name, so it
// must be unique and consist of letters, digits or underscores. A null wanted or unwanted skips
// that check.
struct SettingCase {
  const char* name;
  void (*set)(TWebIni&);
  const char* wanted;    // in the runtime block
  const char* unwanted;  // not in it
};

// The plain fixture has no parameter, so WithParamInterface adds it and the set-up above is
// shared.
class RuntimeStylesSettingTest : public RuntimeStylesTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(RuntimeStylesSettingTest, SettingsShapeTheBlock) {
  // The sections are patterns for the optional blocks, with placeholders that the back-to-top and
  // ranking cases fill. The other cases leave them unused.
  Write("template/site.ini",
        "[BACKTOTOP]\r\n#totop{color:%COLOR1%;background:%COLOR2%;}\r\n[END]\r\n"
        "[RANKING_CSS_NUMBERS]\r\n.rank{%CSS1%;}.rank b{%CSS2%}.rank i{color:%COLOR3%;}\r\n[END]\r\n");
  GetParam().set(Settings());
  WriteRuntimeStyles(Settings());
  const std::string css = Written();
  // Looking only from the marker onwards keeps rules of the sheet itself from matching. Without a
  // marker, substr throws and the test fails.
  const std::string runtime = css.substr(css.find("/* runtime styles */"));
  if (GetParam().wanted) {
    EXPECT_TRUE(Has(runtime, GetParam().wanted)) << runtime;
  }
  if (GetParam().unwanted) {
    EXPECT_FALSE(Has(runtime, GetParam().unwanted)) << runtime;
  }
}

// Ranking colours are split at the bars. From "ffffff|none|cc0066|", %CSS1% becomes color:#ffffff,
// "none" leaves %CSS2% empty and so gives .rank b{}, and %COLOR3% becomes #cc0066. The lambdas
// capture nothing, which lets them convert to the plain function pointer in SettingCase.
INSTANTIATE_TEST_SUITE_P(
    Settings, RuntimeStylesSettingTest,
    ::testing::Values(SettingCase{"RightAlignedHeader", [](TWebIni& s) { s.PAGEHEADERSALIGN = 2; },
                                  ".pageheader{height:30px;text-align:right;line-height:20px;}", nullptr},
                      SettingCase{"Xm3Header", [](TWebIni& s) { s.TEMPLATEXM3 = true; },
                                  ".pageheader{height:32px;text-align:center;}", "span.newsheader"},
                      SettingCase{"ArtHeaderLosesItsHeight", [](TWebIni& s) { s.WEBTEMPLATE_ART = true; },
                                  ".pageheader{text-align:center;line-height:20px;}", nullptr},
                      SettingCase{"OwnHighlight", [](TWebIni& s) { s.SEARCH_RESBGCOLOR = "ffff00"; },
                                  ".search_highlight{background: #ffff00;}", nullptr},
                      SettingCase{"NoHighlight", [](TWebIni& s) { s.SEARCH_RESBGCOLOR = "none"; }, nullptr,
                                  ".search_highlight"},
                      SettingCase{"BackToTop", [](TWebIni& s) { s.BACKTOTOP = true; },
                                  "#totop{color:#5C7C9E;background:#f8f8f8;}", nullptr},
                      SettingCase{"RankingColours", [](TWebIni& s) { s.RANKING_COLORS = "ffffff|none|cc0066|"; },
                                  ".rank{color:#ffffff;}.rank b{}.rank i{color:#cc0066;}", nullptr}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return info.param.name; });

// The written sheet is the next build's source: a form's rule for the inputs
// inside it is not taken for the template's rule for every input, so a
// second build writes the same sheet.
TEST_F(RuntimeStylesTest, InputsInsideAFormAreNotTheTemplatesInputRule) {
  // The text .input1{ does occur in this template, but only behind ul.fform, so a plain search for
  // it would pick up the wrong rule.
  Write("template/textstyles.css",
        ".pagebg{background:#fff;}\r\nul.fform .input1{box-sizing:border-box;width:100%}\r\n");
  WriteRuntimeStyles(Settings());
  const std::string first = Written();
  EXPECT_FALSE(Has(first, ".input1{vertical-align:middle;")) << first;
  // The second run reads the sheet and block left by the first. Equal text shows that nothing is
  // added or lost from build to build.
  WriteRuntimeStyles(Settings());
  EXPECT_EQ(Written(), first);
}

TEST_F(RuntimeStylesTest, AnUnchangedResultKeepsTheFile) {
  WriteRuntimeStyles(Settings());
  const std::string file = project + "template/textstyles.css";
  const auto earlier = std::filesystem::last_write_time(file) - std::chrono::minutes(5);
  // With the time set back, a needless rewrite would show up as a newer file time.
  std::filesystem::last_write_time(file, earlier);
  WriteRuntimeStyles(Settings());
  EXPECT_EQ(std::filesystem::last_write_time(file), earlier);
}

TEST_F(RuntimeStylesTest, ResponsiveCssFillsItsPlaceholders) {
  box.root.Write(Shared().substr(box.root.path().size()) + "responsive_css.css", "@media(max-width:%1px){a{color:%2}}");
  // The first part, 800, replaces %1, and %2 takes the icon colour. An empty colour falls back to
  // 4C4C4C, and the # is added in both cases.
  Settings().TEMPLATE_RESPONSIVE_OPTIONS = "800|x|";
  Settings().MOBILE_ICONS_COLOR = "";
  EXPECT_EQ(GetResponsiveCss(Settings()), "@media(max-width:800px){a{color:#4C4C4C}}\r\n");
  Settings().MOBILE_ICONS_COLOR = "ff0000";
  EXPECT_EQ(GetResponsiveCss(Settings()), "@media(max-width:800px){a{color:#ff0000}}\r\n");
}

TEST_F(RuntimeStylesTest, MobileStylesJoinTheBlockOrHaveTheirOwnFile) {
  Settings().MOBILE_V20 = true;
  WriteRuntimeStyles(Settings());
  EXPECT_TRUE(Has(Written(), "#i_content{padding:4px;position:relative;background:#FFFFFF;}")) << Written();
  EXPECT_FALSE(std::filesystem::exists(project + "web/documents/mobile.css"));

  // The first generation: mobile.css is written when missing and then left alone.
  Settings().MOBILE_V20 = false;
  WriteRuntimeStyles(Settings());
  // The block written a moment ago contained #i_content, so its absence shows that the old block
  // is dropped and built afresh.
  EXPECT_FALSE(Has(Written(), "#i_content"));
  const std::string mobileCss = project + "web/documents/mobile.css";
  EXPECT_TRUE(Has(LoadTextFile(mobileCss), "#i_page{background:#FFFFFF;"));
  // The file now holds the user's own text, which the next write must leave in place.
  Write("web/documents/mobile.css", "/* own */");
  WriteRuntimeStyles(Settings());
  EXPECT_TRUE(LoadTextFile(mobileCss).starts_with("/* own */"));
}

}  // namespace
}  // namespace vlm
