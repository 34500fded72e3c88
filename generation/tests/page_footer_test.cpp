// The footer pass on the two-language fixture site: the language's footer
// file with its category texts, sections, head scripts and styles, the pages
// that get an empty footer, and footer names that would leave the folder.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/macros/rollover.h"
#include "generation/core/passes/page_footer.h"
#include "generation_site.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Feeds small pages to the footer pass and checks both the returned text and the settings that the
// pass changes. The footer document below carries a style, a script, a link list, a closed and an
// unclosed section and texts for two categories, so one run touches each of these. Insert builds
// the request from the page's record, and Footer cuts the finished footer out of the result. The
// footer is read from its file on each pass that needs it, which lets a test replace the file or
// the footer names between two calls.
constexpr const char* kFooter =
    "<html><head><title>footer</title>\r\n"
    "<style type=\"text/css\">.foot{color:red}</style>\r\n"
    "<script type=\"text/javascript\">\r\n/* <![CDATA[ */\r\n"
    "$(document).ready(function(){ $('.foot').show(); });\r\n/* ]]> */\r\n</script>\r\n"
    "</head><body class=\"f\">\r\n"
    "<p>Footer <select><option value=\"../documents/my_page.html\">Mine</option></select></p>\r\n"
    "&lt;SECTION_x&gt;Side box&lt;/SECTION_x&gt;&lt;SECTION_open&gt;stays\r\n"
    "&lt;CATEGORY_FOOTERS&gt;&lt;News&gt;<p>News text</p>&lt;/News&gt;"
    "&lt;Main&gt;<p>Main text</p>&lt;/Main&gt;&lt;/CATEGORY_FOOTERS&gt;\r\n"
    "</body></html>";

// Has a place for each thing the pass delivers: the script markers in the head, the section, the
// footer and a field of the page record. The section macro is in small letters although the footer
// writes SECTION_x in capitals.
constexpr const char* kFooterTestPage =
    "<html><head><!--scripts-->\r\n<!--endscripts-->\r\n</head><body>\r\n"
    "<div>%section_x%</div>\r\n%PAGEFOOTER%\r\n<p>%W_WAPPAGE%</p></body></html>";

class PageFooter : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    box.root.Write(project.substr(box.root.path().size()) + "web/documents/22.html", kFooter);
  }
  // The page PageId of the fixture table through the footer pass.
  std::string Insert(int pageId, const std::string& html = kFooterTestPage) {
    Dataset& pages = dm().tabWeb;
    // Locate moves the table to the wanted record, and the request then points at the table
    // itself. The fields read below and the record seen by the pass are therefore the same one.
    EXPECT_TRUE(pages.Locate("W_ID", {Value(pageId)}));
    PageFooterRequest request;
    request.page = &pages;
    request.language = pages.FieldByName("W_LANGUAGE").AsString();
    request.projectFolder = project;
    request.pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
    request.pageId = pageId;
    // Page 23, the intro page, lies in the root of the site and so has an empty folder.
    request.pageFolder = pageId == 23 ? "" : "documents/";
    request.fileName = pages.FieldByName("W_SPECIALPAGEID").AsString();
    return InsertPageFooter(html, request, Settings());
  }
  // Returns the text from the opening mark through the closing mark, whose length is the 14 added.
  // Without an opening mark substr throws, so a page without a footer fails the test.
  static std::string Footer(const std::string& page) {
    return page.substr(page.find("<!--footer-->"), page.find("<!--/footer-->") + 14 - page.find("<!--footer-->"));
  }
};

TEST_F(PageFooter, CategoryTextSectionsScriptsAndStyles) {
  Dataset& pages = dm().tabWeb;
  ASSERT_TRUE(pages.Locate("W_ID", {Value(44)}));
  pages.Edit();
  pages.FieldByName("W_WAPPAGE").SetString("Bob's");
  pages.Post();

  const std::string news = Insert(44);
  const std::string footer = Footer(news);
  // The category text is the last thing in the footer, so the category tags and the text of the
  // other category were removed, not just hidden.
  EXPECT_TRUE(footer.ends_with("<p>News text</p><!--/footer-->")) << footer;
  EXPECT_EQ(footer.find("Main text"), std::string::npos);
  // A section without an end tag is not taken out and stays as plain text.
  EXPECT_NE(footer.find("&lt;SECTION_open&gt;stays"), std::string::npos);
  EXPECT_NE(news.find("<div>Side box</div>"), std::string::npos);
  EXPECT_NE(news.find("<style type=\"text/css\">.foot{color:red}</style><!--endscripts-->"), std::string::npos);
  EXPECT_EQ(CountText("$(document).ready(function()", news), 1);
  EXPECT_LT(news.find("$(document).ready"), news.find("</head>"));
  EXPECT_EQ(CountText("/* ]]> */", news), 1) << news;  // the footer's own end mark went
  // The value gets a backslash and its apostrophe becomes a character reference, so Bob's arrives
  // in both forms of escaping at once.
  EXPECT_NE(news.find("<p>Bob\\&#39;s</p>"), std::string::npos) << news;

  const std::string mine = Insert(25);
  EXPECT_EQ(mine.find("News text"), std::string::npos);
  EXPECT_NE(Footer(mine).find("<p>Main text</p><!--/footer-->"), std::string::npos);
  // Page 25 is the target of this option, so the footer's list shows the current page as selected.
  EXPECT_NE(mine.find("<option selected=\"selected\" value=\"../documents/my_page.html\">"), std::string::npos);
}

