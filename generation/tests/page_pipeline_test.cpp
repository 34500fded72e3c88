// The per-page pipeline over the fixture site: where each kind of page is
// written, the redirect scripts of external links, the header picture and
// the sub-sub layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/core/export/export_context.h"
#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/testing/fakes.h"
#include "generation/core/pipeline/header_image.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "generation/core/pipeline/subsub_layout.h"
#include "generation/tests/pipeline_site.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Writes a fixed page around the record's stored text, as the document
// export would around the document.
class TextPageExporter : public PageExporter {
 public:
  // The order matters: the counter and the number of rules are noted before the export adds a rule
  // of its own, and the rule is added before the failure is returned. A failed footer export
  // therefore still leaves its button style behind, which the footer test relies on.
  PageExportResult Export(Dataset& pages, ExportContext& context, const PageExportRequest& request) override {
    counters.push_back(context.page.containerCounter);
    rulesBefore.push_back(context.PageRules().size());
    if (context.page.randomizerExport) context.AddPageRule("color:red;");
    if (fail) return {.message = "export failed"};
    return {.ok = true,
            .html = "<!DOCTYPE html>\r\n<html><head><title>" + request.title +
                    "</title>\r\n<link type=\"text/css\" href=\"" + request.externalCss +
                    "\" rel=\"stylesheet\">\r\n</head>\r\n<body>" + pages.FieldByName("W_PAGE").AsString() +
                    "</body></html>"};
  }
  bool fail = false;
  std::vector<int> counters;
  std::vector<size_t> rulesBefore;  // page rules the context held when the export began

 private:
  // Declared last, so it is built once the other fields exist and destroyed before them.
  ScopedPort<PageExporter> installed_{setPageExporter, *this};
};

// Pages go through the fixed-text exporter above, so a test controls the body through W_PAGE
// alone, and the sink collects the messages that a user would get.
class PagePipelineTest : public testing::PipelineSite {
 protected:
  void SetUp() override {
    PipelineSite::SetUp();
    // The base class has to prepare the site first, because this changes its settings. Header
    // pictures are off by default here and are switched on by the tests that draw them.
    Settings().PAGEHEADERSON = false;
  }
  // RenderPage takes no page id and works on the current record, so Page has to move there first.
  RenderedPage Render(int id, bool batch, bool write = true) {
    Page(id);
    return RenderPage({.batch = batch, .write = write});
  }
  TextPageExporter exporter;
  testing::RecordingSink sink;
};

TEST_F(PagePipelineTest, BatchPagesGoToTempdocFootersToTheSite) {
  SetFields(25, {{"W_PAGE", "<p>Hello</p>"}});
  const RenderedPage page = Render(25, true);
  EXPECT_FALSE(fs::exists(Web() + "documents/my_page.html"));
  const std::string stored = LoadTextFile(project + "tempdoc/documents/my_page.html");
  EXPECT_EQ(Trim(stored), Trim(page.html));
  // Each position must be smaller than the next: keywords, start marker, end marker, end of the
  // head. A part that is missing gives npos and breaks the chain.
  const size_t meta = stored.find("<meta name=\"keywords\"");
  const size_t scripts = stored.find("<!--scripts-->");
  const size_t end = stored.find("<!--endscripts-->");
  EXPECT_TRUE(meta < scripts && scripts < end && end < stored.find("</head>")) << stored;
  EXPECT_TRUE(Contains(stored, "<div id=\"page\"><div id=\"content\"><!--page--><p>Hello</p><!--/page--></div>"))
      << stored;
  EXPECT_FALSE(fs::exists(project + "tempdoc/documents/temp_my_page.html"));

  SetFields(26, {{"W_PAGE", "x"}});
  // A page of type 145 is expected to give neither text nor a file. The type is a number, so it is
  // set on the record directly and not through SetFields.
  Dataset& splitter = Page(26);
  splitter.Edit();
  splitter.FieldByName("W_PAGETYPE").SetInteger(145);
  splitter.Post();
  EXPECT_TRUE(Render(26, true).html.empty());
  EXPECT_FALSE(fs::exists(project + "tempdoc/my_page_1.html"));

  // A footer is written into the site even in a build and even empty; its
  // element ids start at 1000.
  exporter.fail = true;
  // The exporter fails from here on, which gives the empty footer and the message checked below.
  const RenderedPage footer = Render(22, true);
  EXPECT_TRUE(footer.html.empty());
  EXPECT_TRUE(fs::exists(Web() + "documents/22.html"));
  EXPECT_EQ(exporter.counters.back(), 1000);
  EXPECT_TRUE(sink.Contains("export failed"));
  // The footer's button styles are kept for the next footer, not for pages.
  EXPECT_EQ(Trim(LoadTextFile(project + "randomizer/button_styles.css")), "color:red;");
  // Page 30 starts with the one rule that the file kept, page 24 with none. The exports still
  // fail, but the number of rules is noted before that.
  Render(30, true);
  EXPECT_EQ(exporter.rulesBefore.back(), 1u);
  Render(24, true);
  EXPECT_EQ(exporter.rulesBefore.back(), 0u);
}

