// The site text stylesheet written from the template's CSS files, and the
// small routines on the same files.
#include <gtest/gtest.h>

#include <regex>

#include "foundation/core/files/writing/text_file.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/project_css.h"
#include "generation/core/styles/text_styles_css.h"
#include "generation/core/styles/web_font_services.h"
#include "generation_site.h"

namespace vlm {
namespace {

// Builds a site's text stylesheet from a small template folder and checks the text that lands on
// disk. Each test adjusts the template files or Settings(), calls TProjectCss or one of the free
// functions, and reads the result back from the project folder. The plain sheet is
// web/documents/textstyles_nf.css, and textstyles.css beside it is the copy whose picture
// addresses carry a ?d= stamp. Settings() is both input and output, because used fonts and the
// editor's style menu are stored there. EditorCssTest reuses the same fixture for the sheets of
// the online editors.
class ProjectCssTest : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    // The font list outlives a single test, so it is emptied here and again in TearDown. Otherwise
    // entries from one test could decide which fonts the next one recognises.
    GoogleFontList().clear();
    // An entry holds the font's name with plus signs for spaces, then the CSS family it stands
    // for, each closed by a bar.
    box.root.Write("app/webtemplates/___shared/googlefonts.ini", "Open+Sans|'Open Sans', sans-serif|\r\n");
    templateFolder = project + "template/";
    Write("template/textstyles.css", "BODY {font:13px Arial;margin:10px;}\r\nspan.newsheader{color:red;}\r\n");
    Write("template/styles.css", "#page_bg{background:url(images/bg.png);}\r\n");
    // Empty means that no fonts have been recorded yet, which is what lets WriteSiteCss fill the
    // field in. Both "none" and a font list count as recorded.
    Settings().CSS_USEDGOOGLEFONTS = "";
    Settings().EDITOR_TYPE = "TINY";
  }
  void TearDown() override { GoogleFontList().clear(); }

  void Write(const std::string& relative, const std::string& text) {
    // box.root.Write takes a path relative to the sandbox root, so the root's length is cut off
    // the front of project. This needs project to begin with exactly that root path.
    box.root.Write(project.substr(box.root.path().size()) + relative, text);
  }
  std::string Read(const std::string& relative) { return LoadTextFile(project + relative); }

  std::string templateFolder;
};

// The body margin of 10px comes out as 0px, and span.newsheader is renamed to .news_t. The text
// styles come before styles.css, and images/bg.png becomes ../images/bg.png because the sheet
// lives in web/documents.
TEST_F(ProjectCssTest, SiteCssMergesTheTemplateFiles) {
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false);
  const std::string css = Read("web/documents/textstyles_nf.css");
  EXPECT_NE(css.find("BODY {font:13px Arial;margin:0px;}"), std::string::npos) << css;
  EXPECT_LT(css.find("margin:0px;"), css.find("url(../images/bg.png)"));
  EXPECT_NE(css.find(".news_t{color:red;}"), std::string::npos);
  EXPECT_NE(css.find(".news_t,.topic_t,.sub_t{vertical-align:middle;}"), std::string::npos);
  EXPECT_TRUE(css.ends_with(".hidden{display:none;}\r\n")) << css;
  EXPECT_EQ(Settings().CSS_USEDGOOGLEFONTS, "none");
  EXPECT_TRUE(std::regex_search(Read("web/documents/textstyles.css"), std::regex(R"(bg\.png\?d=\d+\))")));

  // The project service rebuilds the stamped copy from the written sheet.
  std::filesystem::remove(project + "web/documents/textstyles.css");
  // The stamped copy was deleted just before, so finding it again proves that this call wrote it
  // from the plain sheet.
  WebFontProjectServices().WriteTextStylesCss(project);
  EXPECT_NE(Read("web/documents/textstyles.css").find("bg.png?d="), std::string::npos);
}

TEST_F(ProjectCssTest, PictureStampsChangeOnlyWithTheSheet) {
  const std::string file = project + "web/documents/textstyles.css";
  WriteTextStylesCss(project, "a{background:url(x.png);}\r\n");
  const std::string first = Read("web/documents/textstyles.css");
  // Moving the file time back five minutes makes a rewrite visible even when both writes fall
  // within the clock's resolution.
  const auto earlier = std::filesystem::last_write_time(file) - std::chrono::minutes(5);
  std::filesystem::last_write_time(file, earlier);
  WriteTextStylesCss(project, "a{background:url(x.png);}\r\n");
  // The same CSS must leave the file untouched. A rewrite would give it a new time, and a fresh
  // stamp would make browsers load unchanged pictures again.
  EXPECT_EQ(std::filesystem::last_write_time(file), earlier);
  EXPECT_EQ(Read("web/documents/textstyles.css"), first);
  WriteTextStylesCss(project, "a{background:url(y.png);}\r\n");
  EXPECT_TRUE(std::regex_search(Read("web/documents/textstyles.css"), std::regex(R"(y\.png\?d=\d+\))")));
}

