// The page export: head forms, text runs and links, bookmarks, paragraphs
// and lists, checked against what the site's stylesheet and scripts expect.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <utility>

#include "content/tests/export/export_test_support.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::BodyHtml;
using testing::Marker;
using testing::Text;

// Expected files lie in a folder beside the fixtures, hence the step up from VLM_FIXTURES_DIR.
std::string ReadExpected(const std::string& name) {
  return testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "../expected/" + name);
}

// Against the 0x4101 of the first row, SEO_IMAGE_DIM adds 0x40 and gives 0x4141. The XHTML row
// changes two settings at once: 0x2000 comes in and 0x4000 goes, which gives 0x2101.
TEST(PageExport, SaveOptionsFollowTheProjectSettings) {
  struct Case {
    const char* webIni;
    std::uint16_t expected;
  } cases[] = {
      {"", 0x4101},
      {"HTML_OUTPUT=XHTML\r\nUNICODE2=FALSE\r\n", 0x2101},
      {"HTML_OUTPUT=HTML5\r\nSEO_IMAGE_DIM=TRUE\r\n", 0x4141},
  };
  for (const Case& c : cases) {
    // A new sandbox for each case, so no setting of the case before is left in the Web ini.
    testing::SettingsSandbox sandbox;
    sandbox.WriteWebIni(c.webIni);
    EXPECT_EQ(GetHtmlSaveOptions(*sandbox.Open()).bits, c.expected) << c.webIni;
  }
}

TEST(PageExport, EmptyHtml5PageMatchesTheExpectedFile) {
  ExportContext context;
  testing::UseHtml5(context);
  richdoc::Document document(testing::ExportTestSheet());
  HtmlExportRequest request;
  request.title = "T";
  request.externalCss = "../documents/textstyles.css";
  request.options = HtmlSaveOptions(0x4101);
  const HtmlExportResult result = ExportPageHtml(document, context, request);
  ASSERT_TRUE(result.ok) << result.message;
  // Compares the whole page, so blanks and line ends in the expected file count as well.
  EXPECT_EQ(result.html, ReadExpected("empty-html5.html"));
}

// One document and one context serve four exports. Each step builds on the settings left by the
// one before, so the blocks cannot change places.
TEST(PageExport, XhtmlAndEightBitHeads) {
  ExportContext context;
  testing::UseXhtml(context);
  richdoc::Document document(testing::ExportTestSheet());
  HtmlExportRequest request;
  request.title = "A & \"B\"";
  request.externalCss = "../documents/textstyles.css";
  request.options = HtmlSaveOptions(0x6101);
  std::string html = ExportPageHtml(document, context, request).html;
  // Nothing may come before the doctype. The two blanks between its identifiers and the line ends
  // are part of the expected text.
  EXPECT_TRUE(
      html.starts_with("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\r\n"))
      << html;
  EXPECT_NE(html.find("<title>A &amp; &quot;B&quot;</title>"), std::string::npos) << html;
  pugi::xml_document xml;
  EXPECT_TRUE(xml.load_string(html.c_str())) << html;

  testing::UseHtml5(context);
  // Eight-bit output takes both this flag and options without the 0x4000 bit, so 0x4101 becomes
  // 0x0101 below.
  context.project.utf8Output = false;
  // 204 is the Windows charset number for Russian, which the head writes as Windows-1251.
  context.page.charset = 204;
  request.options = HtmlSaveOptions(0x0101);
  html = ExportPageHtml(document, context, request).html;
  EXPECT_NE(html.find("<head>\r\n<meta charset=\"Windows-1251\">\r\n<title>"), std::string::npos) << html;

  // Right to left is written for art templates only.
  context.page.bidiMode = 1;
  EXPECT_NE(ExportPageHtml(document, context, request).html.find("<html lang=\"en\">"), std::string::npos);
  // bidiMode is still 1 from the step above, so this flag alone brings in the dir attribute.
  context.project.artTemplate = true;
  EXPECT_NE(ExportPageHtml(document, context, request).html.find("<html dir=\"rtl\" lang=\"en\">"), std::string::npos);
}

