// The page object pass: aligned objects, heading paragraphs and scrollable
// blocks in both HTML flavours, the media viewer's player, login forms and
// what the pass hands to the subsystems that come later.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/testing/program_home.h"
#include "generation/core/outside_services.h"
#include "generation/core/passes/page_objects.h"
#include "generation/core/passes/scrollable_blocks.h"
#include "generation_site.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// The HTML flavour of a project, set for one test and forgotten after it.
class PageObjects : public ::testing::Test {
 protected:
  // A test that does not call UseFlavour itself runs as XHTML.
  void SetUp() override { UseFlavour("XHTML"); }
  // Both value sets are shared by the whole process, so a flavour or paragraph tag left in them
  // would reach later tests.
  void TearDown() override {
    projectValues() = {};
    projectOutputValues() = {};
  }
  // The flavour goes to two places, the name into the output values and what SetHtmlFlavour makes
  // of it into the project values. Calling this again in the middle of a test switches the flavour
  // for the Convert calls that follow.
  static void UseFlavour(const std::string& htmlOutput) {
    projectOutputValues().htmlOutput = htmlOutput;
    SetHtmlFlavour(projectValues(), htmlOutput, "");
  }
  // An empty request keeps page id, page type and forms out of play, so the tables below see just
  // the rewriting of the markup.
  static std::string Convert(const std::string& html) { return ConvertPageObjects(html, {}).html; }
};

// The name is printed when a row fails, since the loops compare many rows on one line of code.
struct Row {
  const char* name;
  const char* html;
  const char* expected;
};

// In these rows rvps1 means centred and rvps2 right, and a paragraph without a class gives left. A
// paragraph around a table, layer or script object becomes a div, because HTML does not let a p
// hold block elements. Where the aligned tag stands before a block or a list, the tag stays and
// its class turns into an align attribute.
TEST_F(PageObjects, AlignedObjectsWithoutHtml5) {
  // The nested row needs the end tag that matches the outer table: stopping at the first one would
  // close the outer div inside the inner table. The last rows fix the limits. A capital P is not
  // recognised and a paragraph without its end stays as it was, but a table tag that is cut off
  // still gets its paragraph aligned.
  const Row rows[] = {
      {"centred table paragraph", "<p class=\"rvps1\"><table border=\"1\">\r\n<tr><td>x</td></tr></table> </p>",
       "<div align=\"center\">\r\n    <table border=\"1\"><tr><td>x</td></tr></table></div>"},
      {"right table, nested centred table",
       "a<p class=\"rvps2\"><table><tr><td><p class=\"rvps1\"><table><tr><td>i</td></tr></table></p></td></tr>"
       "</table></p>b",
       "a<div align=\"right\">\r\n    <table><tr><td><div align=\"center\">\r\n    <table><tr><td>i</td></tr>"
       "</table></div></td></tr></table></div>b"},
      {"aligned table in another element", "<td class=\"rvps1\"><table>", "<td align=\"center\"><table>"},
      {"reflected picture", "<p class=\"rvps1\"><img class=\"reflect\" src=\"a.jpg\"></p>",
       "<div align=\"center\"><img class=\"reflect\" src=\"a.jpg\"></div>"},
      {"effect link", "<p><a href=\"javascript:void(0)\" onclick=\"mootools.go()\">Go</a></p>",
       "<div align=\"left\"><a href=\"javascript:void(0)\" onclick=\"mootools.go()\">Go</a></div>"},
      {"centred effect link", "<p class=\"rvps1\"><a href=\"javascript:void(0)\" onclick=\"mootools.go()\">Go</a></p>",
       "<div align=\"center\"><a href=\"javascript:void(0)\" onclick=\"mootools.go()\">Go</a></div>"},
      {"hidden layer", "<p class=\"rvps2\"><div class=\"hd\" id=\"hdp1\">x</div></p>",
       "<div align=\"right\"><div class=\"hd\" id=\"hdp1\">x</div></div>"},
      {"counter", "<p class=\"rvps2\">%COUNTER(HIDDEN)%</p>", "<div align=\"right\">%COUNTER(HIDDEN)%</div>"},
      {"aligned block and list", "<p class=\"rvps1\"><div>d</div><p class=\"rvps2\"><ul>",
       "<p align=\"center\"><div>d</div><p align=\"right\"><ul>"},
      {"site search", "<p class=\"rvps1\">%SITESEARCH(a)%</p>", "<div align=\"center\">%SITESEARCH(a)%</div>"},
      {"marker in another case", "<P class=\"rvps1\"><img class=\"reflect\" src=\"a.jpg\"></p>",
       "<P class=\"rvps1\"><img class=\"reflect\" src=\"a.jpg\"></p>"},
      {"unclosed paragraph", "<p class=\"rvps1\">%SITESEARCH(a)%", "<p class=\"rvps1\">%SITESEARCH(a)%"},
      {"unclosed table tag", "<p class=\"rvps1\"><table border=1", "<p align=\"center\"><table border=1"},
  };
  for (const Row& r : rows) EXPECT_EQ(Convert(r.html), r.expected) << r.name;
}