TEST_F(PagePipelineTest, SecondFailedWriteIsReportedAndAnswered) {
  // The pause between the two attempts is recorded by the fake clock and not really waited for.
  testing::FakeClock clock;
  SetFields(25, {{"W_PAGE", "<p>Hello</p>"}});
  // The x inside keeps the folder from being empty, so it cannot be cleared away by removing a
  // single entry, and both attempts fail.
  fs::create_directories(Web() + "documents/my_page.html/x");  // a folder where the page goes
  const RenderedPage page = Render(25, false);
  EXPECT_TRUE(page.writeFailed);
  // One pause of 500 milliseconds means two attempts: write, wait, write again, then report.
  EXPECT_EQ(clock.sleeps, std::vector<int>{500});
  EXPECT_TRUE(sink.Contains("Page 25 could not be written to " + Web() + "documents/my_page.html"))
      << sink.messages.size();

  // With the folder gone the same page must be written normally, so the failure leaves nothing
  // behind that blocks it.
  fs::remove_all(Web() + "documents/my_page.html");
  EXPECT_FALSE(Render(25, false).writeFailed);
  EXPECT_TRUE(fs::exists(Web() + "documents/my_page.html"));
  EXPECT_TRUE(fs::exists(project + "tempdoc/documents/my_page.html"));  // the preview copy
}

TEST_F(PagePipelineTest, IntroPageFollowsItsMenuFlag) {
  SetFields(23, {{"W_PAGE", "Intro"}});
  // A leftover i.html is planted to show that an intro page in the menu is written as index.html
  // and that the old file goes.
  std::ofstream(Web() + "i.html") << "old";
  Render(23, true);
  EXPECT_TRUE(fs::exists(Web() + "index.html"));
  EXPECT_FALSE(fs::exists(Web() + "i.html"));
  // The page lies in the root, so its style sheet is reached through documents/ and without ../.
  EXPECT_TRUE(Contains(LoadTextFile(Web() + "index.html"), "href=\"documents/textstyles_nf.css\""));
  const auto written = fs::last_write_time(Web() + "index.html");
  // The time is set back by an hour so that a second write would show even where file times are
  // coarse. The old time must survive, since the content has not changed.
  fs::last_write_time(Web() + "index.html", written - std::chrono::hours(1));
  Render(23, true);
  EXPECT_EQ(fs::last_write_time(Web() + "index.html"), written - std::chrono::hours(1));

  Dataset& intro = Page(23);
  intro.Edit();
  // Out of the menu, the intro page switches the index off. A build then writes no i.html, while
  // rendering the page alone does.
  intro.FieldByName("W_NOTINMENU").SetBoolean(true);
  intro.Post();
  Render(23, true);
  EXPECT_TRUE(Settings().INDEX_DISABLED);
  EXPECT_FALSE(fs::exists(Web() + "i.html"));
  Render(23, false);
  EXPECT_TRUE(fs::exists(Web() + "i.html"));
}