// Each row exports a document of one run and looks for a fragment of the body, so a row pins only
// the markup it names.
TEST(PageExport, TextRunsAndLinks) {
  struct Case {
    const char* name;
    richdoc::Item item;
    // Bold styles share the class of their plain partner and add a tag: 9 is written as rvts8 with
    // <b>, 13 as rvts12 with <b>. Links in styles 42 and 45 both become rvts44 without <b>. Style
    // 3 gets tags alone and no span. A quote in a target becomes %22, and a script address is
    // replaced by "#".
    const char* expected;
  } cases[] = {
      {"bold group", Text("text", 9), "<span class=\"rvts8\"><b>text</b></span>"},
      {"link", Text("go", 12, true, "page.html"), "<a class=\"rvts12\" href=\"page.html\">go</a>"},
      {"bold link", Text("go", 13, true, "page.html"), "<a class=\"rvts12\" href=\"page.html\"><b>go</b></a>"},
      {"link keeping its weight", Text("go", 42, true, "page.html"), "<a class=\"rvts44\" href=\"page.html\">go</a>"},
      {"bold link keeping its weight", Text("go", 45, true, "page.html"),
       "<a class=\"rvts44\" href=\"page.html\">go</a>"},
      {"admin link", Text("go", 12, true, "x/LINK_TO_ADMIN/y"), "href=\"%LINK_TO_ADMIN%\">"},
      {"quote in a target", Text("go", 12, true, "a\"onmouseover=\"alert(1)"),
       "href=\"a%22onmouseover=%22alert(1)\">go</a>"},
      {"script address", Text("go", 12, true, "javascript:alert(1)"), "<a class=\"rvts12\" href=\"#\">go</a>"},
      {"styles below 7 have no span", Text("x", 3), "<div class=\"rvps0\"><b><i>x</i></b></div>"},
      {"blanks and markup", Text("a  b <c> & d", 0), "a &nbsp;b &lt;c&gt; &amp; d"},
      {"blanks of 8-bit text",
       [] {
         richdoc::Item item = Text("a  b");
         // Chooses the eight-bit rule for double blanks, which puts the hard blank first: "a&nbsp;
         // b", where wide text gives "a &nbsp;b".
         item.wide = false;
         return item;
       }(),
       "a&nbsp; b"},
      {"macro without paragraph", Text("%IF(x)%y", 0), "%IF(x)%y"},
  };
  for (Case& c : cases) {
    // Each case has its own context, so nothing counted or set for one run reaches the next.
    ExportContext context;
    testing::UseHtml5(context);
    auto sheet = testing::ExportTestSheet();
    sheet->textStyles[42].jump = true;  // a site may make any style a link style
    richdoc::Document document(sheet);
    document.Append(c.item);
    const std::string body = BodyHtml(document, context);
    EXPECT_NE(body.find(c.expected), std::string::npos) << c.name << ": " << body;
    if (std::string(c.name) == "macro without paragraph") {
      // Finding the macro would also succeed inside a div, so only equality shows that no
      // paragraph was written around it.
      EXPECT_EQ(body, "%IF(x)%y") << body;
    }
  }
  // A hot picture whose tag is a widget writes the widget, never inside a
  // second link; one whose tag is an address links to it.
  for (const auto& [tag, link] : {std::pair{"%HTMLCODE&type=PLUGIN&<CODE>x</CODE>&%", ""},
                                  {"https://example.com/", "<a href=\"https://example.com/\">"}}) {
    ExportContext context;
    testing::UseHtml5(context);
    richdoc::Document document(testing::ExportTestSheet());
    richdoc::Item picture = richdoc::PictureItem("widget.gif", true);
    picture.tag = tag;
    document.Append(picture);
    const std::string body = BodyHtml(document, context);
    // An href that starts with "%" would mean that the widget's tag had been taken for an address.
    EXPECT_EQ(body.find("<a href=\"%"), std::string::npos) << body;
    EXPECT_NE(body.find(link), std::string::npos) << body;
  }
}

// Compares the complete body, so the line ends after each bookmark and paragraph are pinned too.
TEST(PageExport, BookmarksRawHtmlAndHeadings) {
  ExportContext context;
  testing::UseHtml5(context);
  richdoc::Document document(testing::ExportTestSheet());
  richdoc::Item marked = Text("here");
  // The escaped blank becomes an underscore in the id: My%20mark gives My_mark.
  marked.checkpoint = "My%20mark";
  document.Append(marked);
  richdoc::Item unnamed = Text("there");
  unnamed.checkpoint = "";
  document.Append(unnamed);
  // Text between the %html% marks goes out as it stands, without escaping. The false keeps it in
  // the paragraph of "there", so both end in one div.
  document.Append(Text("%html%<b>x</b>%html%", 0, false));
  richdoc::Item heading = Text("Title", 9);
  // Paragraph style 3 is written as h1. The run's style 9 still gives rvts8 with <b>, here inside
  // the rvts0 wrapper.
  heading.paraStyle = 3;
  document.Append(heading);
  const std::string body = BodyHtml(document, context);
  EXPECT_EQ(body,
            "<div class=\"rvps0\"><a class=\"vlBookmark\" id=\"My_mark\">&nbsp;</a>\r\nhere</div>\r\n"
            "<div class=\"rvps0\"><a name=\"xx1\"></a>\r\nthere\r\n<b>x</b></div>\r\n"
            "<h1 class=\"rvps3\"><span class=\"rvts0\"><span class=\"rvts8\"><b>Title</b></span></span></h1>\r\n");
}

