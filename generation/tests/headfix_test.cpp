// Page head fix-ups: placing blocks at the script markers, merging the head
// region, moving inline scripts and class styles, the jQuery add-ons and the
// editor tag styles.
#include <gtest/gtest.h>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "generation/core/headfix/editor_tag_styles.h"
#include "generation/core/headfix/head_blocks.h"
#include "generation/core/headfix/head_extras.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/headfix/inline_scripts.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/project_sandbox.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

constexpr const char* kHead =
    "<head>\r\n<meta name=\"x\">\r\n<!--scripts-->\r\n<!--endscripts-->\r\n</head><body>b</body>";

// Covers where a block lands: a jQuery script goes before the scripts marker, so it loads ahead of
// whatever follows the marker, and other scripts go right after it with their stylesheet link
// moved in front. Without the marker flag the block goes before the end marker or, if there is
// none, before the closing head tag. A block the page already holds is not added again, and the
// root page case takes the "../" off the block's link.
TEST(InsertIntoPageHead, PlacesBlocksAtTheMarkers) {
  // The output values are shared by the whole program, so they are reset to keep an earlier test's
  // values from changing the result.
  projectOutputValues() = {};
  struct Case {
    const char* name;
    const char* html;
    const char* block;
    HeadPlacement placement;
    const char* expected;
  } cases[] = {
      {"jQuery before the marker",
       "<!--scripts--><!--endscripts--></head>",
       "<script src=\"../jquery.js\"></script>",
       {true, false, false},
       "<script src=\"../jquery.js\"></script>\r\n<!--scripts--><!--endscripts--></head>"},
      {"other block after it, its link in front",
       "<!--scripts--><!--endscripts--></head>",
       "<link type=\"text/css\" href=\"a.css\">\r\n<script>x()</script>",
       {true, false, false},
       "<link type=\"text/css\" href=\"a.css\">\r\n<!--scripts-->\r\n<script>x()</script><!--endscripts--></head>"},
      {"already there",
       "<!--scripts--><script>x()</script><!--endscripts-->",
       "<script>x()</script>",
       {true, false, false},
       "<!--scripts--><script>x()</script><!--endscripts-->"},
      {"root page",
       "<!--scripts--></head>",
       "<script src=\"../extimages/a.js\"></script>",
       {true, true, true},
       "<script src=\"extimages/a.js\"></script>\r\n<!--scripts--></head>"},
      {"without marker flag: before the end marker",
       "<!--scripts--><!--endscripts--></head>",
       "<i>",
       {false, false, false},
       "<!--scripts--><i>\r\n<!--endscripts--></head>"},
      {"no end marker: before the head's end",
       "<title>t</title></head>",
       "<i>",
       {false, false, false},
       "<title>t</title><i>\r\n</head>"},
  };
  for (const Case& c : cases) EXPECT_EQ(InsertIntoPageHead(c.html, c.block, c.placement), c.expected) << c.name;

  std::string page = "<head><!--endscripts--></head>";
  // Unlike InsertIntoPageHead, which returns the new page, this one changes its argument in place
  // and wraps the bare CSS in a style element itself.
  InsertStyleBlock(page, "p{}");
  EXPECT_EQ(page, "<head><style type=\"text/css\">\r\np{}</style><!--endscripts--></head>");
}

