// A shop protected for members asks a visitor without a login to log in
// before it lists its items, keeps a basket, checks out or takes an order,
// and lets a member do all of it; a shop protected at checkout ("Log-in on
// checkout") lists and fills baskets for everyone and asks for the login when
// the visitor checks out. The payment provider's notification, which belongs
// to nobody's session, is never sent to the login page.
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
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr int kShopLogin = 400;
constexpr const char* kMembersShop = "/en/310_lister.php";
constexpr const char* kCheckoutShop = "/en/330_lister.php";

// A protected shop at Id with its six pages, each with a text of its own.
// Only the shop is stored protected: its pages take its protection.
std::vector<AddedPage> ShopGroup(int id) {
  const auto page = [](int pageId, int type, std::vector<std::string> text) {
    return AddedPage{.id = pageId, .type = type, .name = "Shop page", .text = std::move(text)};
  };
  std::vector<AddedPage> pages{page(id, page_type::kShop, {"%name% (%category%)", "%SHOP_BUY_BUTTON% %DETAILS%"})};
  pages.front().isProtected = true;
  pages.front().loginPage = kShopLogin;
  for (const PageCompanion& companion : PageCompanionsOf(page_type::kShop)) {
    std::vector<std::string> text = {std::string("Part ") + companion.name};
    if (companion.type == page_type::kShopCheckout) text = {"Where shall we send it?"};
    if (companion.type == page_type::kShopReturn) text = {"Order %ORDER_ID% over %TOTAL%."};
    if (companion.type == page_type::kShopCart) text = {"%name%: %QUANTITY% x = %LINE_TOTAL%"};
    pages.push_back(page(pages.back().id + 1, companion.type, text));
  }
  return pages;
}

std::vector<AddedPage> ShopSitePages() {
  std::vector<AddedPage> pages{{.id = kShopLogin, .type = page_type::kLogin, .name = "Members", .text = {"Log in."}}};
  for (int id : {310, 330})
    for (const AddedPage& page : ShopGroup(id)) pages.push_back(page);
  return pages;
}

constexpr const char* kProtectedShopSettings =
    "<ID:310>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nSHOP_FROM_MAIL=shop@example.com\r\nCURRENCY=EUR\r\n"
    "</ID:310>\r\n<ID:330>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nCURRENCY=EUR\r\nPROTECT_ONLY_CHECKOUT=TRUE\r\n"
    "</ID:330>\r\n";

const FormFields kMemberBuyer = {{"name", "Ann Rider"},
                                 {"email", "ann@example.com"},
                                 {"address", "Dock 4"},
                                 {"city", "Porthaven"},
                                 {"ec_PaymentMethod", "bankwire"}};

bool SentToShopLogin(const HttpAnswer& answer) {
  return answer.status == 302 && Contains(answer.location, std::to_string(kShopLogin) + ".html");
}

class ProtectedShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
    SiteBrowser admin = site_.Administrator();
    const std::string console = "/documents/centraladmin.php";
    for (const char* shop : {"310", "330"}) {
      const std::string form = console + "?lister=" + shop;
      site_.PostForm(admin, form, form,
                     {{"code", "T1"},
                      {"name", "Tube"},
                      {"category", "Wheels"},
                      {"price", "4.5"},
                      {"publish", "1"},
                      {"ca_do", "lister_save"},
                      {"lister", shop},
                      {"id", ""}});
    }
    site_.PostForm(admin, console, console,
                   {{"ca_do", "adduser"},
                    {"username", "rider"},
                    {"password", "pedal power"},
                    {"pages[]", std::to_string(kShopLogin)}});
  }

  // Whether Visitor logs in as the shop's member.
  bool LogIn(const SiteBrowser& visitor) {
    const std::string console = "/documents/centraladmin.php";
    const std::string token = visitor.Get(console + "?process=csrf").body;
    return visitor
               .Post(console + "?pageid=0", {{"pv_username", "rider"},
                                             {"pv_password", "pedal power"},
                                             {"loginid", std::to_string(kShopLogin)},
                                             {"csrf", token}})
               .status == 302;
  }

  // Lists, adds the tube, checks out and orders in Shop: the order's page.
  std::string Order(const SiteBrowser& member, const std::string& shop) {
    EXPECT_TRUE(Contains(member.Get(shop).body, "Tube (Wheels)")) << shop;
    EXPECT_EQ(site_.PostForm(member, shop, shop + "?action=add", {{"id", "1"}}).status, 303) << shop;
    EXPECT_TRUE(Contains(member.Get(shop + "?action=basket").body, "Tube: 1 x")) << shop;
    const std::string checkout = shop + "?action=checkout";
    // The checkout's own page, read by the name the build gave its frame.
    EXPECT_TRUE(Contains(member.Get(checkout).body, "Where shall we send it?")) << shop;
    EXPECT_EQ(site_.PostForm(member, checkout, shop + "?action=order", kMemberBuyer).status, 303) << shop;
    return member.Get(shop + "?action=done").body;
  }

  int Orders(const std::string& shop) {
    return std::stoi(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_shop" + shop + "_orders"));
  }

  BackEndSite site_{ShopSitePages(), kProtectedShopSettings, testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_F(ProtectedShop, AsksForTheLoginBeforeItemsBasketCheckoutAndOrder) {
  SiteBrowser visitor = site_.Visitor();
  const std::string shop = kMembersShop;
  const struct {
    const char* query;
    bool post;
  } requests[] = {{"", false},
                  {"?id=1", false},
                  {"?category=Wheels", false},
                  {"?action=add", true},
                  {"?action=basket", false},
                  {"?action=checkout", false},
                  {"?action=order", true},
                  {"?action=done", false},
                  {"?action=payment", false}};
  for (const auto& request : requests) {
    const HttpAnswer answer =
        request.post ? visitor.Post(shop + request.query, kMemberBuyer) : visitor.Get(shop + request.query);
    EXPECT_TRUE(SentToShopLogin(answer)) << request.query << ": " << answer.status << " " << answer.location;
    EXPECT_FALSE(Contains(answer.body, "Tube")) << request.query;
  }
  // The provider's notification is answered by the shop itself.
  EXPECT_EQ(visitor.Post(shop + "?action=notify&provider=paypal", {{"item_number", "1"}}).status, 404);

  SiteBrowser member = site_.Visitor();
  ASSERT_TRUE(LogIn(member));
  EXPECT_TRUE(Contains(Order(member, shop), "Order 1 over 4.50 EUR."));
  EXPECT_EQ(Orders("310"), 1);
}

TEST_F(ProtectedShop, WithLoginOnCheckoutAsksAtCheckoutOnly) {
  SiteBrowser visitor = site_.Visitor();
  const std::string shop = kCheckoutShop;
  EXPECT_TRUE(Contains(visitor.Get(shop).body, "Tube (Wheels)"));
  EXPECT_EQ(site_.PostForm(visitor, shop, shop + "?action=add", {{"id", "1"}}).status, 303);
  EXPECT_TRUE(Contains(visitor.Get(shop + "?action=basket").body, "Tube: 1 x"));
  EXPECT_TRUE(SentToShopLogin(visitor.Get(shop + "?action=checkout")));
  EXPECT_TRUE(SentToShopLogin(visitor.Post(shop + "?action=order", kMemberBuyer)));
  EXPECT_EQ(Orders("330"), 0);

  // The basket filled before the login is the member's.
  ASSERT_TRUE(LogIn(visitor));
  const std::string checkout = shop + "?action=checkout";
  EXPECT_TRUE(Contains(visitor.Get(checkout).body, "Where shall we send it?"));
  EXPECT_EQ(site_.PostForm(visitor, checkout, shop + "?action=order", kMemberBuyer).status, 303);
  EXPECT_TRUE(Contains(visitor.Get(shop + "?action=done").body, "Order 1 over 4.50 EUR."));
  EXPECT_EQ(Orders("330"), 1);
}

}  // namespace
}  // namespace vlm