// The "rvts0" wrapper gives a heading's ordinary runs the body text size; a
// run in a heading style must not get it, or the site shows the heading at
// the body size while the editor shows the heading's own size.
TEST(PageExport, HeadingStyleRunsKeepTheHeadingsSize) {
  ExportContext context;
  testing::UseHtml5(context);
  struct Case {
    // In a heading, 40 and 45 are both written as rvts40, without a wrapper and without <b>. Style
    // 0 is an ordinary run and gets rvts0.
    int textStyle;
    const char* expected;
  } cases[] = {
      {40, "<h1 class=\"rvps3\"><span class=\"rvts40\">Title</span>"},
      {45, "<h1 class=\"rvps3\"><span class=\"rvts40\">Title</span>"},
      {0, "<h1 class=\"rvps3\"><span class=\"rvts0\">Title</span></h1>"},
  };
  for (const Case& c : cases) {
    richdoc::Document document(testing::ExportTestSheet());
    richdoc::Item first = Text("Title", c.textStyle);
    first.paraStyle = 3;
    document.Append(first);
    const std::string body = BodyHtml(document, context);
    EXPECT_NE(body.find(c.expected), std::string::npos) << c.textStyle << ": " << body;
    // The expected text ends with the run's own span, so an rvts0 further on would go unseen; this
    // searches the whole body. Style 0 is left out because it must have that class.
    if (c.textStyle != 0) {
      EXPECT_EQ(body.find("rvts0"), std::string::npos) << body;
    }
  }
}

// Each row fills an otherwise empty document through its function and names one fragment of the
// result. Rows with html5 false run as HTML4, where paragraphs come out as p and not as div with a
// class.
TEST(PageExport, ParagraphForms) {
  struct Case {
    const char* name;
    bool html5;
    std::function<void(richdoc::Document&)> fill;
    const char* expected;
  } cases[] = {
      {"centred container outside HTML5", false,
       [](richdoc::Document& d) {
         richdoc::Item table = richdoc::TableItem(1, 1, d.styles());
         table.tag = "%type=div&id=b&";
         // Outside HTML5 the centring of paragraph style 1 becomes an align attribute on a div
         // around the container.
         table.paraStyle = 1;
         d.Append(table);
       },
       "<div align=\"center\">"},
      {"container in another paragraph outside HTML5", false,
       [](richdoc::Document& d) {
         richdoc::Item table = richdoc::TableItem(1, 1, d.styles());
         table.tag = "%type=tab&id=t&";
         // Style 3 is the heading style. The container must not open or close an h1, and the text
         // after it must get a clean p of its own.
         table.paraStyle = 3;
         d.Append(table);
         d.Append(Text("next"));
       },
       "<p>next</p>\r\n"},
      {"table in a styled paragraph", true,
       [](richdoc::Document& d) {
         richdoc::Item table = richdoc::TableItem(1, 1, d.styles());
         // A plain table keeps its paragraph: the div with class rvps2 opens directly before the
         // table.
         table.paraStyle = 2;
         d.Append(table);
       },
       "<div class=\"rvps2\"><table id=\"table_1\">"},
      {"page break and clearing", true,
       [](richdoc::Document& d) {
         richdoc::Item item = Text("x");
         item.pageBreakBefore = true;
         // Clearing on both sides is joined into one "clear: both", written in the same style
         // attribute as the page break.
         item.clearLeft = item.clearRight = true;
         d.Append(item);
       },
       "<div style=\"page-break-before: always; clear: both;\">x</div>"},
      {"line break inside a paragraph", false,
       [](richdoc::Document& d) {
         d.Append(Text("a"));
         richdoc::Item second = Text("b", 0, false);
         // The item continues the paragraph, so its break is a br between the two runs, and the
         // clearing goes on that br, not on the p. With only the right side set it reads "clear:
         // right".
         second.lineBreak = true;
         second.clearRight = true;
         d.Append(second);
       },
       "<p>a<br style=\"clear: right;\">b</p>"},
      {"marker of a list the sheet lacks", true,
       [](richdoc::Document& d) {
         // The marker names list style 7, which the sheet does not have. No list is opened, and
         // the text that follows goes into a div without a class.
         d.Append(Marker(0, 7));
         d.Append(Text("loose", 0, false));
       },
       "<div>loose</div>"},
      {"style beyond the sheet", true, [](richdoc::Document& d) { d.Append(Text("far", 400)); },
       "<div class=\"rvps0\">far</div>"},
      {"empty line", true, [](richdoc::Document& d) { d.Append(Text("")); }, "<div class=\"rvps0\"><br></div>"},
      {"own style of the page", true,
       [](richdoc::Document& d) {
         richdoc::TextStyle own;
         own.standard = false;
         own.height = 20;
         own.fontName = "Georgia";
         // The sheet has 48 text styles, 0 to 47, so the added one gets index 48, the number the
         // run below uses. Adding another style before it would shift that index.
         d.styleSheet().textStyles.push_back(own);
         // A style of the page's own has no class in the site's stylesheet, so it is written
         // inline, with its height of 20 repeated in data-size.
         d.Append(Text("big", 48));
       },
       "\" data-size=\"20\">big</span>"},
      {"symbol font", true,
       [](richdoc::Document& d) {
         richdoc::TextStyle symbol;
         symbol.fontName = "Symbol";
         d.styleSheet().textStyles[1] = symbol;
         // Letters in the Symbol font become the Greek letters they show, while markup is still
         // escaped: a, < and b give &alpha;, &lt; and &beta;.
         d.Append(Text("a<b", 1));
       },
       "&alpha;&lt;&beta;"},
  };
  for (Case& c : cases) {
    ExportContext context;
    testing::UseHtml5(context);
    if (!c.html5) {
      // Starts from the HTML5 set-up and changes only the output form and the doctype line.
      context.project.htmlOutput = "HTML4";
      context.project.docTypeLine.clear();
    }
    // Some rows add or replace text styles, so the sheet is fetched again for each case.
    richdoc::Document document(testing::ExportTestSheet());
    c.fill(document);
    const std::string body = BodyHtml(document, context);
    EXPECT_NE(body.find(c.expected), std::string::npos) << c.name << ": " << body;
    // Guards the container with paragraph style 3 against a stray closing tag. It runs for all
    // rows, so a row that is meant to write a heading cannot be added here.
    EXPECT_EQ(body.find("</h1>"), std::string::npos) << c.name << ": " << body;
  }
}

