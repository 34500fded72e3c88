// The page frame and head of stage one: the template's page block, the META
// block with the script markers, the login id, the protection include, and
// the frame routines the composition shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "generation/core/engine/frame_parts.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/page_scripts.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/tests/pipeline_site.h"
#include "site/core/ports/page_settings_store.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

using PageHeadTest = testing::PipelineSite;

// Creates the file, or overwrites it, with a single character. It does not create folders, and a
// failed write goes unnoticed, so the folder has to exist beforehand.
void Touch(const std::string& file) { std::ofstream(file) << "x"; }

// The block goes around the content inside the body tags, while the head and the body tag with its
// class stay outside it. The header and footer macros are left in place for later steps.
TEST_F(PageHeadTest, PageBlockFramesTheBodyContent) {
  const std::string page = "<html><head></head><body class=\"b\">Hello</body></html>";
  const std::string framed = ApplyPageBlock(Settings(), page, "");
  EXPECT_TRUE(framed.starts_with("<html><head></head><body class=\"b\">")) << framed;
  EXPECT_TRUE(Contains(framed,
                       "<div id=\"page\">%PAGEHEADER%<div id=\"content\"><!--page-->Hello<!--/page--></div>"
                       "%PAGEFOOTER%</div>"))
      << framed;
  EXPECT_TRUE(framed.ends_with("</body></html>")) << framed;
  // Pages rendered without the frame keep only their content.
  EXPECT_EQ(ApplyPageBlock(Settings(), page, "x %render_content_only% y"), page);
  Settings().TEMPLATEZERO = true;
  EXPECT_EQ(ApplyPageBlock(Settings(), page, ""), page);
  // Has to be switched back, or the next check would pass because of this setting and not because
  // the body is empty.
  Settings().TEMPLATEZERO = false;
  EXPECT_EQ(ApplyPageBlock(Settings(), "<body></body>", ""), "<body></body>");
}

TEST_F(PageHeadTest, MetaBlockCarriesTheRecordAndTheScriptMarkers) {
  // Two of the values contain double quotes, which would end the content attribute early if they
  // were not escaped.
  SetFields(44, {{"W_METADESCRIPTION", "Say \"hi\""}, {"W_METAKEYWORDS", "a,b"}, {"W_ROBOTSMETA", "no\"index"}});
  const std::string page =
      InsertPageMeta(Settings(), Page(44), "<head><title>t</title></head><body></body>", "Other", false);
  EXPECT_TRUE(Contains(page, "content=\"Say &quot;hi&quot;\"")) << page;
  EXPECT_TRUE(Contains(page, "<meta name=\"robots\" content=\"no&quot;index\"/>")) << page;  // XHTML project
  EXPECT_FALSE(Contains(page, "favicon")) << page;                                           // no web/favicon.ico
  EXPECT_FALSE(Contains(page, "category")) << page;
  // The two script markers end up directly before the end of the head. The script and footer steps
  // put their text between or next to them, so their order matters.
  EXPECT_TRUE(Contains(page, "<!--rss_meta-->\r\n<!--scripts-->\r\n<!--endscripts-->\r\n</head>")) << page;
  // A category with a part of its own gets only that part.
  const std::string news = InsertPageMeta(Settings(), Page(44), "<head></head>", "News", false);
  EXPECT_TRUE(Contains(news, "<meta name=\"category\" content=\"news\"/>")) << news;
  EXPECT_FALSE(Contains(news, "keywords")) << news;
  // A page without a head end gets nothing.
  EXPECT_EQ(InsertPageMeta(Settings(), Page(44), "<body></body>", "News", false), "<body></body>");
}

// A page left without a description, as New Page leaves one, is described by
// its language's slogan; a page's own description stays.
TEST_F(PageHeadTest, PageWithoutDescriptionTakesItsLanguagesSlogan) {
  // The slogans are percent-encoded and separated by bars, one place for each language, with the
  // second for Deutsch. The encoded quotes around Hafen are decoded first and then escaped for the
  // attribute.
  Settings().LANG_SITENAMES2 = "Repairs%20by%20the%20harbour|Reparatur%20am%20%22Hafen%22|";
  SetFields(44, {{"W_METADESCRIPTION", ""}, {"W_LANGUAGE", "Deutsch"}});
  const std::string german = InsertPageMeta(Settings(), Page(44), "<head></head>", "Other", false);
  EXPECT_TRUE(Contains(german, "content=\"Reparatur am &quot;Hafen&quot;\"")) << german;
  // A language that the site does not have finds no slogan, and it must not fall back to the first
  // one.
  SetFields(44, {{"W_LANGUAGE", "Klingon"}});
  const std::string unknown = InsertPageMeta(Settings(), Page(44), "<head></head>", "Other", false);
  EXPECT_FALSE(Contains(unknown, "Repairs")) << unknown;
  SetFields(44, {{"W_METADESCRIPTION", "Own words"}, {"W_LANGUAGE", "English"}});
  const std::string own = InsertPageMeta(Settings(), Page(44), "<head></head>", "Other", false);
  EXPECT_TRUE(Contains(own, "content=\"Own words\"")) << own;
  EXPECT_FALSE(Contains(own, "Repairs")) << own;
}

