// The main macro pass on small pages: carriers into the head, page rules,
// inline class CSS, picture scripts, record location macros and the charset.
#include "generation/core/macros/page_macros.h"

#include <gtest/gtest.h>

#include "foundation/core/web/html_charset.h"
#include "generation/tests/generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// Tests look for what the pass puts in the head by position around this marker pair, so both
// markers must stay in this order.
const std::string kHead = "<html><head><meta charset=\"UTF-8\"><!--scripts--><!--endscripts--></head><body>";
const std::string kEnd = "</body></html>";

// Each search resumes one character after the last hit, so overlapping matches count: "aa" occurs
// twice in "aaa". An empty part would give the text's length plus one.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Without a closing head tag, find gives npos and the whole page comes back, so a check on the
// head would then also accept text from the body.
std::string Head(const std::string& page) { return page.substr(0, page.find("</head>")); }

class PageMacrosTest : public ::testing::Test {
 protected:
  // The output values are shared by the whole process, so each test starts from the defaults and
  // sees no flavour that an earlier one set.
  void SetUp() override { projectOutputValues() = ProjectOutputValues{}; }
  // The folder lies one level below the root, which is why a picture address such as
  // extimages/a.png is expected back with ../ in front.
  PageMacroRequest SitePage() {
    PageMacroRequest request;
    request.pageId = 4;
    request.pageFolder = "news/";
    request.scriptFolder = "news/";
    return request;
  }
};

TEST_F(PageMacrosTest, ObjectStylesGoBeforeTheEndMarkerAndOnlyReadyFunctionsBecomeScripts) {
  const std::string page = kHead +
                           "<xstyle type=\"text/css\">.a{background:url(extimages/a.png)}"
                           "$(document).ready(function(){$('.a').show()});</xstyle><p>x</p>"
                           "<xstyle type=\"text/css\">.b{color:red}</xstyle>" +
                           kEnd;
  const std::string out = ExpandPageMacros(page, SitePage());
  const std::string head = Head(out);
  EXPECT_EQ(Count(out, "xstyle"), 0u) << out;
  // Two carriers give one script, because the second holds plain CSS and no ready function.
  EXPECT_EQ(Count(head, "<script type=\"text/javascript\">"), 1u) << out;
  EXPECT_TRUE(head.find("$('.a').show()});") != std::string::npos) << out;
  // A rule that is missing gives npos, the largest size_t, so each comparison with this position
  // checks both that the rule is there and that it comes before the marker.
  const size_t end = head.find("<!--endscripts-->");
  EXPECT_LT(head.find(".a{background:url(../extimages/a.png)}"), end) << out;
  EXPECT_LT(head.find(".b{color:red}"), end) << out;
  EXPECT_TRUE(out.find("<body><p>x</p></body>") != std::string::npos) << out;
}

TEST_F(PageMacrosTest, HeadStylesAndButtonRulesBecomeStyleBlocks) {
  PageMacroRequest request = SitePage();
  // The first rule stands at index 0 and becomes .bpr_0. The second has no button_css part and is
  // expected unchanged at the end of the same style block.
  request.pageRules = {"<button_css>color:red;</button_css><font_css>a:b;</font_css>", ".plain{x:y}"};
  const std::string out = ExpandPageMacros(kHead + "<zstyle>.z{margin:0}</zstyle><p>t</p>" + kEnd, request);
  const std::string head = Head(out);
  EXPECT_TRUE(head.find("<style type=\"text/css\">\r\n.bpr_0{color:red;}a.bpr_0,a.bpr_0:visited") != std::string::npos)
      << out;
  EXPECT_TRUE(head.find(".plain{x:y}</style>") != std::string::npos) << out;
  EXPECT_TRUE(head.find(".z{margin:0}") != std::string::npos) << out;
  EXPECT_EQ(Count(out, "zstyle"), 0u) << out;
}

TEST_F(PageMacrosTest, InlineClassCssAndPictureScripts) {
  const std::string out = ExpandPageMacros(
      kHead + "<span class=\"<!--icssx=color:red;-->\">a</span><img class=\"xzoomloupe\" src=\"a.jpg\">" + kEnd,
      SitePage());
  // The declarations leave the class attribute for a rule of their own, and the generated class
  // name x ties the two together.
  EXPECT_TRUE(out.find("<span class=\"x\">") != std::string::npos) << out;
  EXPECT_TRUE(out.find(".x{color:red;}") != std::string::npos) << out;
  // The page's one picture has the class xzoomloupe, yet both calls are expected.
  EXPECT_TRUE(out.find("$(\".xzoom\").xzoom();") != std::string::npos) << out;
  EXPECT_TRUE(out.find("$(\".xzoomloupe\").xzoom({loupe:1});") != std::string::npos) << out;
}

