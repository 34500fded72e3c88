/*
 * Checks the look-ups that turn a page id into a URL, a link or file name into an id, and a
 * sub-record into its main page, and the page listings built on them. They all read the shop
 * fixture through a second cursor, tabWeb_clone, on which they may set a filter. The tests
 * therefore check each answer and also that the main table has not moved and the filter is off
 * again. Ids and names in the tables refer to records of that fixture.
 */
#include "site/core/pages/page_lookups.h"

#include <gtest/gtest.h>

#include "site/core/pages/page_types.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

using namespace page_type;

class PageLookups : public ::testing::Test {
 protected:
  // Gives the main table a known position that ExpectUndisturbed() can compare with.
  void SetUp() override { site.Page(23); }
  // The current page and the look-up cursor's filter after each look-up.
  void ExpectUndisturbed() {
    EXPECT_EQ(site.CurrentId(), 23);
    EXPECT_FALSE(site.module.tabWeb_clone.Filtered());
  }

  testing::ShopSite site;
};

TEST_F(PageLookups, UrlById) {
  // prefix puts "../" in front, and script asks for the script instead of the page: 122 is
  // documents/122.html or vlm_calendar/122_calendar.php. Blog entries 58 and 59 have no file of
  // their own and lead to that of blog 57 with a query. An unknown id gives an empty string.
  const struct {
    int id;
    bool prefix, script;
    const char* url;
  } cases[] = {
      {30, false, false, "shop/"},  // index.html with HIDEINDEXURL
      {30, true, false, "../shop/"},
      {23, false, false, "http://example.com/"},  // the root index page is the site
      {23, true, false, "../"},
      {31, false, false, "my_page.html"},
      {58, false, false, "documents/57_blog.php?First"},
      {59, true, true, "../documents/57_blog.php?Second"},
      {57, false, true, "documents/57_blog.php"},
      {109, true, true, "../shop/store.php?category=all"},
      {122, false, false, "documents/122.html"},
      {122, false, true, "vlm_calendar/122_calendar.php"},
      {4242, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetPageUrlById(site.module, c.prefix, c.script, c.id), c.url);
    ExpectUndisturbed();
  }
}

TEST_F(PageLookups, FindPageByLinkOrFile) {
  // A link that finds nothing gives 0. That includes "i.html", which shares only its first letter
  // with index.html, and a name with an apostrophe, which must not upset the look-up.
  const struct {
    const char* link;
    int id;
  } cases[] = {
      {"../documents/123.html", 123},  // a page saved under its id, no look-up
      {"web/my_page.html", 31},        // third attempt: "_" read as blanks, folder web is the root
      {"../shop/index.html", 30},
      {"../SHOP/INDEX.HTML", 30},
      {"store.php", 0},  // not in documents
      {"../shop/store.php", 103},
      {"i.html", 0},
      {"", 0},
      {"../shop/o'brien.html", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(FindPageIdByLink(site.module, c.link), c.id);
    ExpectUndisturbed();
  }
  EXPECT_EQ(FindPageIdByFile(site.module, "members", "club"), 121);
  // A plain number is taken as the id itself, although page 57 does not lie in club. A name is
  // looked up without regard to its extension: members.html finds page 121, whose file is
  // members.php.
  EXPECT_EQ(ResolvePageId(site.module, "57", "club"), 57);
  EXPECT_EQ(ResolvePageId(site.module, "members.html", "club"), 121);
  ExpectUndisturbed();
}

TEST_F(PageLookups, MainPageOfSubRecords) {
  // A page that is no sub-record is its own main page, as 31 shows. An entry without a record,
  // 4242, also gives back the id it was asked for.
  const struct {
    int type, id, main;
  } cases[] = {
      {kShopReturn, 105, 103}, {kShopCategories, 109, 103}, {kShopCheckout, 106, 103}, {kBlogEntry, 59, 57},
      {kBlogEntry, 58, 57},    {kNormal, 31, 31},           {kSubmitDetail, 41, 40},   {kBlogEntry, 4242, 4242},
  };
  for (const auto& c : cases) EXPECT_EQ(GetMainPageId(site.module, c.type, c.id), c.main) << c.id;
  ExpectUndisturbed();
}

TEST_F(PageLookups, ListPagesMatchesGolden) {
  const std::string golden = testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "shop/pages.golden");
  // Compared byte for byte, so order, line breaks and spelling all count.
  EXPECT_EQ(ListPages(site.module), golden);
  // Each line is id, "|", menu and title, then the URL in brackets. Page 122 is listed with its
  // script, not with its documents page. A login id without pages gives an empty text.
  EXPECT_EQ(ListPagesByLoginId(site.module, 2),
            "121|Members/Members [../club/members.php]\r\n"
            "122|Members/Dates [../vlm_calendar/122_calendar.php]\r\n");
  EXPECT_EQ(ListPagesByLoginId(site.module, 9), "");
  ExpectUndisturbed();
}

}  // namespace
}  // namespace vlm