TEST_F(PageObjects, AlignedTablesInHtml5) {
  UseFlavour("HTML5");
  // The margin is put in front of the table's own style, so width:50% becomes margin:0
  // auto;width:50%, and a table with a margin of its own keeps that alone. The row with a plain
  // table first makes sure that the style goes to the table inside the aligned div and not to the
  // first one on the page. The paragraph form gets the div but no margin.
  const Row rows[] = {
      {"centred, with a style", "<div class=\"rvps1\"><table style=\"width:50%\"></table></div>",
       "<div style=\"text-align:center\"><table style=\"margin:0 auto;width:50%\"></table></div>"},
      {"centred, without a style, after a plain table", "<table></table><div class=\"rvps1\"><table></table></div>",
       "<table></table><div style=\"text-align:center\"><table style=\"margin:0 auto;\"></table></div>"},
      {"a margin of its own", "<div class=\"rvps1\"><table style=\"margin:4px\"></table></div>",
       "<div style=\"text-align:center\"><table style=\"margin:4px\"></table></div>"},
      {"right", "<div class=\"rvps2\"><table class=\"t\"></table></div>",
       "<div style=\"text-align:right\"><table class=\"t\" style=\"margin-left:auto;\"></table></div>"},
      {"paragraph form", "<p class=\"rvps1\"><table></table></p>",
       "<div style=\"text-align:center\">\r\n    <table></table></div>"},
      // HTML5 has no align attribute: blocks and lists are aligned by style.
      {"aligned block and list", "<div class=\"rvps1\"><div>d</div><div class=\"rvps2\"><ul>",
       "<div style=\"text-align:center\"><div>d</div><div style=\"text-align:right\"><ul>"},
  };
  for (const Row& r : rows) EXPECT_EQ(Convert(r.html), r.expected) << r.name;
}

TEST_F(PageObjects, HeadingParagraphs) {
  // The classes fit a scheme of six heading levels per alignment: left from 6, centred from 12,
  // right from 18 and justified from 24. So rvps14 is 14 - 12 = 2 steps on, a centred h3, and
  // rvps29 is 29 - 24 = 5 steps on, a justified h6. Classes 5 and 30 lie just outside the range
  // and must stay paragraphs. The span and the link lose their text classes, so that the heading's
  // own look applies.
  const Row plain[] = {
      {"centred h3", "<p class=\"rvps14\"><span class=\"rvts40\">Title</span></p>",
       "<div align=\"center\"><h3>Title</h3></div>"},
      {"left h1", "x<p class=\"rvps6\">One</p>y", "x<h1>One</h1>y"},
      {"justified h6", "<p class=\"rvps29\">Six</p>", "<div align=\"justify\"><h6>Six</h6></div>"},
      {"right h2, link class dropped", "<p class=\"rvps19\"><a class=\"rvts12\" href=\"a.html\">Go</a></p>",
       "<div align=\"right\"><h2><a href=\"a.html\">Go</a></h2></div>"},
      {"not a heading class", "<p class=\"rvps5\">x</p><p class=\"rvps30\">y</p>",
       "<p class=\"rvps5\">x</p><p class=\"rvps30\">y</p>"},
      {"unclosed", "<p class=\"rvps14\">Open", "<p class=\"rvps14\">Open"},
  };
  for (const Row& r : plain) EXPECT_EQ(Convert(r.html), r.expected) << r.name;

  UseFlavour("HTML5");
  // Here the wrapper carries the plain alignment classes rvps0 to rvps3 in place of an align
  // attribute. A left heading gets a wrapper too, whereas in XHTML it stands alone.
  const Row html5[] = {
      {"centred h3", "<div class=\"rvps14\">Title</div>", "<div class=\"rvps1\"><h3>Title</h3></div>"},
      {"justified h6", "<div class=\"rvps29\">Six</div>", "<div class=\"rvps3\"><h6>Six</h6></div>"},
      {"left h1", "<div class=\"rvps6\">One</div>", "<div class=\"rvps0\"><h1>One</h1></div>"},
  };
  for (const Row& r : html5) EXPECT_EQ(Convert(r.html), r.expected) << r.name;
  // With p as the paragraph tag the headings are looked for in p elements, but the wrapper that
  // comes out is still a div. By the scheme above, rvps20 is 20 - 18 = 2 steps on, a right h3.
  projectOutputValues().html5ParagraphTag = "p";
  EXPECT_EQ(Convert("<p class=\"rvps20\">R</p>"), "<div class=\"rvps2\"><h3>R</h3></div>");
}

