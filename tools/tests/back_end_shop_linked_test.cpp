// A shop linked to another shop's data over PHP's built-in server on MySQL:
// it lists the other shop's items and, with a linked price field, sells
// them at that field's price, while the other shop keeps its own price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::SiteBrowser;

// The gap of ten leaves room for the companion pages, which take the ids right after their shop's.
// Settings() and the test's form repeat 700 and 710 as literals, so a new number must be changed
// there as well.
constexpr int kOwner = 700;
constexpr int kLinked = 710;

// The owner's fields: a trade price of the owner's own beside the price.
constexpr const char* kFields =
    "<field name=\"id\" display=\"Id\" type=\"int(10)\" opt=\"unsigned NOT NULL auto_increment\" it=\"dbid\" "
    "system=\"1\">"
    "<field name=\"publish\" display=\"Publish\" type=\"tinyint(1)\" opt=\"DEFAULT 1\" it=\"bool\" system=\"1\">"
    "<field name=\"name\" display=\"Name\" type=\"varchar(255)\" opt=\"\" it=\"\" system=\"1\">"
    "<field name=\"price\" display=\"Price\" type=\"decimal(15,4)\" opt=\"\" it=\"price\" system=\"1\">"
    "<field name=\"trade\" display=\"Trade\" type=\"decimal(15,4)\" opt=\"\" it=\"\" system=\"0\">";

std::vector<AddedPage> Pages() {
  std::vector<AddedPage> pages;
  for (const int id : {kOwner, kLinked}) {
    pages.push_back({.id = id,
                     .type = page_type::kShop,
                     .name = "Shop " + std::to_string(id),
                     .text = {"%name% %SHOP_BUY_BUTTON%"}});
    // Each companion's id is one more than that of the page last added, read before the new one
    // goes in: 701, 702 and so on behind shop 700.
    for (const PageCompanion& companion : PageCompanionsOf(page_type::kShop))
      pages.push_back({.id = pages.back().id + 1, .type = companion.type, .name = "Part", .text = {"%name%"}});
  }
  return pages;
}

std::string Settings() {
  // Just shop 700 describes fields. Shop 710 points at it with LINKEDID, and its LINKEDPRICE must
  // be the name of a field in kFields, here trade.
  return "<ID:700>\r\nLISTER_FIELDS=" + std::string(kFields) +
         "\r\nCURRENCY=EUR\r\nSHOP_ADMIN_MAIL=owner@example.com\r\n</ID:700>\r\n"
         "<ID:710>\r\nLINKEDID=700\r\nLINKEDPRICE=trade\r\nCURRENCY=EUR\r\nSHOP_ADMIN_MAIL=owner@example.com\r\n"
         "</ID:710>\r\n";
}

std::string PagePath(int id) { return "/en/" + std::to_string(id) + "_lister.php"; }

TEST(BackEndShopLinked, ALinkedShopSellsTheSharedItemsAtItsLinkedPrice) {
  BackEndSite site(Pages(), Settings(), testing::MariaDbServer::Shared().CreateDatabase());
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  SiteBrowser admin = site.Administrator();
  const std::string form = "/documents/centraladmin.php?lister=700";
  // The empty id asks for a new item. It is the first in a fresh database, which is why the
  // visitors below can buy it as id 1. Price and trade price differ, so a basket's total tells
  // which of the two was used.
  EXPECT_TRUE(Contains(site.PostForm(admin, form, form,
                                     {{"ca_do", "lister_save"},
                                      {"lister", "700"},
                                      {"id", ""},
                                      {"name", "Tube"},
                                      {"price", "10"},
                                      {"trade", "7"},
                                      {"publish", "1"}})
                           .body,
                       "The item is stored."));

  struct Case {
    int shop;
    const char* total;  // the basket of one tube
    // The other shop's price. Its absence shows that the basket does not carry both prices, which
    // the check for the right total alone would let through.
    const char* notTotal;
  };
  // The owner's shop is checked as well as the linked one, since a linked price that leaked back
  // into the shared item would show up there as 7.00 EUR.
  for (const Case& c : {Case{kOwner, "10.00 EUR", "7.00 EUR"}, Case{kLinked, "7.00 EUR", "10.00 EUR"}}) {
    const std::string page = PagePath(c.shop);
    // A new visitor for each shop, so the first basket cannot add to the second one's total.
    SiteBrowser visitor = site.Visitor();
    EXPECT_TRUE(Contains(visitor.Get(page).body, "Tube")) << page << " lists the owner's item";
    EXPECT_EQ(site.PostForm(visitor, page, page + "?action=add", {{"id", "1"}, {"quantity", "1"}}).status, 303) << page;
    const std::string basket = visitor.Get(page + "?action=basket").body;
    EXPECT_TRUE(Contains(basket, c.total)) << page << ": " << basket;
    EXPECT_FALSE(Contains(basket, c.notTotal)) << page << ": " << basket;
  }
  EXPECT_EQ(site.PhpLintFailures(), "");
}

}  // namespace
}  // namespace vlm
