// The product feed of a shop and of a catalog on a MySQL project, over PHP's
// built-in server: ?rss=1 answers RSS 2.0 of the newest published items, as
// many as Limit Products, each with its own guid and its picture at the
// Scale Image width, the channel titled by Feed Settings; every address is
// the site's own, whatever Host header the request sent; the page's head
// links the feed.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm::shop_feed_test {
namespace {

using testing::AddedPage;
using testing::FormFields;
using testing::SiteBrowser;

constexpr const char* kShop = "/en/97_lister.php";
constexpr const char* kCatalog = "/en/104_lister.php";
// The base of the absolute addresses the feed must print. Requests go to the local server by path,
// so this host appears only in expected output.
constexpr const char* kSite = "https://www.example.com/";

// The texts as pugixml returns them, with XML escapes already resolved once.
struct FeedItem {
  std::string title, link, guid, description;
};
// An empty problem means the answer was read as RSS 2.0; otherwise only problem is filled. Tests
// assert on it before looking at the other fields.
struct Feed {
  std::string problem = {}, title = {}, description = {};
  std::vector<FeedItem> items = {};
};

// Reads a feed without failing the test itself: bad XML or another version comes back as problem,
// together with the whole answer. An element that is absent reads as an empty string, so it shows
// up in the caller's comparison.
Feed FeedOf(const std::string& xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
  if (!parsed) return {.problem = std::string("not XML: ") + parsed.description() + "\n" + xml};
  const pugi::xml_node rss = document.child("rss");
  if (std::string(rss.attribute("version").value()) != "2.0") return {.problem = "not RSS 2.0:\n" + xml};
  const pugi::xml_node channel = rss.child("channel");
  Feed feed{.title = channel.child_value("title"), .description = channel.child_value("description")};
  // Items keep their order in the document, so the tests can check "newest first" by index.
  for (const pugi::xml_node item : channel.children("item"))
    feed.items.push_back({item.child_value("title"), item.child_value("link"), item.child_value("guid"),
                          item.child_value("description")});
  return feed;
}

// Page 104 has a title that differs from its name, so the catalog test can tell which of the two
// heads the feed.
std::vector<AddedPage> FeedPages() {
  return {
      {.id = 97, .type = 181, .name = "Parts", .text = {"%name% %SHOP_BUY_BUTTON%"}},
      {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
      {.id = 99, .type = 186, .name = "Return", .text = {"Order %ORDER_ID%."}},
      {.id = 100, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
      {.id = 101, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY%"}},
      {.id = 102, .type = 183, .name = "Detail", .text = {"Item %name%"}},
      {.id = 103, .type = 182, .name = "Categories", .text = {"%name%"}},
      {.id = 104, .type = 190, .name = "Bikes", .text = {"%name% %DETAILS%"}, .title = "Our bikes"},
      {.id = 105, .type = 192, .name = "Bike", .text = {"Bike %name%"}},
      {.id = 106, .type = 191, .name = "Bike kinds", .text = {"%name%"}},
  };
}

class BackEndShopFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // Stores a new, published item, as the empty id and publish=1 ask. Ids count from 1 on each page
  // in the order of the calls, and the tests' expected addresses rely on that order.
  void AddItem(const SiteBrowser& admin, const std::string& page, FormFields fields) {
    const std::string form = "/documents/centraladmin.php?lister=" + page;
    fields.insert(fields.end(), {{"ca_do", "lister_save"}, {"lister", page}, {"id", ""}, {"publish", "1"}});
    EXPECT_TRUE(Contains(site_.PostForm(admin, form, form, fields).body, "The item is stored."));
  }

  // The title holds an encoded ampersand and angle brackets to try the escaping, and the
  // description a comma inside its quotes, which must not end the value. Page 104 has no block, so
  // it runs on the defaults.
  testing::BackEndSite site_{
      FeedPages(),
      "<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nCURRENCY=EUR\r\nMAX_ITEMS_INRSS=2\r\nRSS_SCALEWIDTH=80\r\n"
      "RSSSETTINGS=\"title\"=>\"Parts %26 <more>\",\"description\"=>\"New parts, first\"\r\n</ID:97>\r\n",
      testing::MariaDbServer::Shared().CreateDatabase()};
};

// Four items get the ids 1 to 4. Item 4 is unpublished and the limit is 2, so the feed holds 3 and
// then 2, and the oldest, Tube, drops out.
TEST_F(BackEndShopFeed, TheNewestItemsAsRss) {
  SiteBrowser admin = site_.Administrator();
  AddItem(admin, "97", {{"name", "Tube"}, {"price", "4.5"}, {"short_description", "Fits most rims"}});
  AddItem(admin, "97", {{"name", "Saddle & seat"}, {"price", "29.9"}, {"short_description", "Soft leather"}});
  AddItem(admin, "97", {{"name", "Rim"}, {"price", "40"}});
  AddItem(admin, "97", {{"name", "Hidden prototype"}, {"price", "1"}});
  // AddItem publishes what it stores, so the item is hidden in the database afterwards. As the
  // newest it would otherwise come first and take one of the two places.
  site_.DatabaseRows("UPDATE vlm_lister97_items SET publish = 0 WHERE name = 'Hidden prototype'");
  // Only the picture's name is stored and no file is uploaded; the test checks the address and
  // width the feed writes.
  site_.DatabaseRows("UPDATE vlm_lister97_items SET image1 = 'saddle.png' WHERE id = 2");

  // The request names a foreign host, which must not turn up anywhere in the answer.
  const std::string xml = site_.Visitor().WithHeader("Host: evil.example").Get(std::string(kShop) + "?rss=1").body;
  const Feed feed = FeedOf(xml);
  ASSERT_EQ(feed.problem, "");
  // The parser has already unescaped the text once, so a title escaped twice would still show
  // "&amp;" here.
  EXPECT_EQ(feed.title, "Parts & <more>") << "escaped once: " << xml;
  EXPECT_EQ(feed.description, "New parts, first");
  ASSERT_EQ(feed.items.size(), 2u) << "Limit Products: " << xml;
  EXPECT_EQ(feed.items[0].title, "Rim") << "newest first, the unpublished one left out";
  EXPECT_EQ(feed.items[1].title, "Saddle & seat");
  // The set drops duplicates, so a size of 2 for two items means their guids differ.
  std::set<std::string> guids;
  for (const FeedItem& item : feed.items) guids.insert(item.guid);
  EXPECT_EQ(guids.size(), 2u);
  EXPECT_EQ(feed.items[0].guid, std::string(kSite) + "en/97_lister.php?id=3");
  EXPECT_EQ(feed.items[1].link, std::string(kSite) + "en/97_lister.php?id=2");
  EXPECT_TRUE(Contains(feed.items[1].description,
                       std::string("<img width=\"80\" src=\"") + kSite + "vlm_data/lister97/saddle.png\""))
      << "the picture at Scale Image's width: " << feed.items[1].description;
  EXPECT_TRUE(Contains(feed.items[1].description, "Soft leather"));
  EXPECT_FALSE(Contains(xml, "evil.example")) << xml;

  // In the page's head the same title stands in an HTML attribute, so its ampersand and angle
  // brackets are expected as entities.
  const std::string page = site_.Visitor().Get(kShop).body;
  EXPECT_TRUE(Contains(page,
                       "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Parts &amp; &lt;more&gt;\" "
                       "href=\"https://www.example.com/en/97_lister.php?rss=1\">"))
      << page;
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

// A catalog without feed settings: the page's title names the feed and every
// item is in it up to the default thirty.
TEST_F(BackEndShopFeed, ACatalogsFeedHasItsPagesTitle) {
  SiteBrowser admin = site_.Administrator();
  // These items have only a name, so a catalog item needs no price to be stored and listed.
  for (int n = 1; n <= 3; ++n) AddItem(admin, "104", {{"name", "Bike " + std::to_string(n)}});
  const Feed feed = FeedOf(site_.Visitor().Get(std::string(kCatalog) + "?rss=1").body);
  ASSERT_EQ(feed.problem, "");
  EXPECT_EQ(feed.title, "Our bikes");
  ASSERT_EQ(feed.items.size(), 3u);
  // Newest first puts the first item added, id 1, at the last index.
  EXPECT_EQ(feed.items[2].guid, std::string(kSite) + "en/104_lister.php?id=1");
  EXPECT_TRUE(Contains(site_.Visitor().Get(kCatalog).body, "href=\"https://www.example.com/en/104_lister.php?rss=1\""));
}

}  // namespace
}  // namespace vlm::shop_feed_test