TEST_F(PageObjects, ScrollableBlocks) {
  // Quotes and angle brackets are dropped from a size, so 1px"><script>x shrinks to 1pxscriptx and
  // stays inside the style attribute. A size that is not given leaves its property empty, as in
  // "width:;", and a block without its end tag is not touched.
  const Row rows[] = {
      {"sizes", "a<SCROLLABLE><SC_HEIGHT>200px</SC_HEIGHT><SC_WIDTH>50%</SC_WIDTH>text</SCROLLABLE>b",
       "a<div style=\"width:50%; overflow:auto;height:200px;\">text</div>b"},
      {"a size cannot end the attribute", "<SCROLLABLE><SC_HEIGHT>1px\"><script>x</SC_HEIGHT>t</SCROLLABLE>",
       "<div style=\"width:; overflow:auto;height:1pxscriptx;\">t</div>"},
      {"unclosed", "<SCROLLABLE>t", "<SCROLLABLE>t"},
  };
  for (const Row& r : rows) EXPECT_EQ(ConvertScrollableBlocks(r.html), r.expected) << r.name;
}

// The rewritten objects leave a page that tidy reads without errors in both
// flavours (warnings, such as align attributes, are allowed).
TEST_F(PageObjects, ConvertedPagePassesTidy) {
  testing::TempFolder folder;
  for (const char* flavour : {"XHTML", "HTML5"}) {
    UseFlavour(flavour);
    // The pass looks for paragraphs in div elements under HTML5 and in p elements under XHTML, so
    // the sample is built with the matching tag to get its heading and tables converted.
    const std::string p = flavour == std::string("HTML5") ? "div" : "p";
    const std::string body =
        "<" + p + " class=\"rvps14\"><span class=\"rvts40\">Title</span></" + p + ">\r\n" + "<" + p +
        " class=\"rvps1\"><table border=\"1\"><tr><td><" + p +
        " class=\"rvps2\"><table><tr><td>i</td></tr>"
        "</table></" +
        p + "></td></tr></table></" + p + ">\r\n" +
        "<p class=\"rvps1\"><img class=\"reflect\" src=\"a.jpg\" alt=\"a\"></p>\r\n" +
        "<p class=\"rvps2\">%COUNTER(HIDDEN)%</p>\r\n" +
        "<SCROLLABLE><SC_HEIGHT>90px</SC_HEIGHT><SC_WIDTH>50%</SC_WIDTH><p>scrolled</p></SCROLLABLE>\r\n" + "<" + p +
        " class=\"rvps25\"><a class=\"rvts12\" href=\"b.html\">Link</a></" + p + ">\r\n";
    const std::string page =
        "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n" + Convert(body) + "</body></html>\r\n";
    const std::string file = folder.Write(std::string(flavour) + ".html", page);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + file);
    // Tidy answers 0 or 1 for a page without errors and 2 for errors. A negative code means that
    // the command gave no exit code at all, which the second check alone would let pass.
    EXPECT_GE(tidy.exitCode, 0) << "tidy did not run: " << tidy.output;
    EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << page;
  }
}

// Records what the pass asks of the later subsystems.
class RecordingOutside : public OutsideServices {
 public:
  // Each override adds its own mark to the end of the page, so the order of the marks in the
  // result shows the order of the calls. The request is copied because the test reads it after the
  // conversion has returned.
  std::string ExpandPagePlugins(const std::string& html, const PluginRequest& request) override {
    plugins = request;
    return html + "[plugins]";
  }
  // The last argument goes in and out: what is appended here is expected back as the result's
  // tooltipStyles.
  std::string InsertTooltipScripts(const std::string& html, int, const std::string&, std::string& used) override {
    used += "tip1|";
    return html + "[tooltips]";
  }
  std::string ConvertBorderTags(const std::string& html, const std::string& variant, const std::string&) override {
    return html + "[border " + variant + "]";
  }
  std::string ConvertForms(const std::string& html, const FormRequest& request) override {
    return html + "[forms " + request.fileName + "]";
  }
  PluginRequest plugins;
  // Being the last member, it is built after plugins and destroyed before it, so the port does not
  // refer to an object whose fields are gone.
  ScopedPort<OutsideServices> installed{setOutsideServices, *this};
};