TEST_F(ProjectCssTest, GoogleFontsOfTheCssAreRecorded) {
  Write("template/styles.css", "h1{font-family:'Open Sans', sans-serif;}\r\n");
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false);
  // The family 'Open Sans' in the CSS is matched to its list entry and stored under the entry's
  // name, Open+Sans, with a closing bar.
  EXPECT_EQ(Settings().CSS_USEDGOOGLEFONTS, "Open+Sans|");
  // A stored list is kept.
  Settings().CSS_USEDGOOGLEFONTS = "Lobster|";
  // The CSS still names Open Sans, yet Lobster stays, since a field that is already filled is not
  // worked out again.
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false);
  EXPECT_EQ(Settings().CSS_USEDGOOGLEFONTS, "Lobster|");
}

TEST_F(ProjectCssTest, RefreshingFontsFollowsTheCss) {
  Settings().CSS_USEDGOOGLEFONTS = "none";
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false);
  // Nothing in the CSS uses a listed font, so the stored "none" still holds and the result is
  // false.
  EXPECT_FALSE(RefreshProjectFonts(Settings()));
  Write("template/styles.css", "h1{font-family:'Open Sans', sans-serif;}\r\n");
  // True reports a changed font list. The call also writes the sheet anew, as the new rule is
  // found in textstyles_nf.css without another WriteSiteCss.
  EXPECT_TRUE(RefreshProjectFonts(Settings()));
  EXPECT_EQ(Settings().CSS_USEDGOOGLEFONTS, "Open+Sans|");
  EXPECT_NE(Read("web/documents/textstyles_nf.css").find("Open Sans"), std::string::npos);
}

TEST_F(ProjectCssTest, SettingsShapeTheSheet) {
  Settings().VSAV = true;
  // The setting holds a whole style attribute. What stands between its quotes becomes the body of
  // the #page_bg rule.
  Settings().BACKGROUNDTAG = "style=\"background:#123456;\"";
  Settings().EDITOR_TYPE = "LIVE";
  Settings().TEMPLATEXM3 = true;
  // The online editor's sheet is imported once its package is in the site.
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false, "BODY {margin:5px;}\r\n");
  EXPECT_TRUE(Read("web/documents/textstyles_nf.css").starts_with("BODY {\r\noverflow-y:scroll;"));
  Write("web/innovaeditor/scripts/style/innova.css", "/* editor */");
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false, "BODY {margin:5px;}\r\n");
  const std::string css = Read("web/documents/textstyles_nf.css");
  // The import has to be the very first rule, because browsers ignore an @import that follows
  // ordinary rules.
  EXPECT_TRUE(css.starts_with("@import url(../innovaeditor/scripts/style/innova.css);\r\nBODY {\r\noverflow-y:scroll;"))
      << css;
  EXPECT_NE(css.find("#page_bg{background:#123456;}"), std::string::npos) << css;
  EXPECT_EQ(css.find("vertical-align:middle"), std::string::npos);
}

// With the second argument true, the result goes back into template/stylesnf.css. That file stays
// beside the images folder, so its picture paths are kept as they are and get no ../ prefix.
TEST_F(ProjectCssTest, NoFramesModeWritesTheTemplateSheet) {
  Write("template/stylesnf.css", "#x{background:url(images/nf.png);}\r\n");
  Write("template/textstyles.css", "BODY {font:13px Arial;}\r\n");  // no margin: the rule stays
  TProjectCss(Settings()).WriteSiteCss(templateFolder, true);
  const std::string css = Read("template/stylesnf.css");
  EXPECT_NE(css.find("BODY {font:13px Arial;}"), std::string::npos);
  EXPECT_NE(css.find("url(images/nf.png)"), std::string::npos);
  EXPECT_EQ(css.find("url(../images/"), std::string::npos);
  EXPECT_EQ(Read("web/documents/textstyles_nf.css").find("nf.png"), std::string::npos);
}

// Comparing the whole text shows that missing sources add nothing, not even a blank line, and that
// the fixed closing rules are still written.
TEST_F(ProjectCssTest, MissingTemplateFilesGiveEmptyParts) {
  std::filesystem::remove(templateFolder + "textstyles.css");
  std::filesystem::remove(templateFolder + "styles.css");
  TProjectCss(Settings()).WriteSiteCss(templateFolder, false);
  EXPECT_EQ(Read("web/documents/textstyles_nf.css"),
            ".news_t,.topic_t,.sub_t{vertical-align:middle;}.hidden{display:none;}\r\n");
}