TEST_F(PageHeadTest, FaviconLinkFollowsTheFilesPresent) {
  // Touch cannot create the web folder, so it is made here first.
  std::filesystem::create_directories(Web());
  // The files pile up from case to case, as none is removed. The png wins over the ico, and the
  // gif over both, so the cases must stay in this order: with the gif first, the other two would
  // fail.
  struct Case {
    std::vector<const char*> files;
    const char* expected;
  } cases[] = {
      {{"favicon.ico"}, "href=\"../favicon.ico\" type=\"image/ico\""},
      {{"favicon.ico", "favicon.png"}, "href=\"../favicon.png\" type=\"image/png\""},
      {{"favicon.ico", "favicon.png", "favicon.gif"}, "href=\"../favicon.gif\" type=\"image/gif\""},
  };
  for (const Case& c : cases) {
    for (const char* f : c.files) Touch(Web() + f);
    const std::string page = InsertPageMeta(Settings(), Page(25), "<head></head>", "Main", false);
    EXPECT_TRUE(Contains(page, c.expected)) << page;
    // The marker for the icon link must be gone once the link has been put in.
    EXPECT_FALSE(Contains(page, "<!--favicon-->")) << page;
  }
}

TEST_F(PageHeadTest, ProtectedPagesGetTheIncludeOnce) {
  // Pages 25 and 44 are both protected, and page 24 is left alone for the last check.
  for (int id : {25, 44}) {
    Dataset& pages = Page(id);
    pages.Edit();
    pages.FieldByName("W_PROTECT").SetBoolean(true);
    pages.Post();
  }
  const std::string once = InsertProtectedPageInclude(Page(25), "<html>", "documents/");
  EXPECT_EQ(once, "<?php $thispage_id = \"25\"; include_once \"../documents/centraladmin.php\"; ?> <html>");
  // Passing the finished page through again changes nothing, so the include cannot be doubled when
  // a page is handled twice.
  EXPECT_EQ(InsertProtectedPageInclude(Page(25), once, "documents/"), once);
  // A blog's frame is a file of its own that a visitor can ask for.
  EXPECT_EQ(InsertProtectedPageInclude(Page(44), "<html>", "documents/"),
            "<?php $thispage_id = \"44\"; include_once \"../documents/centraladmin.php\"; ?> <html>");
  EXPECT_EQ(InsertProtectedPageInclude(Page(24), "<html>", "documents/"), "<html>");  // not protected
}

// Two different ids meet in a login form. The hidden field carries the id of the page with the
// form, 50, while the macro gives the protected page from the stored settings, 7. The macro works
// in capitals and in small letters.
TEST_F(PageHeadTest, LoginFormsCarryThePageIdAndTheProtectedPage) {
  const std::string form = "<form name=\"login\" action=\"x\"><p>%LOGINID%/%loginid%</p></form>";
  pageSettingsStore().WritePageSettings(50, {"LOGINID"}, {"7"});
  EXPECT_EQ(InsertLoginFormId(Settings(), form, 50),
            "<form name=\"login\" action=\"x\"><input type=\"hidden\" name=\"loginid\" value=\"50\" />"
            "<p>7/7</p></form>");
  // -1 without a protected page stays -1, as does a page whose settings never named one.
  pageSettingsStore().WritePageSettings(51, {"LOGINID"}, {"-1"});
  EXPECT_TRUE(Contains(InsertLoginFormId(Settings(), form, 51), "<p>-1/-1</p>"));
  // Nothing was stored for page 52, so this covers the default, while page 51 covers a stored -1.
  EXPECT_TRUE(Contains(InsertLoginFormId(Settings(), form, 52), "<p>-1/-1</p>"));
}

TEST_F(PageHeadTest, GlobalScriptsTagOnceAndRootRelative) {
  std::string page = "<head><!--scripts--><!--endscripts--></head>";
  // True asks for an address as seen from the root of the site, so it has no leading dots.
  AddGlobalScriptsTag(page, true);
  EXPECT_TRUE(Contains(page, "src=\"documents/scripts.js\"")) << page;
  const std::string again = page;
  // Asks for the other form of the address on purpose. The page must still stay the same, so a tag
  // already present counts whatever its path.
  AddGlobalScriptsTag(page, false);
  EXPECT_EQ(page, again);
}

