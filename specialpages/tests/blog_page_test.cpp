/*
 * Generates blog, podcast and photoblog pages in a small test site and compares the scripts, data
 * files and style sheets written to its web folder. Page 44 is the blog, 47 the photoblog and 48
 * the podcast, while 45 and 46 supply the views of 44. Settings are stored by page number and must
 * be in place before the page is generated. Short templates made of placeholders show single
 * values; the last two tests use the shipped templates and run PHP's syntax check on the result.
 */
#include "specialpages/core/generators/blog_page.h"

#include <gtest/gtest.h>

#include "site/core/pages/page_types.h"
#include "specialpages/tests/special_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

TEST(BlogPage, KindsTakeTheirTemplatesFeedsAndNames) {
  testing::SpecialSite site;
  // Blog and podcast share this template; the page type, the target folder and the feed settings
  // file tell them apart. Without page settings the order falls back to creation_date, and the
  // written script gains a line break that the template lacks.
  site.WriteShared("blog/blog.php", "blog %PAGETYPE% %ORDERBY% [%RSSSETTINGS%]");
  site.WriteShared("rss.ini", "[keys]\r\ntitle|\r\n[end]\r\n[values]\r\nrss|\r\n[end]\r\n");
  site.WriteShared("rsssettings.ini", "[keys]\r\ntitle|\r\n[end]\r\n[values]\r\npodcast feed|\r\n[end]\r\n");
  site.Generate(48);
  EXPECT_EQ(site.ReadWeb("podcast/48_podcast.php"),
            "blog \"podcast\" \"creation_date\" [\"title\"=>\"podcast feed\"]\r\n");
  site.Generate(44);
  EXPECT_EQ(site.ReadWeb("documents/44_blog.php"), "blog \"blog\" \"creation_date\" [\"title\"=>\"rss\"]\r\n");
}

TEST(BlogPage, OrderAndFeedCache) {
  // TRUE and False choose between the two dates in either letter case, and another word such as
  // title passes through as the order itself. CACHE_RSS counts as off when it is absent or says
  // no.
  struct Case {
    std::string settings, order;
    bool cache;
  } cases[] = {
      {"USECRDATE_INRSS=TRUE\r\n", "creation_date", false},
      {"USECRDATE_INRSS=False\r\nCACHE_RSS=TRUE\r\n", "modified_date", true},
      {"USECRDATE_INRSS=title\r\nCACHE_RSS=no\r\n", "title", false},
  };
  for (const Case& c : cases) {
    // A new site for each case keeps the cache file of the second case from being found in the
    // third.
    testing::SpecialSite site;
    site.WriteShared("blog/blog.php", "%ORDERBY%|%CACHE_RSS%");
    site.store.PutPageSettings(44, c.settings);
    site.Generate(44);
    EXPECT_EQ(site.ReadWeb("documents/44_blog.php"), "\"" + c.order + "\"|" + (c.cache ? "TRUE" : "FALSE") + "\r\n");
    EXPECT_EQ(site.HasWeb("vlm_data/44_rsschache.vlm.php"), c.cache) << c.settings;
    EXPECT_TRUE(site.HasWeb("vlm_data/44_db_blog_trackbacks.vlm.php"));
  }
}

TEST(BlogPage, ViewsOfTheFollowingLevelTwoRecords) {
  testing::SpecialSite site;
  site.store.PutPageSettings(45, "MAX_ENTRIES_ONPAGE=7\r\nUSECRDATE_INRSS=title\r\nCOLUMNS=2\r\n");
  // A limit of 0 on page 46 is expected to come out as 100000 entries, so zero does not mean an
  // empty view.
  site.store.PutPageSettings(46, "MAX_THUMB_ON_FRONTPAGE=0\r\nUSECRDATE_INRSS=true\r\nREVERSED=TRUE\r\n");
  TBlogPage blog(site.Page(44), *site.settings);
  EXPECT_EQ(
      blog.BuildBlogViews(),
      "\"Latest\"=>array(\"id\"=>\"45\",\"view\"=>\"Latest\",\"maxEntries\"=>7,\"maxLines\"=>10,\"maxRecent\"=>5,"
      "\"maxComments\"=>5,\"excerptOnFront\"=>FALSE,\"sidebarLenght\"=>0,\"reversed\"=>FALSE,\"orderBy\"=>\"title\","
      "\"columns\"=>\"2\",\"linked_to_view\"=>\"\",\"frame\"=>\"documents/45.html\"),"
      "\"Pictures\"=>array(\"id\"=>\"46\",\"view\"=>\"Pictures\",\"maxEntries\"=>100000,\"maxLines\"=>5,"
      "\"maxRecent\"=>5,\"maxComments\"=>5,\"excerptOnFront\"=>FALSE,\"sidebarLenght\"=>0,\"reversed\"=>TRUE,"
      "\"orderBy\"=>\"creation_date\",\"columns\"=>\"1\",\"linked_to_view\"=>\"\",\"frame\"=>\"documents/46.html\")");
  // Collecting the views reads the records after page 44, so the table must be put back on the
  // page's own record for the code that runs next.
  EXPECT_EQ(site.module.tabWeb.FieldByName("W_ID").AsInteger(), 44);
  TBlogPage podcast(site.Page(48), *site.settings);
  // No view records belong to the podcast, which gives an empty text, and the table must again
  // stand where it was.
  EXPECT_EQ(podcast.BuildBlogViews(), "");
  EXPECT_EQ(site.module.tabWeb.FieldByName("W_ID").AsInteger(), 48);
}