TEST_F(ProjectCssTest, SmallRoutinesOnTheSheets) {
  // Both forms of the link end up the same: the bare name in mixed case gains the documents/
  // folder, and the full path just changes its file name.
  EXPECT_EQ(UseNoFramesTextStyles("<link href=\"TextStyles.css\"><link href=\"documents/textstyles.css\">"),
            "<link href=\"documents/textstyles_nf.css\"><link href=\"documents/textstyles_nf.css\">");
  // The sheet is written by hand here because ReadMenuCss and BuildTextStylesCss both take their
  // rules from it.
  Write("web/documents/textstyles_nf.css",
        "body {color:red;}\r\n.smenu{font-size:11px;}\r\n.art-hmenu ul a{color:blue;}\r\n.c1{color:green;}\r\n"
        "#box{margin:1px;}\r\n");
  EXPECT_EQ(ReadMenuCss(false, project, "art-"), "font-size:11px;");
  // The art menu variant joins the body declarations to those of .art-hmenu ul a, and the closing
  // brace of the latter stays in the result.
  EXPECT_EQ(ReadMenuCss(true, project, "art-"), "color:red;color:blue;}");

  // Rules are picked by the classes and ids found in the HTML. Class c1 occurs twice but its rule
  // is written once, and class none has no rule in the sheet.
  const std::string css = BuildTextStylesCss("<p class=\"c1\">a</p><p class=\"c1\" id=\"box\">b</p><i class=\"none\">",
                                             project + "web/documents/", "HTML5");
  EXPECT_TRUE(css.starts_with("body {color:red;}\r\nform{")) << css;
  EXPECT_NE(css.find(".framed_table{border-collapse:separate;}"), std::string::npos);
  EXPECT_TRUE(css.ends_with(".c1{color:green;}\r\n#box{margin:1px;}\r\n")) << css;
  EXPECT_EQ(css.find(".c1{"), css.rfind(".c1{"));
  // Even empty HTML gets the fixed rules, among them the image border rule for XHTML.
  EXPECT_NE(BuildTextStylesCss("", project + "web/documents/", "XHTML").find("img{border:0px;}\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

class EditorCssTest : public ProjectCssTest {};

TEST_F(EditorCssTest, TheOnlineEditorsGetTheSiteStyles) {
  richdoc::StyleSheet sheet;
  // Styles are addressed by position, so both lists must be long enough before the entries up to
  // 48 and 24 are set.
  sheet.textStyles.resize(56);
  sheet.paraStyles.resize(30);
  sheet.textStyles[0].fontName = "Verdana";
  sheet.textStyles[0].height = 12;
  sheet.textStyles[8].extraSettings = "hidden=TRUE";
  sheet.textStyles[48].styleName = "Quote";
  // The text inside the style tags is copied into the rule for this paragraph style, which the
  // editor sheet writes as h1,h1 a.
  sheet.paraStyles[24].extraSettings = "<style>margin:0;</style>";
  Settings().EDITOR_TYPE = "TINY4";
  Settings().INNOVA_BOOTSTRAP = false;
  // The text between the two markers is replaced on each write while the markers stay, so "old"
  // has to disappear. The bootstrap import goes too, because INNOVA_BOOTSTRAP is false.
  Write("web/innovaeditor/styles/default.css",
        "@import url(../bootstrap/css/bootstrap.min.css);\r\nbody{}\r\n/* vlm */old/* vlm-end */\r\n");
  Write("projectstyles.ini", ".mine{color:red;}\r\n");
  TProjectCss css(Settings());
  css.WriteSiteCssForEditors(templateFolder, sheet);

  const std::string editor = Read("web/documents/textstyles_in.css");
  EXPECT_TRUE(editor.starts_with("body,td,p{vertical-align:top;}\r\nbody,td,pre{background: #FFFFFF;")) << editor;
  EXPECT_NE(editor.find(" !important;}"), std::string::npos) << editor;
  EXPECT_NE(editor.find("\r\n.normal{"), std::string::npos);
  EXPECT_EQ(editor.find(".sub{"), std::string::npos);   // hidden
  EXPECT_EQ(editor.find(".XXXL{"), std::string::npos);  // the heading group
  EXPECT_NE(editor.find("\r\n.Quote{"), std::string::npos);
  EXPECT_NE(editor.find("h1,h1 a{margin:0;"), std::string::npos) << editor;
  EXPECT_NE(editor.find(".mine{color:red;}"), std::string::npos);

  const std::string tiny = Read("web/innovaeditor/styles/default.css");
  EXPECT_EQ(tiny.find("bootstrap.min.css"), std::string::npos) << tiny;
  EXPECT_EQ(tiny.find("old"), std::string::npos);
  EXPECT_NE(tiny.find("/* vlm */\r\nbody,td,p{vertical-align:top;}"), std::string::npos) << tiny;
  EXPECT_NE(tiny.find("td{text-align:left;}\r\n\r\n/* vlm-end */"), std::string::npos) << tiny;
  // The named style also becomes an entry of the editor's style menu, stored in Settings() as a
  // side effect of writing the sheets.
  EXPECT_NE(Settings().TINY4_STYLES.find("{title: 'Quote', inline : 'span',classes : 'Quote'},"), std::string::npos);
  EXPECT_TRUE(Settings().TINY4_STYLES.ends_with("{title: 'multibox', inline : 'span',classes : 'multibox'},\r\n"));
}

}  // namespace
}  // namespace vlm
