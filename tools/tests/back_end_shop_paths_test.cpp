// Where a shop's links lead, on a MySQL project over PHP's built-in server:
// with SSL on CHECKOUT the checkout asked for over http is sent to the https
// form of the site's address, and with Absolute Paths in Shop the shop's
// links start with that address; a shop with neither keeps its relative
// links and its checkout. The Host header a request sends is never used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm::shop_paths_test {
namespace {

using testing::AddedPage;

// A shop's seven pages from Id on.
std::vector<AddedPage> Shop(int id, const std::string& name) {
  return {{.id = id, .type = 181, .name = name, .text = {"%name% %SHOP_BUY_BUTTON%"}},
          {.id = id + 1, .type = 187, .name = name + " error", .text = {"Sorry."}},
          {.id = id + 2, .type = 186, .name = name + " return", .text = {"Order %ORDER_ID%."}},
          {.id = id + 3, .type = 185, .name = name + " checkout", .text = {"Where shall we send it?"}},
          {.id = id + 4, .type = 184, .name = name + " basket", .text = {"%name%: %QUANTITY%"}},
          {.id = id + 5, .type = 183, .name = name + " detail", .text = {"Item %name%"}},
          {.id = id + 6, .type = 182, .name = name + " categories", .text = {"%name%"}}};
}

std::vector<AddedPage> Pages() {
  std::vector<AddedPage> pages = Shop(97, "Secure");
  for (const AddedPage& page : Shop(110, "Absolute")) pages.push_back(page);
  for (const AddedPage& page : Shop(120, "Plain")) pages.push_back(page);
  return pages;
}

class BackEndShopPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // An http address in a folder: the https form and the folder both show.
    site_.SetSiteAddress("http://www.example.com/shop/");
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  testing::BackEndSite site_{Pages(),
                             "<ID:97>\r\nSSL=TRUE\r\n</ID:97>\r\n<ID:110>\r\nABSPATHS=TRUE\r\n</ID:110>\r\n",
                             testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_F(BackEndShopPaths, SslOnSendsTheCheckoutToTheSitesHttpsAddress) {
  const testing::SiteBrowser visitor = site_.Visitor().WithHeader("Host: evil.example");
  const testing::HttpAnswer checkout = visitor.Get("/en/97_lister.php?action=checkout");
  EXPECT_EQ(checkout.status, 302) << checkout.head;
  EXPECT_EQ(checkout.location, "https://www.example.com/shop/en/97_lister.php?action=checkout");
  const testing::HttpAnswer order = visitor.Post("/en/97_lister.php?action=order", {{"name", "Ann"}});
  EXPECT_EQ(order.status, 307) << "the post keeps its body: " << order.head;
  EXPECT_EQ(order.location, "https://www.example.com/shop/en/97_lister.php?action=order");

  const testing::HttpAnswer list = visitor.Get("/en/97_lister.php");
  EXPECT_EQ(list.status, 200) << "only the checkout moves";
  EXPECT_TRUE(Contains(list.body, "href=\"../documents/lister.css\"")) << list.body;
  for (const char* shop : {"/en/110_lister.php?action=checkout", "/en/120_lister.php?action=checkout"}) {
    const testing::HttpAnswer plain = visitor.Get(shop);
    EXPECT_EQ(plain.status, 200) << shop << ": " << plain.head;
    EXPECT_EQ(plain.location, "") << shop;
  }
}

TEST_F(BackEndShopPaths, AbsolutePathsLeadFromTheSitesAddress) {
  const testing::SiteBrowser visitor = site_.Visitor().WithHeader("Host: evil.example");
  const std::string absolute = visitor.Get("/en/110_lister.php").body;
  EXPECT_TRUE(Contains(absolute, "href=\"http://www.example.com/shop/documents/lister.css\"")) << absolute;
  EXPECT_TRUE(Contains(absolute, "action=\"http://www.example.com/shop/en/110_lister.php\"")) << "the search form";
  EXPECT_TRUE(Contains(absolute, "href=\"http://www.example.com/shop/en/110_lister.php?action=basket\""));
  EXPECT_FALSE(Contains(absolute, "evil.example"));

  const std::string plain = visitor.Get("/en/120_lister.php").body;
  EXPECT_TRUE(Contains(plain, "href=\"../documents/lister.css\"")) << plain;
  EXPECT_TRUE(Contains(plain, "href=\"120_lister.php?action=basket\""));
  EXPECT_FALSE(Contains(plain, "href=\"http://www.example.com/shop/documents/")) << "only the feed link is absolute";
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

}  // namespace
}  // namespace vlm::shop_paths_test
