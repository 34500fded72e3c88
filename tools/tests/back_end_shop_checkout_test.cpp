// The checkout settings of a shop, on a MySQL project over PHP's built-in
// server: with SSL on CHECKOUT the checkout asked for over http is sent to
// the https form of the site's address, and with Absolute Paths in Shop the
// shop's links start with that address (a shop with neither keeps its
// relative links and its checkout; the Host header a request sends is never
// used); with US/CAN Tax the buyer's state or province adds the rate the
// administration keeps for it to the basket, the order and its mails; the
// administration's coupons are taken in the basket, or only at checkout
// when so set, and a wrong, ended or used-up code gets its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm::shop_checkout_test {
namespace {

using testing::AddedPage;

// A shop's seven pages from Id on.
std::vector<AddedPage> Shop(int id, const std::string& name) {
  // The pages take seven ids in a row, and the one at id itself is the list, which the tests open
  // as /en/<id>_lister.php. Shop(97, ...) fills 97 to 103, so the bases used together must lie at
  // least seven apart.
  return {{.id = id, .type = 181, .name = name, .text = {"%name% %SHOP_BUY_BUTTON%"}},
          {.id = id + 1, .type = 187, .name = name + " error", .text = {"Sorry."}},
          {.id = id + 2, .type = 186, .name = name + " return", .text = {"Order %ORDER_ID%."}},
          {.id = id + 3, .type = 185, .name = name + " checkout", .text = {"Where shall we send it?"}},
          {.id = id + 4, .type = 184, .name = name + " basket", .text = {"%name%: %QUANTITY%"}},
          {.id = id + 5, .type = 183, .name = name + " detail", .text = {"Item %name%"}},
          {.id = id + 6, .type = 182, .name = name + " categories", .text = {"%name%"}}};
}

// The first id of each shop returns in the settings text of site_ and in the addresses the tests
// request, so a base changed here has to change there too.
std::vector<AddedPage> Pages() {
  std::vector<AddedPage> pages = Shop(97, "Secure");
  for (const AddedPage& page : Shop(110, "Absolute")) pages.push_back(page);
  for (const AddedPage& page : Shop(120, "Plain")) pages.push_back(page);
  for (const AddedPage& page : Shop(130, "Taxed")) pages.push_back(page);
  for (const AddedPage& page : Shop(140, "Coupons at checkout")) pages.push_back(page);
  for (const AddedPage& page : Shop(150, "Coupons in basket")) pages.push_back(page);
  return pages;
}

// GoogleTest makes a new fixture for each test, so each one builds a site on a database created
// for it. The tests rely on this: the first item stored in a shop has the id 1, and a query on the
// orders shows the orders of that test alone.
class BackEndShopCheckout : public ::testing::Test {
 protected:
  // Posts an administration form of shop Page; the page it answers.
  std::string Administer(const testing::SiteBrowser& admin, const std::string& page, testing::FormFields fields) {
    // The same address serves as the page that holds the form and as the target of the post. The
    // fields come by value, so adding the shop's number leaves the caller's list as it was.
    const std::string form = "/documents/centraladmin.php?lister=" + page;
    fields.push_back({"lister", page});
    return site_.PostForm(admin, form, form, fields).body;
  }
  // Puts the shop's first item into Visitor's basket.
  void Buy(const testing::SiteBrowser& visitor, const std::string& shop) {
    // The id 1 is that of the first item stored in this shop, so a test has to save an item
    // through the administration before it calls this.
    site_.PostForm(visitor, shop, shop + "?action=add", {{"id", "1"}});
  }
  // Posts the order of Visitor at Shop's checkout.
  testing::HttpAnswer Order(const testing::SiteBrowser& visitor, const std::string& shop, testing::FormFields more) {
    // These are the buyer's fields the orders have in common; a caller adds what differs, such as
    // a coupon. No tax_region is among them, so the test of the taxed shop fills in a buyer of its
    // own.
    testing::FormFields buyer = {{"name", "Ann Rider"},
                                 {"email", "ann@example.com"},
                                 {"address", "Dock 4"},
                                 {"city", "Toronto"},
                                 {"ec_PaymentMethod", "bankwire"}};
    buyer.insert(buyer.end(), more.begin(), more.end());
    // The form is opened at the checkout and sent to the order action. The tests read a status of
    // 303 as an order taken, and look for the message in the body when it is refused.
    return site_.PostForm(visitor, shop + "?action=checkout", shop + "?action=order", buyer);
  }