// The roll-over script follows the footer; a site whose script lacks the
// usual start still gets it once when a page passes twice.
TEST_F(PageFooter, RolloverScriptGoesInOnce) {
  const std::string siteIni = project + "template/site.ini";
  std::string ini = LoadTextFile(siteIni);
  const size_t block = ini.find("[ROLLOVER_JQUERY]");
  ASSERT_NE(block, std::string::npos);
  const size_t line = ini.find('\n', block) + 1;
  // Replaces just the first line after the section heading, up to its line feed, and leaves the
  // rest of the block as it is.
  ini.replace(line, ini.find('\n', line) - line, "<script type=\"text/javascript\">rovers();</script>");
  SaveTextFile(siteIni, ini);
  // The file was changed behind the cache, so without this the old script could still be used.
  ClearSiteIniCache();
  const std::string page =
      "<html><head><!--scripts-->\r\n<!--endscripts-->\r\n</head><body>"
      "<a class=\"rover\" rel=\"b.jpg\" href=\"#\"><img src=\"a.jpg\" alt=\"\"></a></body></html>";
  const std::string once = AddRolloverScript(page, false);
  EXPECT_EQ(CountText("rovers();", once), 1) << once;
  EXPECT_EQ(AddRolloverScript(once, false), once);
  // A page without a roll-over link comes back unchanged.
  EXPECT_EQ(AddRolloverScript("<html><head></head><body><p>plain</p></body></html>", false),
            "<html><head></head><body><p>plain</p></body></html>");
}

TEST_F(PageFooter, PagesWithoutAFooter) {
  // The switch removes itself and both footer places, including the one written inside a comment.
  const std::string none = Insert(25, "<body>%NOPAGEFOOTER%<!--%PAGEFOOTER%-->x%PAGEFOOTER%</body>");
  EXPECT_EQ(none, "<body>x</body>");
  EXPECT_NE(Insert(23).find("\r\n<!--footer--><!--/footer-->\r\n"), std::string::npos);  // the intro page
  EXPECT_NE(Insert(22).find("<!--footer--><!--/footer-->"), std::string::npos);          // the footer itself

  // This file exists one level above the footer folder. An empty footer for the name below
  // therefore means that the name was refused, not that the file was missing.
  box.root.Write(project.substr(box.root.path().size()) + "web/3.html", "<body><p>Outside</p></body>");
  Settings().FOOTERS = "../3|";
  EXPECT_NE(Insert(25).find("\r\n<!--footer--><!--/footer-->\r\n"), std::string::npos);
  // A name without a file also gives an empty footer and no error.
  Settings().FOOTERS = "missing|";
  EXPECT_NE(Insert(25).find("\r\n<!--footer--><!--/footer-->\r\n"), std::string::npos);
}

// The pass stores the link rule of the footer in the settings as a side effect, so these checks
// ignore the returned pages.
TEST_F(PageFooter, LinkHoverColourFollowsTheFooterOfPagesThatReadIt) {
  box.root.Write(project.substr(box.root.path().size()) + "web/documents/22.html",
                 "<html><head><style>.bkf a{color:#f00}</style></head><body><p>F</p></body></html>");
  Insert(25);
  EXPECT_TRUE(Settings().CSS_USESB);
  EXPECT_EQ(Settings().CSS_BKHOVER, ".bkf a{color:#f00}");
  Insert(23);  // the intro page reads no footer and leaves the setting alone
  EXPECT_TRUE(Settings().CSS_USESB);
  box.root.Write(project.substr(box.root.path().size()) + "web/documents/22.html", kFooter);
  Insert(25);
  // The normal footer has no such rule, so reading it has to clear the flag left by the earlier
  // one.
  EXPECT_FALSE(Settings().CSS_USESB);
}

}  // namespace
}  // namespace vlm