TEST_F(PageMacrosTest, UnclosedCarriersAndMacrosStay) {
  // No closing parenthesis follows the three macros and no end tag follows the carriers, not even
  // in kEnd, so the text must come through byte for byte.
  const std::string body =
      "%IF(1 = 1,a %URL(http://127.0.0.1:1/x %DATE(yyyy <zstyle>.q{} <xvstyle type=\"text/css\">"
      "<!--<toggler id=\"t\"";
  const std::string out = ExpandPageMacros(kHead + body + kEnd, SitePage());
  EXPECT_TRUE(out.find(body) != std::string::npos) << out;
}

TEST_F(PageMacrosTest, ConditionalsCommasAndGeneratorInOnePass) {
  const std::string out = ExpandPageMacros(
      kHead + "[%IF(10 > 9,yes,no)%][%IF(a = a,1&#442,0)%]<meta content=\"%GENERATOR%\">" + kEnd, SitePage());
  // The answer "no" for 10 > 9 is what comparing characters gives, as '1' sorts before '9'. In
  // 1&#442 the code &#44 stands for a comma and the 2 follows it, which lets an argument hold a
  // comma without being split.
  EXPECT_TRUE(out.find("[no][1,2]") != std::string::npos) << out;
  EXPECT_TRUE(out.find("<meta content=\"Vellomar ") != std::string::npos) << out;
}

TEST_F(PageMacrosTest, RootPageLocationMacros) {
  Dataset pages;
  pages.CreateDataSet({FieldDef("W_ID", FieldType::Integer), FieldDef("W_NAME"), FieldDef("W_MENUNAME"),
                       FieldDef("W_LANGUAGE"), FieldDef("W_CATEGORY"), FieldDef("W_MENUIMAGE"),
                       FieldDef("W_PAGETYPE", FieldType::Integer)});
  pages.Append();
  pages.FieldByName("W_ID").SetInteger(4);
  pages.FieldByName("W_NAME").SetString("about");
  pages.FieldByName("W_PAGETYPE").SetInteger(0);
  pages.Post();
  PageMacroRequest request;
  request.useRecord = true;
  // The request holds a pointer to the dataset, so the dataset must outlive the call, and its
  // posted record must be the current one.
  request.page = &pages;
  request.language = "English";
  const std::string out = ExpandPageMacros(
      "<a href=\"../[%W_PAGEDIR%]x.html\">%W_SCRIPTPAGEDIR%|%W_LANGUAGE%|%W_LANGUAGE%|%W_TITLE%</a>", request);
  // For a page in the root the ../ goes together with the bracketed folder macro. The first
  // %W_LANGUAGE% is filled and the second stays as text, while %W_TITLE% turns into another macro.
  EXPECT_EQ(out, "<a href=\"x.html\">../|English|%W_LANGUAGE%|%W_WAPPAGE%</a>");
}

using PageCharsetTest = testing::GenerationSite;

TEST_F(PageCharsetTest, EightBitWesternPagesGetEntitiesAndTheirCharsetName) {
  const std::string page =
      "<html><head><meta charset=\"UTF-8\"><!--scripts--><!--endscripts--></head><body>\xE2\x82\xAC 5 \xC2\xA9</body>"
      "</html>";
  PageMacroRequest request;
  request.pageFolder = "a/";
  Settings().UNICODE2 = true;
  // With UNICODE2 on, the UTF-8 page must pass unchanged.
  EXPECT_EQ(ExpandPageMacros(page, request), page);

  Settings().UNICODE2 = false;
  Settings().CHARSET = 0;
  projectOutputValues().htmlOutput = "HTML5";
  projectOutputValues().tagEnd = ">";
  std::string out = ExpandPageMacros(page, request);
  EXPECT_TRUE(out.find("&#8364; 5 &copy;") != std::string::npos) << out;
  EXPECT_TRUE(out.find("<meta charset=\"" + GetHtmlCharset(0) + "\">") != std::string::npos) << out;

  projectOutputValues().htmlOutput = "XHTML";
  projectOutputValues().tagEnd = " />";
  // The tag name is in capitals and the charset in small letters here, so finding the tag must not
  // depend on case. The rewritten tag takes the long form and ends with tagEnd.
  out = ExpandPageMacros("<head><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>",
                         request);
  EXPECT_EQ(out, "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + GetHtmlCharset(0) +
                     "\" /></head>");
}

}  // namespace
}  // namespace vlm