TEST(BlogPage, PhotoblogUploadComponentAndStyleSheet) {
  testing::SpecialSite site;
  site.WriteShared("photoblog/photoblog.php", "%MAX_THUMB_ON_FRONTPAGE%|%CACHE_RSS%");
  site.WriteShared("photoblog/photoblog_textstyles.css", ".t{%HORTHUMBSIZE%}.f{%fullimg%}");
  site.WriteShared("photoblog/swfupload.js", "js");
  site.WriteShared("photoblog/swfupload.png", "png");
  site.store.PutPageSettings(47, "CACHE_RSS=TRUE\r\nMAX_THUMB_ON_FRONTPAGE=x\r\n");
  site.Generate(47);
  // The x is no number and becomes 0. A photoblog leaves the cache placeholder unfilled and gets
  // no cache file, even with CACHE_RSS on.
  EXPECT_EQ(site.ReadWeb("photoblog/47_photoblog.php"), "0|%CACHE_RSS%\r\n");
  EXPECT_FALSE(site.HasWeb("vlm_data/47_rsschache.vlm.php"));
  EXPECT_TRUE(site.HasWeb("vlm_data/47_db_blog_visits.vlm.php"));
  EXPECT_EQ(site.ReadWeb("vlm_data/swf_upload/swfupload.js"), "js");
  EXPECT_EQ(site.ReadWeb("photoblog/47_photoblog_textstyles.css"), ".t{width:120px;}.f{margin: 0 auto;}\r\n");

  // Without regenerating, the script stays but the style sheet follows the settings.
  site.store.PutPageSettings(47, "MAX_THUMB_WIDTH=90\r\nBLOG_STYLE=<fullimg>border:0;</fullimg>\r\n");
  TBlogPage(site.Page(47), *site.settings).Generate(page_type::kPhotoblog, false);
  EXPECT_EQ(site.ReadWeb("photoblog/47_photoblog.php"), "0|%CACHE_RSS%\r\n");
  // The new width replaces the default 120, and the text inside the fullimg tag of BLOG_STYLE
  // replaces the default margin rule.
  EXPECT_EQ(site.ReadWeb("photoblog/47_photoblog_textstyles.css"), ".t{width:90px;}.f{border:0;}\r\n");
}

TEST(BlogPage, ShippedTemplatesPassLint) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  // The percent codes stand for a quote, a bracket and semicolons, which could end a PHP string
  // early if written out unescaped, so the syntax check covers the escaping too.
  site.store.PutPageSettings(44, "BLOG_OWNER_EMAIL=%22%29%3Bexit%3B\r\nCOLUMNS=2\r\nTIMELINE_ZOOM=3\r\n");
  // Page 45 is not generated itself; its settings reach the script of page 44 through the list of
  // views.
  site.store.PutPageSettings(45, "COLUMNS=%22%5D\r\n");
  for (int id : {44, 47, 48}) site.Generate(id);
  for (const char* script : {"documents/44_blog.php", "photoblog/47_photoblog.php", "podcast/48_podcast.php"})
    EXPECT_EQ(site.LintErrors(script), "") << script;
  const std::string blog = site.ReadWeb("documents/44_blog.php");
  EXPECT_TRUE(Contains(blog, "$bcolumns=2;"));
  EXPECT_TRUE(Contains(blog, "$timeline_init_zoom=3;"));
  EXPECT_TRUE(Contains(blog, "\"Latest\"=>array("));
  EXPECT_TRUE(Contains(blog, "'storage' => 'files'"));
}

TEST(BlogPage, MySqlProjectRunsTheShippedTemplateWithItsStorage) {
  // The project setting alone switches the storage named in the script from files to mysql.
  testing::SpecialSite site("MYSQL_ENABLED=TRUE\r\n");
  site.UseShippedTemplates();
  site.Generate(44);
  EXPECT_EQ(site.LintErrors("documents/44_blog.php"), "");
  EXPECT_TRUE(Contains(site.ReadWeb("documents/44_blog.php"), "'storage' => 'mysql'"));
  EXPECT_TRUE(site.HasWeb("vlm_data/blog.php"));
}

}  // namespace
}  // namespace vlm