  void SetUp() override {
    // An http address in a folder: the https form and the folder both show.
    site_.SetSiteAddress("http://www.example.com/shop/");
    // A fatal failure here ends SetUp before the server starts, and GoogleTest then skips the test
    // body, so a failed build shows up once and not as a row of failed requests.
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // Each block sets one shop by the id of its list page. Shop 120 has no block and shows how a
  // shop behaves without these settings. Shop 130 names CAD, so its amounts end in CAD while those
  // of the coupon shops end in USD. Shops 140 and 150 differ in the value of COUPONS_ONLYCHECKOUT.
  testing::BackEndSite site_{
      Pages(),
      "<ID:97>\r\nSSL=TRUE\r\n</ID:97>\r\n<ID:110>\r\nABSPATHS=TRUE\r\n</ID:110>\r\n"
      "<ID:130>\r\nTAXES=TRUE\r\nCURRENCY=CAD\r\nSHOP_ADMIN_MAIL=owner@example.com\r\n</ID:130>\r\n"
      "<ID:140>\r\nCOUPONS_ONLYCHECKOUT=TRUE\r\n</ID:140>\r\n"
      "<ID:150>\r\nCOUPONS_ONLYCHECKOUT=FALSE\r\n</ID:150>\r\n",
      testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_F(BackEndShopCheckout, SslOnSendsTheCheckoutToTheSitesHttpsAddress) {
  // The Host header names another host than the site's address, so a link or redirect made from
  // the request would differ from the expected one.
  const testing::SiteBrowser visitor = site_.Visitor().WithHeader("Host: evil.example");
  const testing::HttpAnswer checkout = visitor.Get("/en/97_lister.php?action=checkout");
  EXPECT_EQ(checkout.status, 302) << checkout.head;
  EXPECT_EQ(checkout.location, "https://www.example.com/shop/en/97_lister.php?action=checkout");
  // A browser may follow a 302 with a GET and drop the fields, while a 307 makes it repeat the
  // post with its body. The post names a single field, so the redirect has to come before the
  // order's fields are checked.
  const testing::HttpAnswer order = visitor.Post("/en/97_lister.php?action=order", {{"name", "Ann"}});
  EXPECT_EQ(order.status, 307) << "the post keeps its body: " << order.head;
  EXPECT_EQ(order.location, "https://www.example.com/shop/en/97_lister.php?action=order");

  // An empty id stores a new item. It is needed here so that the visitor has something in the
  // basket when its checkout button is checked.
  Administer(site_.Administrator(), "97", {{"ca_do", "lister_save"}, {"id", ""}, {"publish", "1"}, {"name", "Lamp"}});
  Buy(visitor, "/en/97_lister.php");
  EXPECT_TRUE(Contains(visitor.Get("/en/97_lister.php?action=basket").body,
                       "href=\"https://www.example.com/shop/en/97_lister.php?action=checkout\""))
      << "the basket's button leads to the https checkout at once";

  const testing::HttpAnswer list = visitor.Get("/en/97_lister.php");
  EXPECT_EQ(list.status, 200) << "only the checkout moves";
  EXPECT_TRUE(Contains(list.body, "href=\"../documents/lister.css\"")) << list.body;
  // Shop 110 has absolute links but no SSL, so this also shows that ABSPATHS alone does not move
  // the checkout.
  for (const char* shop : {"/en/110_lister.php?action=checkout", "/en/120_lister.php?action=checkout"}) {
    const testing::HttpAnswer plain = visitor.Get(shop);
    EXPECT_EQ(plain.status, 200) << shop << ": " << plain.head;
    EXPECT_EQ(plain.location, "") << shop;
  }
}

TEST_F(BackEndShopCheckout, AbsolutePathsLeadFromTheSitesAddress) {
  const testing::SiteBrowser visitor = site_.Visitor().WithHeader("Host: evil.example");
  const std::string absolute = visitor.Get("/en/110_lister.php").body;
  EXPECT_TRUE(Contains(absolute, "href=\"http://www.example.com/shop/documents/lister.css\"")) << absolute;
  EXPECT_TRUE(Contains(absolute, "action=\"http://www.example.com/shop/en/110_lister.php\"")) << "the search form";
  EXPECT_TRUE(Contains(absolute, "href=\"http://www.example.com/shop/en/110_lister.php?action=basket\""));
  EXPECT_FALSE(Contains(absolute, "evil.example"));

  const std::string plain = visitor.Get("/en/120_lister.php").body;
  EXPECT_TRUE(Contains(plain, "href=\"../documents/lister.css\"")) << plain;
  EXPECT_TRUE(Contains(plain, "href=\"120_lister.php?action=basket\""));
  // The folder is part of the searched text because the feed link carries the site's address in
  // this shop as well; a search for the address alone would find it.
  EXPECT_FALSE(Contains(plain, "href=\"http://www.example.com/shop/documents/")) << "only the feed link is absolute";
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

TEST_F(BackEndShopCheckout, UsCanTaxAddsTheRateOfTheBuyersProvince) {
  constexpr const char* kAdmin = "/documents/centraladmin.php?lister=130";
  constexpr const char* kTaxed = "/en/130_lister.php";
  const testing::SiteBrowser admin = site_.Administrator();
  EXPECT_TRUE(Contains(site_
                           .PostForm(admin, kAdmin, kAdmin,
                                     {{"ca_do", "lister_save"},
                                      {"lister", "130"},
                                      {"id", ""},
                                      {"publish", "1"},
                                      {"name", "Lamp"},
                                      {"price", "100"}})
                           .body,
                       "The item is stored."));
  // One rate is written with a decimal comma and has to arrive as 14.9750. XX is no region of the
  // list, so its rate must leave no row: the query below expects ON and QC and nothing else.
  const std::string rates =
      site_
          .PostForm(
              admin, kAdmin, kAdmin,
              {{"ca_do", "lister_tax"}, {"lister", "130"}, {"tax_ON", "13"}, {"tax_QC", "14,975"}, {"tax_XX", "50"}})
          .body;
  EXPECT_TRUE(Contains(rates, "The tax rates are stored.")) << rates;
  EXPECT_EQ(site_.DatabaseRows("SELECT region, rate FROM vlm_shop130_tax_rates ORDER BY region"),
            "ON\t13.0000\nQC\t14.9750\n");
  EXPECT_TRUE(Contains(admin.Get(kAdmin).body, "name=\"tax_ON\" value=\"13\""));

  const testing::SiteBrowser visitor = site_.Visitor();
  site_.PostForm(visitor, kTaxed, std::string(kTaxed) + "?action=add", {{"id", "1"}});
  const std::string basket = std::string(kTaxed) + "?action=basket";
  EXPECT_TRUE(Contains(visitor.Get(basket).body, "<select name=\"tax_region\" required>"));
  EXPECT_FALSE(Contains(visitor.Get(basket).body, ">Tax<")) << "no region named yet";
  // The region is posted from the basket and has to last in the visitor's session, since the next
  // request for the basket does not name it.
  EXPECT_EQ(site_.PostForm(visitor, basket, std::string(kTaxed) + "?action=region", {{"tax_region", "QC"}}).status,
            303);
  const std::string quebec = visitor.Get(basket).body;
  // The item costs 100 and the rate is 14.975 percent, so the tax is 14.975, shown rounded as
  // 14.98, and the total is 114.98.
  EXPECT_TRUE(Contains(quebec, "<td>Tax</td><td></td><td>14.98 CAD</td>")) << quebec;
  EXPECT_TRUE(Contains(quebec, "<td>Total</td><td></td><td>114.98 CAD</td>"));
  EXPECT_EQ(testing::AnswerTidyErrors(quebec), "");

  const std::string checkout = std::string(kTaxed) + "?action=checkout";
  EXPECT_EQ(testing::AnswerTidyErrors(visitor.Get(checkout).body), "");
  // Keep tax_region last: the second order changes it through buyer.back(). It starts empty
  // although the basket already has QC, so the checkout must insist on its own field and not fall
  // back on the earlier choice.
  testing::FormFields buyer = {{"name", "Ann Rider"}, {"email", "ann@example.com"},     {"address", "Dock 4"},
                               {"city", "Toronto"},   {"ec_PaymentMethod", "bankwire"}, {"tax_region", ""}};
  EXPECT_NE(site_.PostForm(visitor, checkout, std::string(kTaxed) + "?action=order", buyer).status, 303)
      << "the checkout asks for the region";
  buyer.back().second = "ON";
  EXPECT_EQ(site_.PostForm(visitor, checkout, std::string(kTaxed) + "?action=order", buyer).status, 303);
  // Ontario's 13 percent of 100 gives 13 and a total of 113, so the region named at checkout
  // replaces the basket's QC. The single row also shows that the order refused before stored
  // nothing.
  EXPECT_EQ(site_.DatabaseRows("SELECT subtotal, tax, total FROM vlm_shop130_orders"), "100.0000\t13.0000\t113.0000\n");
  const std::string mails = site_.Mails();
  EXPECT_TRUE(Contains(mails, "Tax  13.00 CAD")) << mails;
  EXPECT_TRUE(Contains(mails, "Total  113.00 CAD"));
  EXPECT_TRUE(Contains(admin.Get(kAdmin).body, "tax_region: ON"));
}

TEST_F(BackEndShopCheckout, CouponsAreTakenWhereTheShopSaysAndRefusedWithAMessage) {
  const testing::SiteBrowser admin = site_.Administrator();
  for (const char* page : {"140", "150"}) {
    EXPECT_TRUE(Contains(
        Administer(admin, page,
                   {{"ca_do", "lister_save"}, {"id", ""}, {"publish", "1"}, {"name", "Lamp"}, {"price", "50"}}),
        "The item is stored."));
  }
  // With percent at 0 the value is an amount, so TENOFF takes 10 off and can be used once. With
  // percent at 1 it is a share, so HALF stands for 50 percent, but its end date has passed.
  for (const testing::FormFields& coupon :
       {testing::FormFields{{"code", "TENOFF"}, {"value", "10"}, {"percent", "0"}, {"uses", "1"}},
        testing::FormFields{{"code", "HALF"}, {"value", "50"}, {"percent", "1"}, {"ends", "2020-01-31"}}}) {
    testing::FormFields fields = coupon;
    fields.push_back({"ca_do", "lister_coupon_save"});
    EXPECT_TRUE(Contains(Administer(admin, "140", fields), "The coupon is stored."));
  }
  // The second HALF must be refused and must not overwrite the first, whose end date is needed
  // below for the message about an expired coupon.
  EXPECT_TRUE(Contains(Administer(admin, "140", {{"ca_do", "lister_coupon_save"}, {"code", "HALF"}, {"value", "5"}}),
                       "A coupon of this code exists."));
  EXPECT_TRUE(Contains(
      Administer(admin, "150", {{"ca_do", "lister_coupon_save"}, {"code", "SAVE"}, {"value", "20"}, {"percent", "1"}}),
      "The coupon is stored."));

  const std::string atCheckout = "/en/140_lister.php";
  const testing::SiteBrowser ann = site_.Visitor();
  Buy(ann, atCheckout);
  const std::string basket = atCheckout + "?action=basket";
  EXPECT_FALSE(Contains(ann.Get(basket).body, "name=\"coupon\"")) << "no coupon field in the basket";
  // The code is posted although the basket shows no field for it, so the refusal has to come from
  // the server's handling of the action. The total read next stays at 50.00.
  const std::string refused = site_.PostForm(ann, basket, atCheckout + "?action=coupon", {{"coupon", "TENOFF"}}).body;
  EXPECT_TRUE(Contains(refused, "Coupons are entered at checkout.")) << refused;
  EXPECT_TRUE(Contains(ann.Get(basket).body, "<td>Total</td><td></td><td>50.00 USD</td>"));
  // Both orders are refused, so Ann's basket keeps its item for the order that follows, and the
  // query after that finds one row.
  for (const auto& [code, message] :
       {std::pair{"NOSUCH", "This coupon code is not valid."}, {"HALF", "This coupon has expired."}})
    EXPECT_TRUE(Contains(Order(ann, atCheckout, {{"coupon", code}}).body, message)) << code;
  EXPECT_EQ(Order(ann, atCheckout, {{"coupon", "TENOFF"}}).status, 303);
  // The coupon takes 10 from 50, which leaves 40; the subtotal is stored as it was before the
  // discount.
  EXPECT_EQ(site_.DatabaseRows("SELECT subtotal, total, coupon, discount FROM vlm_shop140_orders"),
            "50.0000\t40.0000\tTENOFF\t10.0000\n");
  EXPECT_TRUE(Contains(site_.Mails(), "Coupon  -10.00 USD")) << site_.Mails();
  // Bob has a session and a basket of his own, so his refusal comes from the count kept with the
  // coupon: Ann's order took its one use.
  const testing::SiteBrowser bob = site_.Visitor();
  Buy(bob, atCheckout);
  EXPECT_TRUE(Contains(Order(bob, atCheckout, {{"coupon", "TENOFF"}}).body, "This coupon has been used up."));

  const std::string inBasket = "/en/150_lister.php";
  const testing::SiteBrowser cy = site_.Visitor();
  Buy(cy, inBasket);
  const std::string basket2 = inBasket + "?action=basket";
  // TENOFF is already used up in shop 140. The answer here is that the code is not valid, not that
  // it is used up, so a shop looks at its own coupons alone.
  EXPECT_TRUE(Contains(site_.PostForm(cy, basket2, inBasket + "?action=coupon", {{"coupon", "TENOFF"}}).body,
                       "This coupon code is not valid."))
      << "another shop's code";
  EXPECT_EQ(site_.PostForm(cy, basket2, inBasket + "?action=coupon", {{"coupon", "SAVE"}}).status, 303);
  const std::string taken = cy.Get(basket2).body;
  // SAVE is worth 20 percent, and 20 percent of 50 is 10, which leaves 40.
  EXPECT_TRUE(Contains(taken, "<td>Coupon</td><td></td><td>-10.00 USD</td>")) << taken;
  EXPECT_TRUE(Contains(taken, "<td>Total</td><td></td><td>40.00 USD</td>"));
  EXPECT_EQ(testing::AnswerTidyErrors(taken), "");
  // No coupon field is sent with this order, so the SAVE in the stored row can come from the
  // basket alone.
  EXPECT_EQ(Order(cy, inBasket, {}).status, 303) << "the basket's coupon holds at checkout";
  EXPECT_EQ(site_.DatabaseRows("SELECT total, coupon FROM vlm_shop150_orders"), "40.0000\tSAVE\n");
}

}  // namespace
}  // namespace vlm::shop_checkout_test