TEST_F(PagePipelineTest, ExternalLinksRedirectSafely) {
  // Quotes, a backslash and a dollar sign all mean something inside a PHP string, so the address
  // has to be escaped to come out of the script as it went in.
  const std::string link = "https://example.com/a?q='x'&p=\\$HOME";
  SetFields(42, {{"W_SPECIALPAGEID", "go.php"}, {"W_EXTERNLINK", link}});
  // A redirect gives no page text, and its script goes straight into the site even in a build.
  EXPECT_TRUE(Render(42, true).html.empty());
  const std::string script = Web() + "documents/go.php";
  // Lint proves just that the script parses. Whether the address survived shows only when the
  // script is run, which the server below does.
  const auto lint = testing::RunCommand("php -l '" + script + "'");
  ASSERT_EQ(lint.exitCode, 0) << lint.output;
  {
    testing::PhpServer server(Web());
    // Redirects are not followed, so the script's own answer is what gets read, and error answers
    // are kept so that their headers can be printed on failure.
    const std::string answer = testing::CommandOutput(
        "php -r '$c = stream_context_create([\"http\" => [\"follow_location\" => 0, \"ignore_errors\" => true]]);"
        " file_get_contents($argv[1], false, $c); echo implode(\"\\n\", $http_response_header);' '" +
        server.Url("/documents/go.php") + "'");
    EXPECT_TRUE(Contains(answer, " 303 ")) << answer;
    // The line end is part of the match, so an address with something added after it would not
    // pass.
    EXPECT_TRUE(Contains(answer, "Location: " + link + "\n") || Contains(answer, "Location: " + link + "\r")) << answer;
  }

  // The script of the first run has to go first, or the check that none is written would find the
  // old one.
  fs::remove(script);
  // A line break in the address would start a header of its own in the answer. No script is
  // written then, and the message names the page.
  SetFields(42, {{"W_EXTERNLINK", "https://example.com/\r\nSet-Cookie: x=1"}});
  Render(42, true);
  EXPECT_FALSE(fs::exists(script));
  EXPECT_TRUE(sink.Contains("page 42")) << sink.messages.size();

  // With an .html name the link becomes a page with a frame. The address is escaped for the
  // attribute, so its quote and brackets cannot end the tag.
  SetFields(42, {{"W_SPECIALPAGEID", "x.html"}, {"W_EXTERNLINK", "https://example.com/?a=1&b=\"><script>"}});
  const std::string page = Render(42, true).html;
  EXPECT_TRUE(Contains(page, "src=\"https://example.com/?a=1&amp;b=&quot;&gt;&lt;script&gt;\"")) << page;
  EXPECT_TRUE(Contains(page, "height:1200px;width:99%;")) << page;

  // An address that would run a script stays as a frame that shows nothing.
  SetFields(42, {{"W_EXTERNLINK", " JavaScript:alert(1)"}});
  // The leading space and the mixed case are there because browsers ignore both when they read the
  // scheme, so the check must too.
  const std::string scripted = Render(42, true).html;
  EXPECT_TRUE(Contains(scripted, "<iframe name=\"extern\" src=\"#\"")) << scripted;
  EXPECT_FALSE(Contains(scripted, "alert(1)")) << scripted;
}

constexpr const char* kHeaderLook =
    "[PAGEHEADERIMAGE]\r\nFONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nFONTCOLOR 255\r\nBACKIMAGEON FALSE\r\n"
    "BACKCOLOR 16777215\r\nIMAGEWIDTH 40\r\nIMAGEHEIGHT 30\r\nRECTTOP 0\r\nRECTBOTTOM 30\r\n[END]\r\n";