// Without a stylesheet, classes would mean nothing, so styles are turned into b, font and align.
// The sheet is changed before the document takes it.
TEST(PageExport, WithoutCssWritesFontTags) {
  testing::TempFolder folder;
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  sheet->textStyles[1].bold = true;
  sheet->textStyles[2].fontName = "Courier New";
  // Size 14 is written as the HTML font size 4.
  sheet->textStyles[2].size = 14;
  sheet->paraStyles[1].alignment = richdoc::ParaAlignment::Center;
  richdoc::Document document(sheet);
  richdoc::Item centred = Text("plain ");
  centred.paraStyle = 1;
  document.Append(centred);
  // The false joins this run to "plain ", so both share the centred div; the next run starts a new
  // one.
  document.Append(Text("bold", 1, false));
  document.Append(Text("code & more", 2));
  HtmlExportRequest request;
  request.title = "Images";
  // Only the Utf8 bit is set, which gives the UTF-8 charset in the expected head.
  request.options = HtmlSaveOptions(HtmlSaveOptions::Utf8);
  const std::string file = folder.path() + "images.html";
  const HtmlExportResult result = SaveHtmlWithoutCss(file, document, context, request);
  ASSERT_TRUE(result.ok) << result.message;
  // Reads the file back, not the returned text, so what was really written is compared, line ends
  // included.
  EXPECT_EQ(testing::ReadFileBytes(file),
            "<html><head><title>Images</title>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
            "</head>\r\n"
            "<body leftmargin=\"5\" topmargin=\"5\" rightmargin=\"5\" bottommargin=\"5\">\r\n"
            "<div align=\"center\">plain <b>bold</b></div>\r\n"
            "<div><font size=4 face=\"Courier New\">code &amp; more</font></div>\r\n"
            "</body></html>\r\n");
}

// A marker opens a list item, and the text after it passes false so that it lands in that item and
// does not start a paragraph.
TEST(PageExport, NestedListsCloseTheirItems) {
  ExportContext context;
  testing::UseHtml5(context);
  richdoc::Document document(testing::ExportTestSheet());
  document.Append(Marker(0));
  document.Append(Text("a", 0, false));
  // The level 1 list opens inside the item "a", so that item can close only after the inner list
  // has.
  document.Append(Marker(1));
  document.Append(Text("b", 0, false));
  // Starts a paragraph without a marker, which has to close both open lists before its div.
  document.Append(Text("c"));
  const std::string body = BodyHtml(document, context);
  EXPECT_EQ(body,
            "<ul class=\"ul_0_0\"><li class=\"li_0_10\">a<ul class=\"ul_0_1\"><li class=\"li_0_11\">b</li>\r\n"
            "</ul></li></ul><div class=\"rvps0\">c</div>\r\n");
}

