// The URL group's rules: an internal link follows its page's new address
// with its anchor and query kept, and the link types a page offers.
#include <gtest/gtest.h>

#include "properties/core/links/internal_link_refresh.h"
#include "properties/core/links/link_types.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// Each row refreshes one link as seen from the page currentId, whose own folder is given, because
// the expected address is relative to that folder.
TEST(UrlGroup, AnInternalLinkFollowsItsPage) {
  testing::ShopSite site("", "picker");  // Prices (25) is en/prices.html
  const struct {
    const char* name;
    int currentId;
    const char* folder;
    const char* params;
    const char* url;
    const char* expected;
    // True just where the expected address differs from the typed one; a link that is current, or
    // whose page is not found, reports false.
    bool changed;
  } cases[] = {
      {"renamed page, anchor kept", 23, "", "x&linkid=25&", "en/old.html#top", "en/prices.html#top", true},
      {"query kept", 23, "", "x&linkid=25&", "en/old.html?a=1#top", "en/prices.html?a=1#top", true},
      {"seen from a folder", 26, "en/", "x&linkid=25&", "en/prices.html", "../en/prices.html", true},
      {"an anchor on the page itself", 25, "en/", "x&linkid=25&", "prices.html#top", "#top", true},
      {"up to date", 23, "", "x&linkid=25&", "en/prices.html", "en/prices.html", false},
      {"found by its file", 23, "", "x&", "en/prices.html", "en/prices.html", false},
      {"deleted page keeps the typed address", 23, "", "x&linkid=99&", "en/gone.html", "en/gone.html", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Page 25 seen from "en/" gets "../" in front, while a link from page 25 to itself shrinks to
    // the anchor alone.
    const RefreshedInternalLink link = RefreshInternalLinkText(site.module, c.currentId, c.folder, c.params, c.url);
    EXPECT_EQ(link.url, c.expected);
    EXPECT_EQ(link.changed, c.changed);
  }
  // The parameters hold no linkid here, so the page's id has to come from matching the address.
  EXPECT_EQ(RefreshInternalLinkText(site.module, 23, "", "x&", "en/prices.html").pageId, 25);
  // The bracketed page path goes together with the two spaces before it.
  EXPECT_EQ(WithoutLinkPath("en/prices.html  [English/Main/Prices]", "English/Main/Prices"), "en/prices.html");
}

TEST(UrlGroup, LinkTypesOfThePage) {
  // The plain list has 13 entries. The second call below returns 15, with the logoff and admin
  // entries at 13 and 14, after the plain list's last index, 12.
  const std::vector<LinkTypeEntry> plain = LinkTypeEntries(false, 0);
  ASSERT_EQ(plain.size(), 13u);
  EXPECT_EQ(plain[5].code, link_code::kFileDownload);
  EXPECT_EQ(FixedLinkTypeUrl(plain[10].code), "javascript:window.print();");
  EXPECT_EQ(FixedLinkTypeUrl(plain[12].code), "../documents/centraladmin.php?process=index");
  const std::vector<LinkTypeEntry> blog = LinkTypeEntries(true, 137);
  ASSERT_EQ(blog.size(), 15u);
  EXPECT_EQ(blog[13].entry, "logoff (password protected pages)");
  EXPECT_EQ(FixedLinkTypeUrl(blog[14].code), "%LINK_TO_ADMIN%");

  // The 31 ends up as the pageid of the address, while the 4 only has to be non-zero: with 0 the
  // user gets a message instead. With false the address stays empty whatever the ids are.
  EXPECT_EQ(MakeLogoffLink(true, 4, 31).url, "../documents/centraladmin.php?process=logout&pageid=31");
  EXPECT_EQ(MakeLogoffLink(true, 0, 31).message, "Select login page from page settings panel first!");
  EXPECT_TRUE(MakeLogoffLink(false, 4, 31).url.empty());
}

}  // namespace
}  // namespace vlm
