// Each payment provider with a module of its own, added with its shipped
// defaults and the owner's account and secrets, and pointed at a stand-in
// of the provider (php -S on 127.0.0.1) that takes the buyer's form and
// sends the shop its notification: the genuine notification pays the order
// once; a forged one, one for a changed amount or another merchant, and a
// replay change nothing; no page the buyer receives holds a secret.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/paying_shop.h"

namespace vlm {
namespace {

using testing::FormFields;
using testing::HttpAnswer;
using testing::kPayingShop;
using testing::SiteBrowser;

// "%STANDIN%" in a replacement is the stand-in's address.
constexpr const char* kStandIn = "%STANDIN%";

struct Provider {
  std::string id;  // its payments.ini section, row id and stand-in
  // The shipped defaults as the owner fills them in: (text, replacement),
  // the provider's address pointed at the stand-in.
  std::vector<std::pair<std::string, std::string>> filledIn;
  // What the stand-in knows of the merchant, as a JSON object.
  std::string merchant;
  std::vector<std::string> secrets;  // never in a page, answer or mail
  std::string amountField;           // the form's field of the order's total
  std::string accountField;          // the form's field of the merchant's account
};

const std::vector<Provider>& Providers() {
  static const std::vector<Provider> providers = {
      {.id = "authorizenet",
       .filledIn = {{"https://secure2.authorize.net", std::string(kStandIn) + "/authorizenet"},
                    {"your-api-login-id", "7uQ3mZ"},
                    {"SHOP_SIGNATURE_KEY=&", "SHOP_SIGNATURE_KEY=5A1B9C0D7E3F2A4B6C8D0E1F3A5B7C9D&"}},
       .merchant = R"({"login": "7uQ3mZ", "signature_key": "5A1B9C0D7E3F2A4B6C8D0E1F3A5B7C9D"})",
       .secrets = {"5A1B9C0D7E3F2A4B6C8D0E1F3A5B7C9D"},
       .amountField = "x_amount",
       .accountField = "x_login"},
      {.id = "worldpay",
       .filledIn = {{"https://secure.worldpay.com", std::string(kStandIn) + "/worldpay"},
                    {"your-installation-id", "211616"},
                    {"SHOP_CALLBACK_PASSWORD=&", "SHOP_CALLBACK_PASSWORD=Tern-Harbour-41&"},
                    {"SHOP_MD5_SECRET=&", "SHOP_MD5_SECRET=gull-md5-secret&"}},
       .merchant = R"({"callback_password": "Tern-Harbour-41", "md5_secret": "gull-md5-secret"})",
       .secrets = {"Tern-Harbour-41", "gull-md5-secret"},
       .amountField = "amount",
       .accountField = "instId"},
      {.id = "2checkout",
       .filledIn = {{"https://www.2checkout.com", std::string(kStandIn) + "/2checkout"},
                    {"your-seller-id", "250111"},
                    {"your-secret-word", "tango-S3cr3t"}},
       .merchant = R"({"secret_word": "tango-S3cr3t"})",
       .secrets = {"tango-S3cr3t"},
       .amountField = "li_0_price",
       .accountField = "sid"},
  };
  return providers;
}

std::string FilledIn(std::string text, const Provider& provider, const std::string& standIn) {
  for (const auto& [from, to] : provider.filledIn) text = ReplaceAll(text, from, ReplaceAll(to, kStandIn, standIn));
  return text;
}

std::string ShopSettings(const std::string& standIn) {
  std::vector<testing::PaymentRow> rows;
  for (const Provider& provider : Providers())
    rows.push_back({.id = provider.id,
                    .control = FilledIn(testing::ShippedProviderSetting(provider.id, "cs"), provider, standIn),
                    .callback = FilledIn(testing::ShippedProviderSetting(provider.id, "rv"), provider, standIn)});
  return testing::PayingShopSettings(rows);
}

std::string HtmlText(std::string text) {
  for (const auto& [entity, character] :
       {std::pair{"&quot;", "\""}, {"&#039;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    text = ReplaceAll(text, entity, character);
  return text;
}

// The hidden fields of the payment page's form, and its action.
FormFields PaymentForm(const std::string& page, std::string& action) {
  std::smatch form;
  action = std::regex_search(page, form, std::regex("<form id=\"lister_payment\" method=\"post\" action=\"([^\"]*)\""))
               ? HtmlText(form[1])
               : "";
  FormFields fields;
  const std::regex hidden("<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\">");
  for (auto at = std::sregex_iterator(page.begin(), page.end(), hidden); at != std::sregex_iterator(); ++at)
    fields.push_back({HtmlText((*at)[1]), HtmlText((*at)[2])});
  return fields;
}

FormFields With(FormFields fields, const std::string& name, const std::string& value) {
  for (auto& field : fields)
    if (field.first == name) field.second = value;
  return fields;
}

class BackEndShopProviders : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Provider& provider : Providers()) {
      standInFiles_.Write(provider.id + "_merchant.json", provider.merchant);
      standInFiles_.Write(
          provider.id + ".php",
          testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/" + provider.id + ".php"));
    }
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
    testing::StockPayingShop(site_);
  }

  // The stand-in takes Form as the buyer posts it and notifies the shop
  // (as someone without the merchant's secrets when Forged): its text
  // "form ok: …", "shop status: …" and the shop's answer.
  std::string ProviderNotifies(const std::string& id, const FormFields& form, bool forged = false) {
    SiteBrowser buyer(standIn_.Url(""), standInFiles_.path() + "buyer.jar");
    return buyer.Post("/" + id + "/pay" + (forged ? "?forge=1" : ""), form).body;
  }

  void PayEachProvider();

  std::string OrderState(int id) const {
    return site_.DatabaseRows("SELECT status, paid FROM vlm_shop97_orders WHERE id = " + std::to_string(id));
  }

  testing::TempFolder standInFiles_;
  std::string router_ = standInFiles_.Write(
      "router.php", testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/router.php"));
  // Two at a time: a provider that is asked back by the shop while it notifies it.
  testing::PhpServer standIn_{standInFiles_.path(), router_, {.workers = 2, .settings = {}}};
  testing::BackEndSite site_{testing::PayingShopPages(), ShopSettings(standIn_.Url("")),
                             testing::MariaDbServer::Shared().CreateDatabase()};
};

// Each provider: the buyer's order handed over, then the refused
// notifications, the genuine one and its replay.
void BackEndShopProviders::PayEachProvider() {
  int orderId = 0;
  for (const Provider& provider : Providers()) {
    SCOPED_TRACE(provider.id);
    HttpAnswer ordered;
    SiteBrowser buyer = testing::OrderFromPayingShop(site_, provider.id, ordered);
    ASSERT_TRUE(Contains(ordered.location, "?action=payment")) << ordered.status << ordered.body;
    ++orderId;
    const HttpAnswer page = buyer.Get(std::string(kPayingShop) + "?action=payment");
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_EQ(testing::AnswerTidyErrors(page.body), "");
    std::string action;
    const FormFields form = PaymentForm(page.body, action);
    EXPECT_TRUE(action.starts_with(standIn_.Url("/" + provider.id + "/"))) << action;
    const std::string unpaid = OrderState(orderId);
    ASSERT_TRUE(unpaid.starts_with("new\t")) << unpaid;

    const struct {
      const char* name;
      FormFields form;
      bool forged;
    } refused[] = {
        {"forged", form, true},
        {"changed amount", With(form, provider.amountField, "0.01"), false},
        {"another merchant", With(form, provider.accountField, "40404"), false},
    };
    for (const auto& c : refused) {
      const std::string told = ProviderNotifies(provider.id, c.form, c.forged);
      EXPECT_FALSE(Contains(told, "shop status: 200")) << c.name << "\n" << told;
      EXPECT_EQ(OrderState(orderId), unpaid) << c.name;
    }

    std::string told = ProviderNotifies(provider.id, form);
    EXPECT_TRUE(told.starts_with("form ok: 1\nshop status: 200\n")) << told;
    const std::string paid = OrderState(orderId);
    EXPECT_TRUE(paid.starts_with("paid\t2")) << paid;
    std::string shown = page.body + told + buyer.Get(std::string(kPayingShop) + "?action=done").body;
    told = ProviderNotifies(provider.id, form);
    EXPECT_TRUE(Contains(told, "shop status: 200")) << "a replay is answered\n" << told;
    EXPECT_EQ(OrderState(orderId), paid) << "a replay pays nothing twice";
    for (const std::string& secret : provider.secrets)
      EXPECT_FALSE(Contains(shown + told + site_.Mails(), secret)) << secret;
  }
  EXPECT_EQ(CountText("info received from payment provider", site_.Mails()), static_cast<int>(Providers().size()))
      << site_.Mails();
}

TEST_F(BackEndShopProviders, OnlyTheGenuineNotificationPaysTheOrderAndOnlyOnce) { PayEachProvider(); }

// As on a bare web host: php without its ini, so with none of Debian's
// extension packages but the MySQL driver a MySQL shop needs.
TEST_F(BackEndShopProviders, PaysOnPhpWithTheMySqlDriverAlone) {
  site_.Serve(/*withoutIni=*/true, 1, {"extension=pdo", "extension=mysqlnd", "extension=pdo_mysql"});
  PayEachProvider();
}

}  // namespace
}  // namespace vlm