TEST(PageExport, OrderedListsNumberTheirItems) {
  auto sheet = testing::ExportTestSheet();
  sheet->listStyles[0].levels[0].listType = 6;  // lower roman
  // The first item takes this number and the next counts on: 3, then 4.
  sheet->listStyles[0].levels[0].startFrom = 3;
  richdoc::Document document(sheet);
  for (int i = 0; i < 2; ++i) {
    document.Append(Marker(0));
    document.Append(Text("n", 0, false));
  }
  richdoc::Item restart = Marker(0);
  // With the reset, the third item takes its own startFrom and is written as 9 where counting on
  // would give 5.
  restart.resetNumbering = true;
  restart.startFrom = 9;
  document.Append(restart);
  document.Append(Text("n", 0, false));

  ExportContext context;
  testing::UseHtml5(context);
  EXPECT_EQ(BodyHtml(document, context),
            "<ol type=\"i\" class=\"ul_0_0\"><li value=\"3\" class=\"li_0_10\">n</li>\r\n"
            "<li value=\"4\" class=\"li_0_10\">n</li>\r\n<li value=\"9\" class=\"li_0_10\">n</li>\r\n</ol>");
  // Same document, second form: the XHTML output leaves the numbers out of the li elements.
  testing::UseXhtml(context);
  EXPECT_EQ(BodyHtml(document, context, HtmlSaveOptions(0x2101)).find("value="), std::string::npos);
}

// The levels go down, up and at last straight from 0 to 2, so each way of opening and closing
// nested lists is met. The XML parser then rejects any tag closed out of order.
TEST(PageExport, ThreeLevelListInXhtmlIsWellFormed) {
  ExportContext context;
  testing::UseXhtml(context);
  richdoc::Document document(testing::ExportTestSheet());
  for (int level : {0, 1, 2, 1, 2, 0, 2}) {
    document.Append(Marker(level));
    document.Append(Text("item " + std::to_string(level), 9, false));
  }
  // A heading after the last item, three levels deep, forces all open lists to close before the h1
  // starts.
  richdoc::Item heading = Text("end");
  heading.paraStyle = 3;
  document.Append(heading);
  HtmlExportRequest request;
  request.title = "lists";
  request.externalCss = "textstyles.css";
  request.options = HtmlSaveOptions(0x6101);
  const std::string html = ExportPageHtml(document, context, request).html;
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_string(html.c_str());
  EXPECT_TRUE(parsed) << parsed.description() << " at " << parsed.offset << "\n" << html;
  // Seven items and the one that holds the list skipping level 1.
  EXPECT_EQ(xml.select_nodes("//li").size(), 8u) << html;
}

TEST(PageExport, UnwritableFileFailsWithItsName) {
  testing::TempFolder folder;
  ExportContext context;
  testing::UseHtml5(context);
  richdoc::Document document(testing::ExportTestSheet());
  document.Append(Text("x"));
  HtmlExportRequest request;
  // The folder does not exist, so the file cannot be opened, and the message has to name the full
  // path.
  const std::string missing = folder.path() + "no/such/folder/page.html";
  HtmlExportResult result = SaveHtmlWithCss(missing, document, context, request);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find(missing), std::string::npos) << result.message;

  const std::string file = folder.path() + "page.html";
  context.project.utf8Output = false;
  // Together with utf8Output off, this makes the saved bytes Windows-1251.
  context.page.charset = 204;
  document.Append(Text("Ж €", 0, true));
  result = SaveHtmlWithCss(file, document, context, request);
  ASSERT_TRUE(result.ok) << result.message;
  const std::string bytes = testing::ReadFileBytes(file);
  // One byte for each character: 0xC6 is the letter Ж and 0x88 the euro sign.
  EXPECT_NE(bytes.find("\xC6 \x88"), std::string::npos);  // both exist in Windows-1251
  document.Append(Text("\xE2\x98\x83", 0, true));         // a snowman does not
  ASSERT_TRUE(SaveHtmlWithCss(file, document, context, request).ok);
  // A character the code page lacks does not fail the save. It is written as a decimal reference:
  // U+2603 is 9731.
  EXPECT_NE(testing::ReadFileBytes(file).find("&#9731;"), std::string::npos);
}

}  // namespace
}  // namespace vlm
