// Online payment of a shop on a MySQL project, with the shipped provider
// definition pointed at a stand-in provider (php -S on 127.0.0.1): the
// checkout hands the order to the provider as a form of the order's fields,
// and only a notification that names the order with its amount, currency
// and receiver, says it is complete and is confirmed by the provider marks
// the order paid, once. A provider whose https certificate does not hold is
// never asked.
#include <gtest/gtest.h>

#include <filesystem>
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
using testing::ShippedProviderSetting;
using testing::SiteBrowser;

// The shop's settings as the payment dialog leaves them after the owner
// added the provider, gave their account and pointed both addresses at
// Provider; the same provider once more as "paypaltls", confirming at
// TlsProvider; an offline bank transfer besides.
std::string PayingShopSettings(const std::string& provider, const std::string& tlsProvider) {
  const auto local = [&](std::string text, const std::string& verifier) {
    text = ReplaceAll(text, "https://www.paypal.com", provider);
    text = ReplaceAll(text, "https://ipnpb.paypal.com", verifier);
    return ReplaceAll(text, "your@email.here", "shop@example.com");
  };
  const std::string control = local(ShippedProviderSetting("paypal", "cs"), provider);
  return testing::PayingShopSettings(
      {{.id = "paypal", .control = control, .callback = local(ShippedProviderSetting("paypal", "rv"), provider)},
       {.id = "paypaltls",
        .control = control,
        .callback = local(ShippedProviderSetting("paypal", "rv"), tlsProvider)}});
}

// Notification fields as a JSON list of pairs, as the stand-in keeps them.
std::string NotificationJson(const FormFields& fields) {
  std::string json;
  for (const auto& [name, value] : fields) json += (json.empty() ? "{" : ",") + ("\"" + name + "\":\"" + value + "\"");
  return json + "}";
}

