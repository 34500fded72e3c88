// The page content's outside forms: text in lines of 80 characters, rich
// text that keeps paragraphs and character looks both ways, an outside HTML
// page cleaned before it is imported, and a built page made into an e-mail.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/core/pagefiles/html_for_email.h"
#include "commands/core/pagefiles/page_text_forms.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// A line is filled as long as the next word fits: "one two" is exactly 7 characters, so "three"
// moves down. Line breaks in the text are kept, each line written ends in CR LF, and an empty text
// gives no line at all. The accented sample has 7 characters but 11 bytes, so counting bytes would
// break it in two.
TEST(PageExportForms, TextIsWrappedAtBlanksIntoLinesOfTheWidth) {
  const struct {
    const char* text;
    int width;
    const char* wrapped;
  } cases[] = {
      {"one two three", 7, "one two\r\nthree\r\n"},
      {"short\nnext line", 80, "short\r\nnext line\r\n"},
      {"averyveryverylongword x", 5, "averyveryverylongword\r\nx\r\n"},       // a long word stands alone
      {"\u00e9t\u00e9 \u00e9t\u00e9", 7, "\u00e9t\u00e9 \u00e9t\u00e9\r\n"},  // characters, not bytes
      {"", 80, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapTextLines(c.text, c.width), c.wrapped) << c.text;
}

TEST(PageExportForms, RichTextKeepsParagraphsAlignmentAndLooksBothWays) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(2);
  sheet->textStyles[1].bold = true;
  sheet->textStyles[1].color = RGBToColor(0x12, 0x34, 0x56);
  sheet->paraStyles.resize(2);
  sheet->paraStyles[1].alignment = richdoc::ParaAlignment::Center;
  richdoc::Document page(sheet);
  page.Append(richdoc::TextItem("Plain & "));
  // The last argument makes this item continue the paragraph before it, so three items give two
  // paragraphs, the first with two runs. Its style 1 brings the bold and the colour.
  page.Append(richdoc::TextItem("bold <b>", 1, 0, true));
  page.Append(richdoc::TextItem("Centred", 0, 1));

  const RtfDocument rich = DocumentRichText(page);
  // The document goes through real RTF bytes, so writer and reader are tested against each other.
  // The checks on sizes below must stop the test before a run or paragraph is indexed.
  const std::optional<RtfDocument> read = ReadRtf(WriteRtf(rich));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->paragraphs.size(), 2u);
  EXPECT_EQ(read->paragraphs[1].align, RtfAlign::kCentre);
  ASSERT_EQ(read->paragraphs[0].runs.size(), 2u);
  EXPECT_TRUE(read->paragraphs[0].runs[1].bold);
  // The colour comes back with red in the highest byte: 0x12, 0x34 and 0x56 read as 0x123456, the
  // same digits the HTML shows.
  EXPECT_EQ(read->paragraphs[0].runs[1].colour, 0x123456);

  const std::string html = RichTextHtml(*read);
  EXPECT_NE(
      html.find("<p style=\"text-align:left\">Plain &amp; <b><font color=\"#123456\">bold &lt;b&gt;</font></b></p>"),
      std::string::npos)
      << html;
  EXPECT_NE(html.find("text-align:center\">Centred</p>"), std::string::npos) << html;
  EXPECT_NE(
      PlainTextHtml("a<b\r\nc").find("<p style=\"text-align:left\">a&lt;b</p>\n<p style=\"text-align:left\">c</p>"),
      std::string::npos);
}

TEST(PageExportForms, AnImportedPageLosesHeadScriptsStylesFramesAndComments) {
  // Tags are matched in either case, so HEAD and TBODY go as well. "<header>" begins with the same
  // letters as "<head" and must survive, so a bare prefix match would take too much.
  const std::string cleaned = CleanHtmlForImport(
      "<html><HEAD><title>t</title></HEAD><body><!-- note --><script>x()</script><style>p{}</style>"
      "<header>Kept header</header><form action=\"a\"><table><TBODY><tr><td>cell</td></tr></tbody></table></form>"
      "<noscript>n</noscript><iframe src=\"f\"></iframe><p>End</p></body></html>");
  EXPECT_EQ(
      cleaned,
      "<html><body><header>Kept header</header><table><tr><td>cell</td></tr></table></form><p>End</p></body></html>");
  EXPECT_EQ(RemoveTagBlocks("a<script>b", "<script", "</script>"), "a") << "a missing end takes the rest";
}

TEST(PageExportForms, AnEmailPageCarriesItsStylesInsideAndNoScripts) {
  testing::TempFolder root;
  // The page links textstyles.css, but the styles are taken from this file, the only style sheet
  // in the folder. Of its rules, .rvts16 is kept because a span uses that class, and .unused goes
  // because no element does.
  root.Write("web/documents/textstyles_nf.css", "body{color:#111;}\r\n.rvts16{font-weight:bold;}\r\n.unused{x:y;}\r\n");
  root.Write("web/images/pic.png", "png");
  root.Write("web/en/page.html",
             "<html><head><link type=\"text/css\" href=\"../documents/textstyles.css\" rel=\"stylesheet\">"
             "<link href=\"favicon.ico\" rel=\"icon\"><link href=\"favicon.png\" rel=\"icon\">"
             "<meta name=\"description\" content=\"d\"><meta name=\"keywords\" content=\"k\">"
             "<script defer type=\"text/javascript\" src=\"x.js\"></script><!--scripts--></head><body>"
             "<script type=\"text/javascript\">run();</script><!--[if lt IE 7]>ie6 only<![endif]-->"
             "<span class=\"rvts16\">Hi</span><img src=\"../images/pic.png\"></body></html>");
  const std::string out = root.path() + "out/";
  // The values are given by position. The third, "mail", names the folder for pictures beside the
  // page: pic.png is copied to mail/pic.png, and the image source is rewritten to match.
  EmailExport target{out, "mail.html", "mail", root.path() + "web/documents/", "HTML5", true};
  ASSERT_TRUE(ExportHtmlForEmail(root.path() + "web/en/page.html", target));
  const std::string mail = LoadTextFile(out + "mail.html");
  for (const char* gone : {"favicon", "name=\"description\"", "name=\"keywords\"", "<script", "run()", "ie6 only",
                           "textstyles.css", ".unused"})
    EXPECT_EQ(mail.find(gone), std::string::npos) << gone << " in " << mail;
  EXPECT_NE(mail.find("<style type=\"text/css\">body{color:#111;}"), std::string::npos) << mail;
  EXPECT_NE(mail.find(".rvts16{font-weight:bold;}"), std::string::npos) << mail;
  // The source has the image directly behind the span, so the line break before it is added by the
  // export.
  EXPECT_NE(mail.find("\n<img src=\"mail/pic.png\""), std::string::npos) << mail;
  EXPECT_TRUE(std::filesystem::exists(out + "mail/pic.png"));
  EXPECT_FALSE(ExportHtmlForEmail(root.path() + "web/en/missing.html", target));
}

}  // namespace
}  // namespace vlm