TEST_F(PagePipelineTest, HeaderPictureAndSubSubLayout) {
  Settings().PAGEHEADERSON = true;
  // The HTML around the picture comes from the user's template folder and the look from the
  // standard one, so both files take part. The look is appended to keep what the fixture's file
  // already holds.
  std::ofstream(project + "template_user/site.ini")
      << "[PAGEHEADER]\r\n<img src=\"%PageHeaderImage%\" width=\"%width%\">\r\n[END]\r\n";
  std::ofstream(project + "template/site.ini", std::ios::app) << "\r\n" << kHeaderLook;
  ClearSiteIniCache();
  SetFields(25, {{"W_NAME", "My Header"}, {"W_PAGE", "%PAGEHEADER%<p>Top</p>"}});
  const std::string top = Render(25, true).html;
  const std::string picture = Web() + "documents/H_My_Header_25.gif";
  ASSERT_TRUE(fs::exists(picture)) << top;
  // The expected width is read back from the drawn file, so the check holds whatever width the
  // text gets.
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPictureSize(picture, width, height));
  EXPECT_TRUE(Contains(top, "<img src=\"../documents/H_My_Header_25.gif\" width=\"" + std::to_string(width) + "\""))
      << top;
  EXPECT_TRUE(Contains(top, "alt=\"My Header\"")) << top;

  // A level-1 page in the menu that places the sub-sub menu itself.
  Settings().SUBSUBPOS = 3;
  // An empty name gives this page no header, and the macro in its text marks where the sub-sub
  // menu goes.
  SetFields(26, {{"W_NAME", ""}, {"W_PAGE", "<p>Sub</p>%SUBMENUS%"}});
  const std::string sub = Render(26, true).html;
  EXPECT_TRUE(Contains(sub, "<div id=\"body\" style=\"height:40px\"><!--subpage-->")) << sub;
  EXPECT_TRUE(Contains(sub, "<p>Sub</p>    <div align=\"center\">")) << sub;
  EXPECT_TRUE(Contains(sub, "<div class=\"subsub-top\"><!--ssmenu-->")) << sub;
  EXPECT_TRUE(Contains(sub, "<!--/subpage-->")) << sub;
  EXPECT_FALSE(Contains(sub, "%SUBMENUS%")) << sub;
  EXPECT_FALSE(Contains(sub, "parsed_src")) << sub;
  EXPECT_FALSE(Contains(sub, "id=\"menu\"")) << sub;  // the page holds its menu itself
  EXPECT_FALSE(Contains(sub, "</html></body>")) << sub;

  // Unchanged, without REFRESHALL, the page keeps its body.
  Settings().REFRESHALL = false;
  Dataset& pages = Page(26);
  dm().KeepChangedFlags = true;  // posting would mark the page changed again
  pages.Edit();
  pages.FieldByName("W_CHANGED").SetBoolean(false);
  pages.Post();
  dm().KeepChangedFlags = false;
  const std::string kept = Render(26, true).html;
  // The sub-page frame is missing while the text is still there, which shows that the layout step
  // was left out and not the page.
  EXPECT_FALSE(Contains(kept, "<!--subpage-->")) << kept;
  EXPECT_TRUE(Contains(kept, "<p>Sub</p>")) << kept;
}