class BackEndShopPayment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // What the stand-in provider says it sent (each a notification's fields).
  void ProviderSent(const std::vector<FormFields>& notifications) {
    std::string json;
    for (const FormFields& fields : notifications) json += (json.empty() ? "[" : ",") + NotificationJson(fields);
    providerFiles_.Write("sent.json", json + "]");
  }

  SiteBrowser Order(const std::string& method, HttpAnswer& answer) {
    return testing::OrderFromPayingShop(site_, method, answer);
  }

  std::string OrderStates() const {
    return site_.DatabaseRows("SELECT id, status, paid IS NOT NULL FROM vlm_shop97_orders");
  }

  testing::TempFolder providerFiles_;
  std::string router_ = providerFiles_.Write(
      "router.php", testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/router.php"));
  testing::PhpServer provider_{providerFiles_.path(), router_};
  testing::PhpScriptServer tlsProvider_{providerFiles_.Write(
      "tls_provider.php",
      testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/tls_provider.php"))};
  testing::BackEndSite site_{
      testing::PayingShopPages(),
      PayingShopSettings(provider_.Url(""), "https://127.0.0.1:" + std::to_string(tlsProvider_.port())),
      testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_F(BackEndShopPayment, TheCheckoutHandsTheOrderToTheProviderWithItsFields) {
  testing::StockPayingShop(site_);
  HttpAnswer ordered;
  SiteBrowser buyer = Order("paypal", ordered);
  ASSERT_EQ(ordered.status, 303) << ordered.body;
  EXPECT_TRUE(Contains(ordered.location, "?action=payment")) << ordered.location;

  const HttpAnswer payment = buyer.Get(std::string(kPayingShop) + "?action=payment");
  ASSERT_EQ(payment.status, 200) << payment.body;
  EXPECT_EQ(testing::AnswerTidyErrors(payment.body), "");
  EXPECT_TRUE(Contains(payment.body, "action=\"" + provider_.Url("/cgi-bin/webscr") + "\"")) << payment.body;
  const std::string script = site_.Url(kPayingShop);
  const std::pair<std::string, std::string> expected[] = {
      {"cmd", "_cart"},
      {"upload", "1"},
      {"business", "shop@example.com"},
      {"currency_code", "EUR"},
      {"invoice", "1"},
      {"handling_cart", "0.00"},
      {"tax_cart", "0.00"},
      {"return", script + "?action=done"},
      {"cancel_return", script + "?action=basket"},
      {"notify_url", script + "?action=notify&amp;provider=paypal"},
      {"item_name_1", "Tube &amp; valve"},
      {"item_number_1", "T1"},
      {"amount_1", "4.50"},
      {"quantity_1", "2"},
      {"item_name_2", "Saddle"},
      {"amount_2", "29.90"},
      {"quantity_2", "1"},
  };
  for (const auto& [name, value] : expected)
    EXPECT_TRUE(Contains(payment.body, "name=\"" + name + "\" value=\"" + value + "\"")) << name << "\n"
                                                                                         << payment.body;
  EXPECT_EQ(OrderStates(), "1\tnew\t0\n") << "an order is not paid by going to the provider";
  EXPECT_TRUE(Contains(buyer.Get(std::string(kPayingShop) + "?action=done").body, "as soon as the provider tells us"));

  // An order paid offline goes straight to the return page with the shop's text.
  HttpAnswer offline;
  SiteBrowser other = Order("bankwire", offline);
  EXPECT_TRUE(Contains(offline.location, "?action=done")) << offline.location;
  EXPECT_TRUE(Contains(other.Get(std::string(kPayingShop) + "?action=done").body, "IBAN XX00 1234"));
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

TEST_F(BackEndShopPayment, OnlyAConfirmedNotificationThatMatchesTheOrderMarksItPaidOnce) {
  testing::StockPayingShop(site_);
  SiteBrowser admin = site_.Administrator();
  HttpAnswer ordered;
  SiteBrowser buyer = Order("paypal", ordered);
  ASSERT_EQ(ordered.status, 303) << ordered.body;
  Order("bankwire", ordered);  // order 2, paid another way
  const FormFields genuine = {{"invoice", "1"},
                              {"mc_gross", "38.90"},
                              {"mc_currency", "EUR"},
                              {"payment_status", "Completed"},
                              {"receiver_email", "shop@example.com"},
                              {"txn_id", "7TX1"}};
  const auto with = [&](const std::string& name, const std::string& value) {
    FormFields fields = genuine;
    for (auto& field : fields)
      if (field.first == name) field.second = value;
    return fields;
  };
  struct Case {
    const char* name;
    FormFields fields;
    bool sentByProvider;
    int status;
  };
  const Case forged[] = {
      {"provider says INVALID", genuine, false, 400},
      {"amount paid is less", with("mc_gross", "0.01"), true, 400},
      {"other currency", with("mc_currency", "USD"), true, 400},
      {"paid to someone else", with("receiver_email", "thief@example.com"), true, 400},
      {"unknown order", with("invoice", "9"), true, 400},
      {"order paid another way", with("invoice", "2"), true, 400},
      {"not an order number", with("invoice", "1 OR 1=1"), true, 400},
      {"payment not complete", with("payment_status", "Pending"), true, 200},
  };
  std::vector<FormFields> sent;
  for (const Case& c : forged)
    if (c.sentByProvider) sent.push_back(c.fields);
  ProviderSent(sent);
  const std::string notify = std::string(kPayingShop) + "?action=notify&provider=paypal";
  SiteBrowser provider = site_.Visitor();
  for (const Case& c : forged) {
    EXPECT_EQ(provider.Post(notify, c.fields).status, c.status) << c.name;
    EXPECT_EQ(OrderStates(), "1\tnew\t0\n2\tnew\t0\n") << c.name;
  }
  EXPECT_TRUE(Contains(providerFiles_.Read("asked.txt"), "cmd=_notify-validate&")) << "the provider was asked";
  EXPECT_EQ(provider.Get(notify).status, 404) << "a notification is posted";

  sent.push_back(genuine);
  ProviderSent(sent);
  EXPECT_EQ(provider.Post(notify, genuine).status, 200);
  EXPECT_EQ(OrderStates(), "1\tpaid\t1\n2\tnew\t0\n");
  const std::string paidAt = site_.DatabaseRows("SELECT paid FROM vlm_shop97_orders WHERE id = 1");
  EXPECT_EQ(provider.Post(notify, genuine).status, 200) << "a repeated notification is answered";
  EXPECT_EQ(site_.DatabaseRows("SELECT paid FROM vlm_shop97_orders WHERE id = 1"), paidAt);
  const std::string mails = site_.Mails();
  EXPECT_EQ(CountText("info received from payment provider", mails), 1) << mails;
  EXPECT_TRUE(Contains(mails, "txn_id: 7TX1"));
  EXPECT_TRUE(Contains(buyer.Get(std::string(kPayingShop) + "?action=done").body, "Your payment is confirmed."));
  EXPECT_TRUE(Contains(admin.Get("/documents/centraladmin.php?lister=97").body, "paypal (paid "));

  // The same notification for an order of the provider whose certificate no
  // one trusts: the provider is not asked, nothing changes, it may try again.
  Order("paypaltls", ordered);
  const FormFields third = with("invoice", "3");
  EXPECT_EQ(provider.Post(std::string(kPayingShop) + "?action=notify&provider=paypaltls", third).status, 503);
  EXPECT_EQ(site_.DatabaseRows("SELECT status FROM vlm_shop97_orders WHERE id = 3"), "new\n");
  EXPECT_FALSE(std::filesystem::exists(providerFiles_ / "asked_tls.txt")) << providerFiles_.Read("asked_tls.txt");
}

}  // namespace
}  // namespace vlm
