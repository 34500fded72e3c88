// The buyer's phone number in the payment provider's phone fields: the shop
// writes the number from its checkout form as the provider takes it (area
// code, exchange and line of a North American number, the digits of any
// other), in place of the control string's own phone fields, unless Disable
// Night Phone Fix is on. Served by PHP's built-in server on a MySQL project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::SiteBrowser;

constexpr int kAdjusting = 97;
constexpr int kDisabled = 104;

std::string ShopPath(int id) { return "/en/" + std::to_string(id) + "_lister.php"; }

std::vector<AddedPage> Shops() {
  std::vector<AddedPage> pages;
  for (int id : {kAdjusting, kDisabled}) {
    pages.push_back({.id = id, .type = page_type::kShop, .name = "Parts", .text = {"%name%", "%SHOP_BUY_BUTTON%"}});
    for (const PageCompanion& companion : PageCompanionsOf(page_type::kShop))
      pages.push_back({.id = pages.back().id + 1, .type = companion.type, .name = "Part", .text = {"%name%"}});
  }
  return pages;
}

// Both shops pay with the provider, whose control string carries a phone
// field of its own; the second has the fix disabled.
std::string ShopSettings() {
  std::string text;
  for (int id : {kAdjusting, kDisabled})
    text += "<ID:" + std::to_string(id) +
            ">\r\nCURRENCY=USD\r\nCHECKOUT_CONTROL_STRING=\"paypal\"=>\""
            "https://pay.example.test/cgi-bin/webscr?cmd=_cart&business=shop@example.com&invoice=%ORDER_ID%&"
            "night_phone_a=000&\"\r\n" +
            (id == kDisabled ? "DIS_NP_FIX=TRUE\r\n" : "") + "</ID:" + std::to_string(id) + ">\r\n";
  return text;
}

// The provider's phone fields of Phone written by a buyer in Country, as
// the shipped engine gives them ("name=value;" each).
std::string NightPhone(const std::string& phone, const std::string& country) {
  const testing::TempFolder folder;
  const std::string script = folder.Write(
      "phone.php", "<?php require '" VLM_PROGRAM_DATA_DIR
                   "webtemplates/___shared/vlm_lister_night_phone.php';\n"
                   "foreach (vlm_lister_night_phone($argv[1], $argv[2]) as $f) echo $f[0], '=', $f[1], ';';\n");
  return testing::RunCommand("php -n '" + script + "' '" + phone + "' '" + country + "'").output;
}

TEST(ShopNightPhone, TheNumberIsWrittenAsTheProviderTakesIt) {
  struct Case {
    const char *phone, *country, *fields;
  };
  const Case cases[] = {
      {"(555) 123-4567", "US", "night_phone_a=555;night_phone_b=123;night_phone_c=4567;"},
      {"+1 555.123.4567", "", "night_phone_a=555;night_phone_b=123;night_phone_c=4567;"},
      {"555 123 4567", "Canada", "night_phone_a=555;night_phone_b=123;night_phone_c=4567;"},
      {"+44 20 7946 0958", "United Kingdom", "night_phone_b=442079460958;"},
      {"030 1234567", "Germany", "night_phone_b=0301234567;"},
      {"ask at the door", "US", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NightPhone(c.phone, c.country), c.fields) << c.phone;
}

TEST(ShopNightPhone, ThePaymentFormCarriesTheAdjustedNumberUnlessTheFixIsDisabled) {
  BackEndSite site(Shops(), ShopSettings(), testing::MariaDbServer::Shared().CreateDatabase());
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  SiteBrowser admin = site.Administrator();
  for (int id : {kAdjusting, kDisabled}) {
    SCOPED_TRACE(id);
    const std::string admin_page = "/documents/centraladmin.php?lister=" + std::to_string(id);
    site.PostForm(admin, admin_page, admin_page,
                  {{"code", "T1"},
                   {"name", "Tube"},
                   {"price", "4.5"},
                   {"publish", "1"},
                   {"ca_do", "lister_save"},
                   {"lister", std::to_string(id)},
                   {"id", ""}});
    SiteBrowser buyer = site.Visitor();
    const std::string shop = ShopPath(id);
    site.PostForm(buyer, shop, shop + "?action=add", {{"id", "1"}});
    const auto ordered = site.PostForm(buyer, shop + "?action=checkout", shop + "?action=order",
                                       {{"name", "Ann Rider"},
                                        {"email", "ann@example.com"},
                                        {"address", "Dock 4"},
                                        {"city", "Porthaven"},
                                        {"country", "US"},
                                        {"phone", "(555) 123-4567"},
                                        {"ec_PaymentMethod", "paypal"}});
    ASSERT_EQ(ordered.status, 303) << ordered.body;
    const std::string payment = buyer.Get(shop + "?action=payment").body;
    ASSERT_TRUE(Contains(payment, "name=\"cmd\" value=\"_cart\"")) << payment;
    const bool adjusted = id == kAdjusting;
    EXPECT_EQ(Contains(payment, "name=\"night_phone_a\" value=\"555\""), adjusted) << payment;
    EXPECT_EQ(Contains(payment, "name=\"night_phone_c\" value=\"4567\""), adjusted);
    EXPECT_EQ(Contains(payment, "name=\"night_phone_a\" value=\"000\""), !adjusted) << payment;
  }
}

}  // namespace
}  // namespace vlm