// A page header is text whatever the name holds: no tag, no script and, in a
// PHP page, no code of the name runs; a name longer than a file name may be
// still gets its picture.
TEST_F(PagePipelineTest, HeaderTextIsNeverMarkupOrCode) {
  Settings().PAGEHEADERSON = true;
  Settings().PAGEHEADERALT = true;
  // The two halves "PHP" and "RAN" are joined only if the code runs. Printing the name as text can
  // never give PHPRAN, so finding that word in the output proves execution.
  const std::string name = "Tips <b>new</b> \"><script>alert(1)</script> <?php echo \"PHP\".\"RAN\"; ?> 'x'";
  SetFields(24, {{"W_NAME", name}});
  // The page has PHP of its own, which must stay as it is, and only the name put in by the macros
  // is escaped. The template uses the name in an attribute and as text, so the quotes have to be
  // escaped as well as the brackets.
  const std::string page =
      ExpandPageHeaderImage(Settings(), "<?php echo 'ok'; ?><div>%PAGEHEADER%</div>", Page(24),
                            "<h1 class=\"pageheader\" title=\"%PAGEHEADER%\">%PageHeaderText%</h1>");
  const std::string shown =
      "Tips &lt;b&gt;new&lt;/b&gt; &quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; &lt;?php echo "
      "&quot;PHP&quot;.&quot;RAN&quot;; ?&gt; &#39;x&#39;";
  EXPECT_EQ(page, "<?php echo 'ok'; ?><div><h1 class=\"pageheader\" title=\"" + shown + "\">" + shown + "</h1></div>");
  testing::TempFolder scratch;
  const testing::CommandResult run = testing::RunCommand("php -n '" + scratch.Write("p.php", page) + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(Contains(run.output, "PHPRAN")) << run.output;

  HeaderImageOptions options;
  options.imageSettings =
      "FONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nFONTCOLOR 255\r\nBACKIMAGEPATH head.PNG\r\nIMAGEWIDTH 40\r\n"
      "IMAGEHEIGHT 30\r\nRECTTOP 0\r\nRECTBOTTOM 30\r\n";
  // The name is cut from 300 to 200 characters. With H_ in front and _24.png behind, that makes
  // 209, below the 255 that common file systems allow.
  SetFields(24, {{"W_NAME", std::string(300, 'n')}});
  ExpandPageHeaderImage(Settings(), "%PAGEHEADER%", Page(24), "<img src=\"%PageHeaderImage%\">", options);
  EXPECT_TRUE(fs::exists(Web() + "documents/H_" + std::string(200, 'n') + "_24.png"))
      << (sink.messages.empty() ? "" : sink.messages.back().text);
}

TEST_F(PagePipelineTest, LayoutPagesTakeThePageBackground) {
  // The attributes are what the page itself brings for its background, the body is the tag of the
  // layout, and the flag says whether a page header stands above.
  struct Case {
    const char* name;
    const char* attributes;
    const char* body;
    bool header;
    const char* expected;
  } cases[] = {
      {"colour into a new style", "style=\"background: #ff0000;\"", "<body class=\"x\">", false,
       "<body style=\"background: #ff0000;\" class=\"x\">"},
      {"old background replaced, the rest kept", "style=\"background-color: #00ff00;\"",
       "<body style=\"margin:0;background: url(a.png);\">", false, "<body style=\"margin:0;background: #00ff00;\">"},
      {"repeat-x at the bottom is left to the sheet", "style=\"background: url(b.png) repeat-x bottom;\"", "<body>",
       false, "<body>"},
      {"template picture tiled below the header", "", "<body>", true,
       "<body style=\"background: url(../documents/back.jpg) fixed 0% -40px;\">"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyBodyBackground(Settings(), c.attributes, c.body, c.header, 2), c.expected) << c.name;
}

using StoredPageTest = testing::PipelineSite;

TEST_F(StoredPageTest, StoredDocumentRendersThroughTheContentExport) {
  // The fixed-text exporter is not installed for this test, so W_PAGE must hold a real stored
  // document. It is built here and saved in the form the content export reads.
  auto styles = std::make_shared<richdoc::StyleSheet>();
  styles->textStyles.resize(48);
  richdoc::Document document(styles);
  document.Append(richdoc::TextItem("Stored text of %W_MENUNAME%", 0));
  SetFields(25, {{"W_PAGE", richdoc::SaveVdoc(document)}});
  Page(25);
  const RenderedPage page = RenderPage({.batch = true, .write = true});
  const std::string stored = LoadTextFile(project + "tempdoc/documents/my_page.html");
  // The macro inside the stored text is expected to be filled with the record's menu name.
  EXPECT_TRUE(Contains(stored, "Stored text of My Page")) << stored;
  EXPECT_TRUE(Contains(stored, "<div id=\"content\">")) << stored;
  EXPECT_TRUE(stored.find("<!--scripts-->") < stored.find("<!--endscripts-->")) << stored;
  EXPECT_FALSE(fs::exists(Web() + "documents/my_page.html"));
  // Errors (exit code 2) fail; warnings are allowed.
  const auto tidy = testing::RunCommand("tidy -e -q '" + project + "tempdoc/documents/my_page.html'");
  // Accepting exactly 0 and 1 also fails the test when tidy cannot be run, as a shell answers that
  // with another code.
  EXPECT_TRUE(tidy.exitCode == 0 || tidy.exitCode == 1) << tidy.output << "\n" << stored;
  // The whole project is searched, so a temporary file left in any folder fails the test.
  for (const auto& entry : fs::recursive_directory_iterator(project))
    EXPECT_FALSE(entry.path().filename().string().starts_with("temp_")) << entry.path();
}

TEST_F(PagePipelineTest, PngBackgroundGivesAPngHeaderWithItsWidth) {
  Settings().PAGEHEADERSON = true;
  HeaderImageOptions options;
  options.imageSettings =
      "FONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nFONTCOLOR 255\r\nBACKIMAGEPATH head.PNG\r\nIMAGEWIDTH 40\r\n"
      "IMAGEHEIGHT 30\r\nRECTTOP 0\r\nRECTBOTTOM 30\r\n";
  // The five characters after Caf become one underscore each, also é and Ü, which take two bytes
  // in UTF-8. A sixth underscore comes before the page id.
  SetFields(24, {{"W_NAME", "Café \"Ü\""}});
  const std::string html = ExpandPageHeaderImage(Settings(), "<div>%PAGEHEADER%</div>", Page(24),
                                                 "<img src=\"%PageHeaderImage%\" width=\"%width%\">", options);
  const std::string picture = Web() + "documents/H_Caf______24.png";
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPictureSize(picture, width, height)) << html;
  // The template has no alt text, so the one expected here was added by the macro, with the quotes
  // of the name escaped. The extension comes out in small letters although the look names
  // head.PNG.
  EXPECT_EQ(html, "<div><img src=\"../documents/H_Caf______24.png\" width=\"" + std::to_string(width) +
                      "\" alt=\"Café &quot;Ü&quot;\"></div>");
  // Without page headers the macro goes.
  Settings().PAGEHEADERSON = false;
  EXPECT_EQ(ExpandPageHeaderImage(Settings(), "<div>%PAGEHEADER%</div>", Page(24), "x"), "<div></div>");
}

// A changed page header look reaches the header picture of every page that
// has a header text, also where a picture was drawn before; nothing is drawn
// while page headers are off.
TEST_F(PagePipelineTest, RegeneratedHeaderPicturesTakeTheChangedLook) {
  Dataset& pages = dm().tabWeb;
  // Every name is emptied first, so page 24 is the one page with a header text and the exact list
  // of pictures at the end can be known.
  for (pages.First(); !pages.Eof(); pages.Next()) {
    pages.Edit();
    pages.FieldByName("W_NAME").SetString("");
    pages.Post();
  }
  SetFields(24, {{"W_NAME", "Opening hours"}});
  // AUTOWIDTH FALSE makes the picture exactly as wide as asked, so the width tells which look it
  // was drawn with. The cache is cleared because the next drawing would otherwise still use the
  // look read before.
  auto look = [&](int width) {
    SaveTextFile(Settings().userTemplateFolder + "user.ini",
                 "[PAGEHEADERIMAGE]\r\nFONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nBACKIMAGEPATH head.png\r\n"
                 "AUTOWIDTH FALSE\r\nIMAGEWIDTH " +
                     std::to_string(width) + "\r\nIMAGEHEIGHT 30\r\n[END]\r\n");
    ClearSiteIniCache();
  };
  // The web folder is searched with its subfolders, so a picture drawn in the wrong place is found
  // too.
  auto headerPictures = [&] {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(Web()))
      if (entry.path().filename().string().starts_with("H_")) found.push_back(entry.path().filename().string());
    return found;
  };
  const std::string picture = Web() + "documents/H_Opening_hours_24.png";
  int width = 0, height = 0;
  look(40);
  Settings().PAGEHEADERSON = false;
  RegeneratePageHeaderImages(Settings(), pages);
  EXPECT_TRUE(headerPictures().empty());

  Settings().PAGEHEADERSON = true;
  RegeneratePageHeaderImages(Settings(), pages);
  ASSERT_TRUE(ReadPictureSize(picture, width, height)) << (sink.messages.empty() ? "" : sink.messages.back().text);
  EXPECT_EQ(width, 40);
  // The picture keeps its name, so the new width can come only from drawing over the existing
  // file. Skipping pictures that exist would leave it at 40.
  look(90);
  RegeneratePageHeaderImages(Settings(), pages);
  ASSERT_TRUE(ReadPictureSize(picture, width, height));
  EXPECT_EQ(width, 90);
  EXPECT_EQ(headerPictures(), std::vector<std::string>{"H_Opening_hours_24.png"});
}

}  // namespace
}  // namespace vlm
