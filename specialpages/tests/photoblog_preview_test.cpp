/*
 * Builds a photoblog's preview from a small page skeleton and checks the page and style sheet that
 * come out. The sample input carries the skeleton, the style template and the two contents; the
 * style record fills the CSS macros, and the view and the editing flag decide which content and
 * which edit links appear. Two further tests cover the steps before that: part names mapped to
 * record fields, and contents loaded from built pages on disk.
 */
#include "specialpages/core/styles/photoblog_preview.h"

#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/tests/text_occurrences.h"

namespace vlm {
namespace {

using testing::Occurrences;

// The skeleton mixes plain macros, macros with arguments and nested ones, plus two sample blocks,
// thumb_container and calendar, whose markup has to end up where ARCHIVE_BODY and CALENDAR stand.
// The view and the editing flag keep their defaults, and the first half of the test below depends
// on these being the front page without editing.
PhotoblogPreviewInput SampleInput() {
  PhotoblogPreviewInput input;
  input.skeleton =
      "<html><head><meta charset=\"%CHARSET%\"><link rel=\"stylesheet\" href=\"cal.css\"><style>%CSS%</style></head>"
      "<body><div class=\"pageheader\">old header<!--pheader--><a href=\"x?switchmode\">%SUB_DISPLAY_SWITCH%</a> "
      "<b>%SUB_DISPLAY%</b> %BLOG_TITLE% %category%"
      "<div>%MAINPAGE%%DETAILPAGE%</div>"
      "%BLOG_OBJECT(%SCALE[%image%,600]%%title%%date[yyyy]%%footer%)%"
      "%ARCHIVE_BODY(3,150,x)%"
      "<thumb_container><div class=\"thumbbox\" style=\"height:%THHEIGHT%px\"><img class=\"thumbimg\" "
      "src=\"%THUMB2%\"><!--buttons-->%thumbimg%<!--/buttons--></div><!--buttons-->%thumbimg%<!--/buttons-->"
      "</thumb_container>"
      "<table cellspacing=\"%CELLSPACING%\"><tr><td>%CALENDAR%</td></tr></table>"
      "<calendar><td class=\"day1m\">1<!--buttons-->%day1m%<!--/buttons--></td></calendar>"
      "%SLIDEBAR(a,b)%</body></html>";
  input.styleTemplate = ".pb_fullwrapper {%fullwrapper%}\n.pb_day1 {%day1m%}";
  input.charsetName = "utf-8";
  input.imagesFolder = "/program/images/";
  input.stamp = "777";
  // A fixed date keeps the output equal on each run: %date[yyyy]% has to give the 2026 checked
  // below.
  input.now = EncodeDateTime({2026, 5, 4});
  input.contents.main = "MAIN TEXT";
  input.contents.detail = "DETAIL TEXT";
  return input;
}

TEST(PhotoblogPreview, SamplesTakeTheBlogsMacrosAndTheViewDecidesWhichContentShows) {
  PhotoblogPreviewInput input = SampleInput();
  Tpblogcss style;
  style.fullwrapper = "border:1px solid red;";
  style.day1 = "color:blue;";
  style.td_spacing = 2;

  const PhotoblogPreview front = BuildPhotoblogPreview(input, style);
  const std::string& page = front.page;
  EXPECT_TRUE(Contains(page, "MAIN TEXT")) << page;
  EXPECT_FALSE(Contains(page, "DETAIL TEXT"));
  // The link names the view to switch to and the bold text the current one. The blog title is
  // empty on the front page, which leaves the two spaces before Category.
  EXPECT_TRUE(Contains(page, ">Archive page</a> <b>Front page</b>  Category")) << page;
  // The gallery's thumbnail height is the macro's second argument; its sample block is gone.
  EXPECT_TRUE(Contains(page, "style=\"height:150px\"><img class=\"thumbimg\" src=\"/program/images/pblogimage2.jpg\""))
      << page;
  EXPECT_FALSE(Contains(page, "thumb_container"));
  EXPECT_TRUE(Contains(page, "<img class=\"fullimg\" alt=\"\" src=\"/program/images/pblogimage1.jpg\">")) << page;
  EXPECT_TRUE(Contains(page, "<div class=\"fulltitle\" style=\"position:relative;\">Image Title")) << page;
  EXPECT_TRUE(Contains(page, "<div class=\"fulldate\" style=\"position:relative;\">2026")) << page;
  EXPECT_TRUE(Contains(page, "<td class=\"day1m\">1</td>")) << "the calendar sample in place of its macro";
  EXPECT_TRUE(Contains(page, "cellspacing=\"2\""));
  // The stamp becomes part of the sheet's address, so a new stamp makes a browser fetch the sheet
  // anew instead of using its cached copy.
  EXPECT_TRUE(Contains(page, "href=\"cal.css?d=777\""));
  EXPECT_FALSE(Contains(page, "old header"));
  EXPECT_FALSE(Contains(page, "buttons")) << "no bubbles or links outside the layout editing";
  // Catches a macro left unfilled, SLIDEBAR included, which has no check of its own. It works only
  // while the sample contents and styles hold no percent sign themselves.
  EXPECT_FALSE(Contains(page, "%")) << page;
  // The template's pb_ prefix is gone from the class names, and the macro day1m takes its text
  // from the field day1.
  EXPECT_TRUE(Contains(front.css, ".fullwrapper {border:1px solid red;}")) << front.css;
  EXPECT_TRUE(Contains(front.css, ".day1 {color:blue;}")) << front.css;

  // The same input is used again with just these two members changed, so the differences below
  // come from them.
  input.view = PhotoblogView::kArchive;
  input.editing = true;
  const std::string archive = BuildPhotoblogPreview(input, style).page;
  EXPECT_TRUE(Contains(archive, "DETAIL TEXT"));
  EXPECT_FALSE(Contains(archive, "MAIN TEXT"));
  EXPECT_TRUE(Contains(archive, ">Front page</a> <b>Archive page</b> Title ")) << archive;
  // Both thumbnail image macros get links, the first and the second row's.
  EXPECT_TRUE(Contains(archive, "title=\"image thumbnail\"")) << archive;
  EXPECT_TRUE(Contains(archive, "title=\"edit thumbnail image\"")) << archive;
  EXPECT_TRUE(Contains(archive, "href=\"http://vellomar.invalid/this.html?action=fullwrapper\"")) << archive;
  EXPECT_TRUE(Contains(archive, "<div>Entry Body</div>")) << "the entry's caption bubble";
  // Equal counts show that no marker lost its partner while links were put in; they say nothing
  // about nesting.
  EXPECT_EQ(Occurrences(archive, "<!--buttons-->"), Occurrences(archive, "<!--/buttons-->"));
}

TEST(PhotoblogPreview, PartsNameTheirRecordFields) {
  Tpblogcss style;
  SetPhotoblogPartCss(style, "day1m", "color:red;");
  SetPhotoblogPartCss(style, "thumb", "color:blue;");
  SetPhotoblogPartCss(style, "fullwrapper", "width:500px;");
  EXPECT_EQ(style.day1, "color:red;");
  EXPECT_EQ(GetPhotoblogPartCss(style, "day1m"), "color:red;");
  EXPECT_EQ(GetPhotoblogPartCss(style, "thumb"), "") << "a part without a field keeps nothing";
  EXPECT_EQ(GetPhotoblogPartCss(style, "fullwrapper"), "width:500px;");
}

// For page 12 the main text is what stands between the page markers of 12.html, and the detail
// text comes from 13.html. Page 20 has no markers, so its body is used instead.
TEST(PhotoblogPreview, ContentsComeFromTheBuiltPageAndItsSuccessor) {
  testing::TempFolder web;
  web.Write("documents/12.html",
            "<html><body>before<!--page-->Own %comments% and %commentsform%<!--/page--></body></html>");
  web.Write("documents/13.html", "<html><body><!--page-->Next page<!--/page--></body></html>");
  web.Write("documents/20.html", "<html><head></head><body class=\"x\">Whole body</body></html>");

  const PhotoblogContents own = LoadPhotoblogContents(web / "documents/", 12);
  // Loading already replaces the two comment macros with sample markup, so the main text no longer
  // holds them when the preview is built.
  EXPECT_TRUE(own.main.starts_with("Own <div class=\"blog_comments\">")) << own.main;
  EXPECT_TRUE(Contains(own.main, "id=\"comments_email\"")) << own.main;
  EXPECT_FALSE(Contains(own.main, "before"));
  EXPECT_EQ(own.detail, "Next page");

  const PhotoblogContents body = LoadPhotoblogContents(web / "documents/", 20);
  EXPECT_TRUE(Contains(body.main, "Whole body")) << body.main;
  EXPECT_EQ(body.detail, "") << "no page after it";
  EXPECT_EQ(LoadPhotoblogContents(web / "documents/", 99).main, "") << "a page not built yet";
}

}  // namespace
}  // namespace vlm