using PageObjectsSite = testing::GenerationSite;

TEST_F(PageObjectsSite, LaterSubsystemsAndLoginForms) {
  RecordingOutside outside;
  // Page 12's entry must go while 112@0 stays, although 112@0| contains the text 12@0|. An entry
  // therefore has to be matched from its start and not by a plain search.
  Settings().LOGIN_FORMS = "112@0|12@0|7@0|";
  Settings().CSS_FOOTERRSS = "rss";
  PageObjectsRequest request;
  request.pageId = 12;
  request.pageType = 111;
  request.convertForms = true;
  request.randomizerEntry = true;
  request.fileName = "contact.html";
  const PageObjectsResult result = ConvertPageObjects("<PLUGIN>&a=1&<\\PLUGIN><BORDER=1>", request);
  // The page text itself is unchanged since the recorder only appends, and the marks show plugins
  // first, then tooltips, borders and forms.
  EXPECT_EQ(result.html, "<PLUGIN>&a=1&<\\PLUGIN><BORDER=1>[plugins][tooltips][border r][forms contact.html]");
  EXPECT_EQ(result.tooltipStyles, "tip1|");
  EXPECT_EQ(outside.plugins.extraParameters, "&RVBGCOLOR=16777215&FRAMES=FALSE&");
  EXPECT_EQ(outside.plugins.projectFolder, project);
  EXPECT_EQ(Settings().LOGIN_FORMS, "112@0|7@0|");
  EXPECT_EQ(Settings().CSS_FOOTERRSS, "");

  // The same request goes through again with another id, so the list must lose the entry of page 7
  // and keep the one of page 112.
  request.pageId = 7;
  ConvertPageObjects("x", request);
  EXPECT_EQ(Settings().LOGIN_FORMS, "112@0|");
}

TEST_F(PageObjectsSite, MediaViewerPlayerGoesToTheRandomizerFolderOnce) {
  const std::string program = box.root.path() + "program/";
  // The player is looked up in the program folder, so the test puts its own in place before the
  // first conversion.
  testing::ScopedProgramFolder programFolder(program);
  box.root.Write("program/plugins/zivuziriv/zivuziriv.swf", "player-1");
  PageObjectsRequest request;
  request.randomizerEntry = true;
  request.pageFolder = "plugins/randomizer/";
  ConvertPageObjects("<embed src=zivuziriv.swf>", request);
  // The page folder plugins/randomizer/ is written as rnd/ in the site. The recorded size is 8,
  // the length of "player-1".
  EXPECT_EQ(testing::ReadFileBytes(project + "web/rnd/zivuziriv.swf"), "player-1");
  EXPECT_EQ(Settings().ZIVUZIRIVSIZE, 8);

  // Equal sizes mean that the change cannot be seen from the size, and the copy already in rnd/ is
  // expected to stay.
  box.root.Write("program/plugins/zivuziriv/zivuziriv.swf", "player-2");  // the same size
  ConvertPageObjects("<embed src=zivuziriv.swf>", request);
  EXPECT_EQ(testing::ReadFileBytes(project + "web/rnd/zivuziriv.swf"), "player-1");

  // The recorded size still matches, but media/ has no player yet, so one is copied there, now
  // with the changed bytes. The size on its own must not decide.
  request.pageFolder = "media/";
  ConvertPageObjects("<embed src=zivuziriv.swf>", request);
  EXPECT_EQ(testing::ReadFileBytes(project + "web/media/zivuziriv.swf"), "player-2");

  // With no player in the program folder nothing is copied, the conversion still returns, and the
  // recorded size keeps its last value.
  std::filesystem::remove(program + "plugins/zivuziriv/zivuziriv.swf");
  request.pageFolder = "other/";
  ConvertPageObjects("<embed src=zivuziriv.swf>", request);
  EXPECT_FALSE(testing::ReadFileBytes(project + "web/other/zivuziriv.swf").size());
  EXPECT_EQ(Settings().ZIVUZIRIVSIZE, 8);
}

}  // namespace
}  // namespace vlm