// The region holds a(); twice, once inside CDATA marks, and l.css twice; each must survive once.
// The link moves up to the start of the head, the styles gather in one element and the scripts in
// another. The slideshow's s(); leaves the body and joins the merged script after a();, while the
// menu_java block stays whole behind it.
TEST(ConsolidateHeadBlocks, MergesTheRegionKeepingEachBlockOnce) {
  projectOutputValues() = {};
  const std::string page =
      "<head>\r\n<meta name=\"x\">\r\n<!--scripts-->\r\n"
      "<script type=\"text/javascript\">/* <![CDATA[ */ a(); /* ]]> */</script>\r\n"
      "<link type=\"text/css\" href=\"l.css\">\r\n"
      "<style type=\"text/css\">p{}</style>\r\n\r\n"
      "<script type=\"text/javascript\">a();</script>\r\n"
      "<link type=\"text/css\" href=\"l.css\">\r\n"
      "<!--menu_java--><script>m()</script><!--/menu_java-->\r\n"
      "<!--endscripts-->\r\n</head><body><!--slideshow_1-->s();<!--/slideshow_1-->"
      "<script src=\"soundmanager2.js\"></script></body>";
  // The whole page is compared because the order of the blocks matters as much as their presence.
  // For a page in docs/ the PP_CONFIG path climbs one level, to ../extdocs/.
  EXPECT_EQ(ConsolidateHeadBlocks(0, "docs/", page, false),
            "<head>\r\n<link type=\"text/css\" href=\"l.css\">\r\n\r\n<meta name=\"x\">\r\n"
            "<!--scripts-->\r\n<script type=\"text/javascript\">var PP_CONFIG={urlf:\"../extdocs/\"}</script>\r\n"
            "<style type=\"text/css\">\r\np{}\r\n</style>\r\n\r\n"
            "<script type=\"text/javascript\">\r\na();\r\ns();\r\n</script>\r\n\r\n"
            "<!--menu_java--><script>m()</script><!--/menu_java-->\r\n<!--endscripts-->\r\n</head><body>"
            "<script src=\"soundmanager2.js\"></script></body>");
  // Here the page folder is empty, so the content builder's stylesheet is linked without a leading
  // "../".
  EXPECT_NE(ConsolidateHeadBlocks(2, "", kHead, true).find("<link href=\"contentbuilder/assets/default/content.css\""),
            std::string::npos);
}

// Inline scripts are trimmed and joined in page order in one head script, a repeated one kept
// once: a(), b(), a() gives a();b();. Their elements vanish from the body, and the text x between
// them stays.
TEST(InlineScripts, MoveToTheHeadAndUnclosedOnesStay) {
  const std::string page =
      "<head><!--endscripts--></head><body><xscript> a(); </xscript>x<xscript>b();</xscript><xscript> a(); </xscript>";
  EXPECT_EQ(MoveInlineScriptsToHead(page),
            "<head><script type=\"text/javascript\">\r\na();b();\r\n</script>\r\n<!--endscripts--></head><body>x");
  // With no closing tag there is no telling where the script ends, so the page must come back
  // unchanged; moving it would take the paragraph after it along.
  const std::string open = "<head><!--endscripts--></head><body><xscript>never closed<p>rest</p></body>";
  EXPECT_EQ(MoveInlineScriptsToHead(open), open);
}

// A marker holds a name, an equals sign and the CSS. A plain name becomes a class rule, and the
// part inside the a tags becomes a separate .active rule, written ahead of it. A name starting
// with # becomes an id rule, and the class attribute, which would be left empty, is removed. %20
// is read as a space. The marker that never closes stays in the page and yields no rule.
TEST(InlineClassCss, MarkersBecomeRules) {
  std::string css;
  const std::string page = ExtractInlineClassCss(
      "<div class=\"<!--icssbox=color:red;<a>color:blue;</a>-->\">a</div>"
      "<p class=\"<!--icss#top=margin:0%20auto;-->\" id=\"top\">b</p><span class=\"<!--icssopen=x",
      css);
  EXPECT_EQ(css, ".box.active{color:blue;}\r\n.box{color:red;}\r\n#top{margin:0 auto;}\r\n");
  EXPECT_EQ(page, "<div class=\"box\">a</div><p id=\"top\">b</p><span class=\"<!--icssopen=x");
}