// The category is matched against block names in small letters, so News finds category_news.
// Without a match the text outside the blocks is used, and a section without blocks is returned
// whole.
TEST(FrameParts, CategoryBlocksAndBackgroundTables) {
  const std::string section = "all<!--category_news-->N<!--/category_news--><!--category_shop-->S<!--/category_shop-->";
  EXPECT_EQ(SelectCategoryBlock(section, "News"), "N");
  EXPECT_EQ(SelectCategoryBlock(section, "Other"), "all");
  EXPECT_EQ(SelectCategoryBlock("plain", "News"), "plain");
  // The colour and picture attributes of the body tag are carried over to the table, and the
  // content goes into its one cell.
  EXPECT_EQ(WrapInBackgroundTable("<body bgcolor=\"#fff\" background=\"b.gif\">", "x"),
            "    <table bgcolor=\"#fff\" background=\"b.gif\" style=\"height:100%;width:100%\"><tr>"
            "<td width=\"100%\">x</td></tr></table>\r\n");
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

using PageScriptsTest = testing::PipelineSite;

// Ends right after the opening body tag, so each test adds its own content and closing tags. The
// style sheet link and the markers give the script step its places in the head.
constexpr const char* kHeadTestPage =
    "<html><head><title>t</title><link type=\"text/css\" href=\"a.css\" rel=\"stylesheet\">\r\n<!--scripts-->\r\n"
    "<!--endscripts-->\r\n</head><body>";

// One page holds a sortable table, hidden layers, an icon and the text size macro, and the
// settings add the cookie notice and the mobile menu. A single call must serve them together
// without one spoiling another.
TEST_F(PageScriptsTest, FeaturesFoundBringTheirScripts) {
  std::filesystem::create_directories(Shared());
  // The shared folder holds the script under another name than the web folder, where the call has
  // to copy it as stable.js.
  std::ofstream(Shared() + "stable_jquery.js") << "/* sortable */";
  Settings().UKCOOKIE = true;
  // The title decodes to a text that still contains the SITENAME1 macro, which is then filled with
  // the first site name. The result is Cookies on Bob's.
  Settings().UKCOOKIETITLE = "Cookies%20on%20%25SITENAME1%25";
  Settings().UKCOOKIEMSG = "It%27s%20fine";
  Settings().LANG_SITENAMES = "Bob%27s|Bobs|";
  Settings().TEMPLATE_RESPONSIVE = true;
  Settings().MOBIMENU_CAPTION = "Men%22u";
  const std::string body =
      "<table class=\"sortable\"></table><!--hdiv-->one<!--/hdiv--><p>a<br>b</p><!--hdiv-->two<!--/hdiv-->"
      "<i class=\"fa\"></i>%TEXT-SIZE%</body></html>";
  const std::string page =
      AddPageScripts(Settings(), Page(24), std::string(kHeadTestPage) + body, "documents/", 0, false);

  EXPECT_TRUE(Contains(page, "src=\"../extimages/scripts/stable.js\"")) << page;
  EXPECT_TRUE(std::filesystem::exists(Web() + "extimages/scripts/stable.js"));
  // The call changes the shared setting itself, so code that reads it afterwards sees the new
  // output type.
  EXPECT_EQ(Settings().HTML_OUTPUT, "HTML5");
  EXPECT_TRUE(Contains(page, "<a class=\"fontsize\">A+</a>")) << page;
  EXPECT_FALSE(Contains(page, "%TEXT-SIZE%")) << page;
  // The hidden layers stood apart in the content and are collected before the end of the body, in
  // their original order and without their marks.
  EXPECT_TRUE(Contains(page, "onetwo</body>")) << page;  // hidden layers in order
  // These texts stand inside quoted script strings, so their apostrophes need a backslash. The
  // caption below needs the same for its double quote.
  EXPECT_TRUE(Contains(page, "cookieNotice('Cookies on Bob\\'s','It\\'s fine','Close','Bob\\'s')")) << page;
  EXPECT_TRUE(Contains(page, "responsiveMenu(0,\"Men\\\"u\",1)")) << page;
  // The icon style sheet comes right after the title and thus before the page's own a.css, so
  // rules of equal weight in a.css win over it.
  const size_t awesome = page.find("<link rel=\"stylesheet\" href=\"../extimages/awesome.css\">");
  EXPECT_TRUE(awesome != std::string::npos && Trim(page.substr(0, awesome)).ends_with("</title>")) << page;
  EXPECT_TRUE(Contains(page, "jquery")) << page;
}

// Page 23 is composed with an empty folder, so the poll sheet's address has no leading dots. The
// sheet is brought in by the poll call in the text and stands directly after the existing style
// sheet link.
TEST_F(PageScriptsTest, XhtmlBreaksAndPollSheetInTheRoot) {
  const std::string page =
      AddPageScripts(Settings(), Page(23), std::string(kHeadTestPage) + "a<br>b poll({</body>", "", 110, false);
  EXPECT_TRUE(Contains(page, "a<br />b")) << page;
  EXPECT_TRUE(Contains(page, "rel=\"stylesheet\">\r\n<link type=\"text/css\" href=\"documents/poll.css\"")) << page;
}

}  // namespace
}  // namespace vlm
