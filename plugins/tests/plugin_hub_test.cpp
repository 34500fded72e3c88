// The page pass over plugin markers: wrappers, dispatch, placement of CSS and
// scripts, footers, includes, and a pass that always ends.
#include "plugins/core/hub/plugin_hub.h"

#include <gtest/gtest.h>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/hub/kind_placements.h"
#include "plugins/core/hub/page_placements.h"
#include "plugins/tests/hub_site.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using testing::HubSite;
using testing::Marker;
using testing::Out;
using testing::Page;

TEST_F(HubSite, WrappersAroundMarkers) {
  Answer("sitemap", Out("<ul>map</ul>"));
  Answer("poll", Out("<form>poll</form>"));
  struct Case {
    const char* name;
    std::string body, expected;
  };
  // A plain paragraph around a marker is dropped. An aligned one, rvps1 or rvps2, becomes a div of
  // the same class for a block kind such as sitemap, but stays a paragraph for a poll.
  const Case cases[] = {
      {"paragraph of any kind goes", "<P>" + Marker("POLL") + "</P>", "<form>poll</form>"},
      {"centred block kind", "<p class=\"rvps1\">" + Marker("SITEMAP") + "</p>",
       "<div class=\"rvps1\"><ul>map</ul></div>"},
      {"right block kind", "<p class=\"rvps2\">" + Marker("sitemap") + "</p>",
       "<div class=\"rvps2\"><ul>map</ul></div>"},
      {"centred poll keeps its paragraph", "<p class=\"rvps1\">" + Marker("POLL") + "</p>",
       "<p class=\"rvps1\"><form>poll</form></p>"},
      {"left div of a block kind goes", "<div class=\"rvps0\">" + Marker("SITEMAP") + "</div>", "<ul>map</ul>"},
      {"bare marker", "x" + Marker("SITEMAP") + "y", "x<ul>map</ul>y"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPagePlugins(c.body, page, generators), c.expected) << c.name;
}

TEST_F(HubSite, KindsWithoutGeneratorsAndUnknownKinds) {
  Answer("rss", Out("<div>feed</div>"));
  // Four markers give two results: the rss answer and the marquee's comment. The youtube and
  // unknown kinds leave nothing behind, so a missing generator alone does not mean that a comment
  // appears.
  const std::string html = Marker("RSS") + Marker("YOUTUBE") + Marker("NOSUCHKIND") + Marker("MARQUEE");
  EXPECT_EQ(ExpandPagePlugins(html, page, generators),
            "<div>feed</div><!-- widget marquee: this kind of widget is not available yet -->");
  // A kind name from the page never breaks out of the comment.
  EXPECT_EQ(MissingGeneratorComment("a-->b<x>"), "<!-- widget abx: this kind of widget is not available yet -->");
}

TEST_F(HubSite, IdenticalMarkersShareTheFirstOutputAndRssCountsDistinctMarkers) {
  int served = 0;
  // The answer shows two counts: the number the pass hands over and how often this generator ran.
  // A second run for the repeated f=1 marker would show up in the second count; its first output
  // is reused instead, and f=2 gets 2.2.
  generators.Add("rss", [&](const std::string&, const PluginCall& call) {
    return testing::Out("<div>feed " + std::to_string(call.rssCounter) + "." + std::to_string(++served) + "</div>");
  });
  const std::string html = Marker("RSS", "f=1") + Marker("RSS", "f=1") + Marker("RSS", "f=2");
  EXPECT_EQ(ExpandPagePlugins(html, page, generators), "<div>feed 1.1</div><div>feed 1.1</div><div>feed 2.2</div>");
}

TEST_F(HubSite, MarkersGetTheSuffixAndPollsThePagePath) {
  Answer("pollhtml", Out(""));
  Answer("randomizer", Out(""));
  ExpandPagePlugins(Marker("POLLHTML") + Marker("RANDOMIZER", "ID=4"), page, generators);
  ASSERT_EQ(calls.size(), 2u);
  // The pollhtml generator gets the marker, then the page's suffix, then the page path; the
  // randomizer gets its marker alone.
  EXPECT_EQ(calls[0],
            "pollhtml 1 " + Marker("POLLHTML") + page.suffix + "<page_path>" + page.pageFolderPath + "</page_path>");
  EXPECT_EQ(calls[1], "randomizer 1 " + Marker("RANDOMIZER", "ID=4"));
}

TEST_F(HubSite, CssGoesIntoTheHead) {
  Answer("sitemap", Out("<ul/>", "#sitemap{display:inline;}"));
  Answer("inlineframe", Out("<iframe></iframe>", "<style>#f{}</style>"));
  const std::string result = ExpandPagePlugins(Page(Marker("SITEMAP") + Marker("INLINEFRAME")), page, generators);
  // Bare CSS is wrapped in a style element, while an answer that already brings one is placed as
  // it is. The inlineframe's block stands ahead of the sitemap's although its marker comes later
  // in the page.
  EXPECT_NE(result.find("<!--scripts--><style>#f{}</style><style type=\"text/css\">\r\n#sitemap{display:inline;}"
                        "</style><!--endscripts-->"),
            std::string::npos)
      << result;

  // Without the scripts marker the sitemap brings both markers along.
  const std::string bare = ExpandPagePlugins(Page(Marker("SITEMAP"), ""), page, generators);
  EXPECT_NE(bare.find("<!--scripts--><style type=\"text/css\">\r\n#sitemap{display:inline;}</style>"
                      "<!--endscripts--></head>"),
            std::string::npos)
      << bare;
}

TEST_F(HubSite, FooterCssGoesToTheSettings) {
  page.pageType = 111;
  // Earlier text in the setting shows that the RSS footer CSS is appended to what is there and
  // does not replace it.
  settings->CSS_FOOTERRSS = "old;";
  Answer("sitemap", Out("<ul/>", "#sitemap a{}"));
  Answer("rss", Out("<div/>", "#rss{}"));
  Answer("forms", Out("<form/>", "<style type=\"text/css\">.f{}</style>"));
  const std::string page1 = Page(Marker("SITEMAP") + Marker("RSS") + Marker("FORMS"));
  const std::string result = ExpandPagePlugins(page1, page, generators);
  EXPECT_EQ(settings->CSS_FOOTERSITEMAP, "#sitemap a{}");
  EXPECT_EQ(settings->CSS_FOOTERRSS, "old;#rss{}");
  EXPECT_EQ(settings->CSS_FOOTERFORMS, ".f{}");
  // Only the RSS widget's CSS also stays in the footer itself.
  EXPECT_EQ(result.find("#sitemap a{}"), std::string::npos);
  EXPECT_EQ(result.find(".f{}"), std::string::npos);
  EXPECT_NE(result.find("#rss{}"), std::string::npos);
}

TEST_F(HubSite, FormsStyleBlocksArePlacedOnce) {
  const std::string block = "<style type=\"text/css\">.bpr_1{}</style>";
  Answer("forms", Out("<a class=\"css_button bpr_1\">", block));
  const std::string placed = ExpandPagePlugins(Page(Marker("FORMS")), page, generators);
  // Placing the block renames bpr_1 to bpr_f_1, and the button's class must change with it, or the
  // rule would no longer match the button.
  EXPECT_NE(placed.find("<!--scripts--><style type=\"text/css\">.bpr_f_1{}</style>"), std::string::npos) << placed;
  EXPECT_NE(placed.find("<a class=\"css_button bpr_f_1\">"), std::string::npos);

  // The block already in the page: no second copy, and no renaming.
  const std::string again = ExpandPagePlugins(Page(Marker("FORMS"), "<!--scripts-->" + block), page, generators);
  // The first and last positions are equal when there is no second copy. The button keeps bpr_1
  // here, matching the rule already in the page.
  EXPECT_EQ(again.find(block), again.rfind(block));
  EXPECT_NE(again.find("<a class=\"css_button bpr_1\">"), std::string::npos);

  // A page without the scripts marker drops the block.
  EXPECT_EQ(ExpandPagePlugins(Page(Marker("FORMS"), ""), page, generators).find(".bpr_"), std::string::npos);
}

TEST_F(HubSite, RandomizersOfRootPagesLoseTheirParentLinks) {
  Answer("randomizer", Out("<img src=\"../images/a.png\">"));
  // An empty page folder makes this a root page, which stands in the web folder itself, so the
  // leading ../ has to go for the image to be found.
  page.pageFolder.clear();
  EXPECT_EQ(ExpandPagePlugins(Marker("RANDOMIZER", "ID=2"), page, generators),
            "<!--rand--><img src=\"images/a.png\"><!--/rand-->");
}

TEST_F(HubSite, HtmlCodeWithIncludes) {
  box.root.Write("app/data/Site/parts/box.html", "<b>included</b>");
  box.root.Write("app/data/Site/parts/self.html", "again <file>parts/self.html</file>");
  // This lies two levels above the project folder, exactly where the ../../secret.txt include
  // below points. Because the file exists, an empty result means that the path was refused, not
  // that nothing was found.
  box.root.Write("app/secret.txt", "secret");
  struct Case {
    const char* name;
    std::string code, expected;
  };
  // The code is percent-encoded, with a comma written as its character code 44. An included file's
  // text is followed by a line break, and a file element that is never closed stays in the page as
  // text.
  const Case cases[] = {
      {"decoded code", "%3Cp%3Ea&#44b%3C%2Fp%3E", "<p>a,b</p>"},
      {"include of the project", "%3Cfile%3Eparts%2Fbox%2Ehtml%3C%2Ffile%3E", "<b>included</b>\r\n"},
      {"include leading out of the project", "%3Cfile%3E..%2F..%2Fsecret%2Etxt%3C%2Ffile%3E", ""},
      {"include without its end", "%3Cfile%3Eparts", "<file>parts"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandPagePlugins(Marker("HTMLCODE", "<CODE>" + c.code + "</CODE>"), page, generators), c.expected)
        << c.name;
  // A file that includes itself ends.
  const std::string self =
      ExpandPagePlugins(Marker("HTMLCODE", "<CODE>%3Cfile%3Eparts%2Fself.html%3C%2Ffile%3E</CODE>"), page, generators);
  // Two copies of the word show that the include was followed more than once before the repetition
  // was cut off.
  EXPECT_TRUE(self.starts_with("again again ")) << self;
  // The older form.
  EXPECT_EQ(ExpandPagePlugins("<PLUGIN>%HTMLCODE&type=PLUGIN&CODE=%3Ci%3E&%<\\PLUGIN>", page, generators), "<i>");
}

TEST_F(HubSite, HtmlCodeLosesItsLeftDivWhenBlocksAreNotAligned) {
  settings->BLOCKSNOTALIGNED = true;
  const std::string marker = "<PLUGIN>%HTMLCODE&type=PLUGIN&<CODE>x</CODE>&%<\\PLUGIN>";
  EXPECT_EQ(ExpandPagePlugins("<div class=\"rvps0\">" + marker + "</div>", page, generators), "x");
}

TEST_F(HubSite, ThePassEndsOnOddMarkers) {
  // The answer is itself a marker, so a pass that expanded it again would never finish. Escaping
  // its opening tag keeps it from being found as a marker.
  Answer("sitemap", Out("<PLUGIN>%SITEMAP&type=PLUGIN&<\\PLUGIN>"));
  EXPECT_EQ(ExpandPagePlugins("a" + Marker("SITEMAP"), page, generators),
            "a&lt;PLUGIN&gt;%SITEMAP&type=PLUGIN&<\\PLUGIN>");
  // A marker without its end runs to the end of the page, so the trailing x vanishes with it and
  // the sitemap's answer takes its place.
  EXPECT_EQ(ExpandPagePlugins("a<PLUGIN>%SITEMAP&type=PLUGIN&x", page, generators),
            "a&lt;PLUGIN&gt;%SITEMAP&type=PLUGIN&<\\PLUGIN>");
  EXPECT_EQ(ExpandPagePlugins("<p>" + Marker("SITEMAP") + "</P><plugin>x<\\plugin>", page, generators),
            "&lt;PLUGIN&gt;%SITEMAP&type=PLUGIN&<\\PLUGIN><plugin>x<\\plugin>");
}

TEST_F(HubSite, MapScriptsFillTheMapPlaces) {
  std::string html = Page("<!--addtop--><!--addnew-->");
  PlaceMapScript(html, "<header><script src=\"maps.js\"></script></header>var m=1;<multi>shared</multi>");
  // With the addtop marker present, the header part goes ahead of it and the remaining script
  // behind it; the multi part is dropped.
  EXPECT_NE(html.find("<script src=\"maps.js\"></script><!--addtop-->var m=1;"), std::string::npos) << html;
  EXPECT_EQ(html.find("shared"), std::string::npos);
  EXPECT_NE(html.find("$(document).ready(function(){initialize();});\r\n</script>\r\n<!--endscripts-->"),
            std::string::npos);

  std::string plain = Page("");
  PlaceMapScript(plain, "<header>h</header><multi>m</multi>");
  // Without the map markers, the header and multi parts both go right after the scripts marker.
  EXPECT_NE(plain.find("<!--scripts-->hm"), std::string::npos) << plain;
}

TEST(PagePlacements, InsertAfterBodyTag) {
  // The tag is found whatever its case, and the text goes in behind its closing bracket, so its
  // attributes stay whole.
  EXPECT_EQ(InsertAfterBodyTag("<head></head><BODY class=\"a\">x", "T"), "<head></head><BODY class=\"a\">\r\nTx");
  EXPECT_EQ(InsertAfterBodyTag("no body", "T"), "no body");
}

TEST_F(HubSite, ExpandedPagesPassTidy) {
  Answer("sitemap", Out("<ul><li>a</li></ul>", "#sitemap{display:inline;}"));
  Answer("rss", Out("<div>feed</div>", "#rss{}"));
  const std::string html = ExpandPagePlugins(Page("<p class=\"rvps1\">" + Marker("SITEMAP") + "</p>\r\n<p>" +
                                                  Marker("RSS") + "</p>\r\n<p>" + Marker("MARQUEE") + "</p>"),
                                             page, generators);
  ::vlm::testing::TempFolder folder;
  const std::string file = folder.Write("page.html", html);
  // Tidy exits with 1 for warnings and 2 for errors, so the check tolerates warnings. Its messages
  // go to standard error, which is redirected to make them part of the failure text.
  const ::vlm::testing::CommandResult tidy = ::vlm::testing::RunCommand("tidy -e -q " + file + " 2>&1");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << html;
}

}  // namespace
}  // namespace vlm