// The add-ons reach the site as the program ships them, again after the
// program's copy changed, and a missing one is reported.
TEST(JqueryPlus, ShipsTheProgramsAddOnsIntoTheSite) {
  testing::TempFolder app, project;
  // The program folder is looked up again only after a reset, so the variable has to be set first
  // and the reset has to follow it.
  setenv("VELLOMAR_HOME", app.path().c_str(), 1);
  ResetProgramFolder();
  // The recorder must exist before the first install, whose message about the missing file is
  // checked.
  testing::RecordingSink messages;

  // The program folder is still empty here: nothing may appear in the site, and exactly one
  // message must name the missing file.
  InstallJqueryPlus(project.path());
  EXPECT_FALSE(project.Exists("web/extimages/scripts/jquery_plus.js"));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.Contains("jquery_plus.js"));

  // The second round finds the first text already in the site and must replace it. The two texts
  // differ in length, 11 and 12 characters, so a comparison by size alone would also pass.
  for (const char* script : {"/* first */", "/* second */"}) {
    app.Write("webtemplates/___shared/jquery_plus.js", script);
    InstallJqueryPlus(project.path());
    EXPECT_EQ(project.Read("web/extimages/scripts/jquery_plus.js"), script);
  }
  // Still the one message from the missing file: the two successful installs report nothing.
  EXPECT_EQ(messages.messages.size(), 1u);
  // Undone in the same order as at the start; otherwise later tests in this process could look for
  // the program in the temporary folder.
  unsetenv("VELLOMAR_HOME");
  ResetProgramFolder();
}

TEST(ImageBoxStyles, CssOfTheBoxStylesThePageUsesGoesIntoTheHeadOnce) {
  testing::ProjectSandbox box;
  // The names list says which styles exist, and the presets hold the CSS of each between its
  // [name] line and the next [end]. The line breaks around that CSS are kept, which explains the
  // blank lines in the expected style element.
  box.app.boxStyleNames = "imabox_shadow|imabox_round|";
  box.app.boxStylePresets =
      "[imabox_shadow]\r\n.imabox_shadow{box-shadow:1px}\r\n[end]\r\n[imabox_round]\r\n.imabox_round{x:1}\r\n[end]\r\n";
  const std::string page = "<head><!--scripts--></head><body><div class=\"imabox_shadow\">x</div></body>";
  const std::string styled = AddImageBoxStyles(page);
  EXPECT_NE(styled.find("<style type=\"text/css\">\r\n\r\n.imabox_shadow{box-shadow:1px}\r\n\r\n</style>\r\n"
                        "<!--scripts-->"),
            std::string::npos)
      << styled;
  // The page uses only the shadow box, so the round one's CSS must stay out even though the
  // program knows it.
  EXPECT_EQ(styled.find("imabox_round"), std::string::npos);
  // A second pass finds the CSS already in place and adds nothing, so a page may go through this
  // step more than once.
  EXPECT_EQ(AddImageBoxStyles(styled), styled);
  EXPECT_EQ(AddImageBoxStyles("<head></head><body>plain</body>"), "<head></head><body>plain</body>");
}

TEST(EditorTagStyles, ListsTheTagsWithTheirTextStyleFonts) {
  // Replaces %STYLE% in an entry with the style number, the 7 being the length of that
  // placeholder. It relies on the placeholder being there: without it find returns npos, and
  // adding 7 wraps round to 6.
  const FontCssFiller fonts = [](int style, const std::string& entry) {
    return entry.substr(0, entry.find("%STYLE%")) + "font:" + std::to_string(style) + ";" +
           entry.substr(entry.find("%STYLE%") + 7);
  };
  // The headings' style numbers follow no sequence, 33, 25, 17, 1, 9 and 8 for h1 to h6, so they
  // cannot be worked out from the level. The p entry has no text style and carries fixed spacing
  // instead, and %BACKGROUND% in the BODY entry is left in place.
  EXPECT_EQ(FillEditorTagStyles("tags=[%ADDITIONAL_TAGS%];", fonts),
            "tags=[[\"BODY\",false,\"\",\"font:0;%BACKGROUND%\"],[\"a\",false,\"\",\"font:4;margin:0px;\"],"
            "[\"p\",false,\"\",\"text-indent:0px;padding:0px;margin:0px;\"],"
            "[\"h1\",false,\"\",\"font:33;margin:0px;\"],[\"h2\",false,\"\",\"font:25;margin:0px;\"],"
            "[\"h3\",false,\"\",\"font:17;margin:0px;\"],[\"h4\",false,\"\",\"font:1;margin:0px;\"],"
            "[\"h5\",false,\"\",\"font:9;margin:0px;\"],[\"h6\",false,\"\",\"font:8;margin:0px;\"]];");
}

}  // namespace
}  // namespace vlm
