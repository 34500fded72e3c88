// The payment providers of a shop that do not fit the notification table of
// back_end_shop_providers_test.cpp, each as Payment ▸ Add leaves it with the
// owner's account and secrets filled in and its address pointed at a
// stand-in on 127.0.0.1: a shared payment page asked for with the merchant's
// API key, paid when the provider answers the merchant's question for its
// result (eway), and a billing page whose request and answer are encrypted
// with the working key and come back through the buyer (ccavenue); and the
// notification cases of the secret-word checkout (2checkout) the table has
// not. Only the provider's genuine word for an order pays it, once; forged,
// changed, foreign and repeated ones change nothing, and no secret reaches a
// page the buyer gets, the site's log or its mails.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "foundation/core/text/encoding/md5_hex.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/paying_shop.h"

namespace vlm::hosted_payment_test {
namespace {

using testing::FormFields;
using testing::HttpAnswer;
using testing::kPayingShop;
using testing::SiteBrowser;

// The same literals stand in the fixture's constructor and in Settings(). A secret changed there
// but not here would leave the checks below looking for text the shop no longer holds, and they
// would pass without testing anything.
const std::vector<std::string> kSecrets = {"ew-pass-S3cr3t", "tango-S3cr3t", "WK-S3cr3t-0123456789"};

// The value of the hidden field Name in a page, "" when it has none.
std::string HiddenField(const std::string& page, const std::string& name) {
  std::smatch match;
  // The pattern wants value right after name, one space between, and stops at the closing quote.
  // Name goes into it unescaped, so it must hold no regex signs, and the value comes back as the
  // page has it, with HTML entities not decoded.
  return std::regex_search(page, match, std::regex("name=\"" + name + "\" value=\"([^\"]*)\"")) ? match[1].str() : "";
}

// The PHP that serves the site: Debian's with its extension packages, or a
// bare one as on a web host, with only the MySQL driver a MySQL shop needs.
struct ServingPhp {
  // Ends up as the last part of each test's name, where GoogleTest takes letters, digits and
  // underscores but no spaces.
  const char* name;
  // Decides two things in SetUp that belong together: it is handed to Serve, and it adds the
  // extension settings that such a PHP needs to reach the database.
  bool withoutIni;
};
// GoogleTest finds this through the type's namespace when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ServingPhp& php, std::ostream* out) { *out << php.name; }

class BackEndShopHostedPayment : public ::testing::TestWithParam<ServingPhp> {
 protected:
  BackEndShopHostedPayment() {
    ewayFiles_.Write("accounts.json", R"(["ew-key:ew-pass-S3cr3t","thief-key:thief-pass"])");
    ccavenueFiles_.Write("merchants.json", R"({"AVSHOP01":"WK-S3cr3t-0123456789","AVTHIEF9":"WK-of-another-shop"})");
  }

  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a site
    // that was not built.
    ASSERT_EQ(site_.Build(), "");
    // PHP's errors go to a file of known place because ExpectNoSecretInLogOrMails reads that same
    // path; the two must change together.
    std::vector<std::string> settings = {"error_log=" + site_.Scratch() + "php.log", "log_errors=1"};
    // pdo_mysql builds on the other two extensions, so it comes after them in the list.
    if (GetParam().withoutIni)
      settings.insert(settings.end(), {"extension=pdo", "extension=mysqlnd", "extension=pdo_mysql"});
    site_.Serve(GetParam().withoutIni, 1, settings);
    testing::StockPayingShop(site_);
  }

  // Static, and fed by its arguments alone, because it runs in the initialiser of site_, before
  // the site exists.
  static std::string Settings(const std::string& eway, const std::string& ccavenue) {
    // Starts from the definition that ships with the product and swaps its placeholders for the
    // test's values, one after the other, so "your-seller-id" becomes 250111. The tests thus
    // exercise the shipped text and not a copy of it.
    const auto filled = [](const std::string& provider, const std::string& tag,
                           const std::vector<std::pair<std::string, std::string>>& values) {
      std::string text = testing::ShippedProviderSetting(provider, tag);
      for (const auto& [from, to] : values) text = ReplaceAll(text, from, to);
      return text;
    };
    return testing::PayingShopSettings(
        {{.id = "eway",
          .control = filled("eway", "cs", {{"https://api.ewaypayments.com", eway}}),
          .callback = filled("eway", "rv", {{"your-api-key", "ew-key"}, {"your-api-password", "ew-pass-S3cr3t"}})},
         {.id = "2checkout",
          .control = filled("2checkout", "cs", {{"your-seller-id", "250111"}}),
          .callback = filled("2checkout", "rv", {{"your-secret-word", "tango-S3cr3t"}})},
         {.id = "ccavenue",
          .control = filled("ccavenue", "cs",
                            {{"https://secure.ccavenue.com", ccavenue},
                             {"your-access-code", "AVSHOP01"},
                             {"your-merchant-id", "4711"}}),
          .callback = filled("ccavenue", "rv", {{"your-working-key", "WK-S3cr3t-0123456789"}})}});
  }

  // A buyer who ordered two tubes and a saddle (38.90 EUR), to be paid by
  // Method, on the page that hands the order to the provider.
  SiteBrowser Order(const std::string& method, HttpAnswer& payment) {
    HttpAnswer ordered;
    SiteBrowser buyer = testing::OrderFromPayingShop(site_, method, ordered);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method has a browser
    // to return.
    EXPECT_TRUE(ordered.status == 303 && Contains(ordered.location, "?action=")) << ordered.body;
    // Just the query of the redirect is kept and put behind the shop's own path. With no '?' in it
    // find gives npos, on which substr would throw; the min turns that into the text's length, so
    // the shop's plain page is fetched and the expectation above reports the failure.
    payment =
        buyer.Get(kPayingShop + ordered.location.substr(std::min(ordered.location.find('?'), ordered.location.size())));
    return buyer;
  }

  // One line for each order with tabs between the columns: "1\tnew\t0\n" is order 1 unpaid,
  // "1\tpaid\t1\n" the same order paid. Status and time of payment are read together, so a change
  // to just one of them shows too.
  std::string OrderStates() const {
    return site_.DatabaseRows("SELECT id, status, paid IS NOT NULL FROM vlm_shop97_orders");
  }
  std::string PaidAt(int order) const {
    return site_.DatabaseRows("SELECT paid FROM vlm_shop97_orders WHERE id = " + std::to_string(order));
  }

  // No secret of the shop in a page the buyer got, the site's log or its mails.
  void ExpectNoSecretIn(const std::string& what, const std::string& text) const {
    for (const std::string& secret : kSecrets) EXPECT_FALSE(Contains(text, secret)) << what << " holds " << secret;
  }
  // Reads what has gathered up to the call, so it belongs at the end of a test, after the last
  // request.
  void ExpectNoSecretInLogOrMails() const {
    ExpectNoSecretIn("the log", testing::ReadFileBytes(site_.Scratch() + "php.log"));
    ExpectNoSecretIn("the mails", site_.Mails());
  }

  // The order of these members matters: each server's initialiser writes its router into the
  // folder declared before it, and the site's settings need the addresses of both servers. On the
  // way out the order is reversed, so a server goes before its folder.
  testing::TempFolder ewayFiles_;
  testing::PhpServer eway_{
      ewayFiles_.path(),
      ewayFiles_.Write("router.php",
                       testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/eway.php"))};
  testing::TempFolder ccavenueFiles_;
  testing::PhpServer ccavenue_{
      ccavenueFiles_.path(),
      ccavenueFiles_.Write(
          "router.php", testing::ReadFileBytes(VLM_SOURCE_DIR "tools/tests/fixtures/payment_provider/ccavenue.php"))};
  testing::BackEndSite site_{testing::PayingShopPages(), Settings(eway_.Url(""), ccavenue_.Url("")),
                             testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_P(BackEndShopHostedPayment, TheSharedPageIsPaidOnlyWhenTheProviderSaysSoToTheMerchant) {
  HttpAnswer payment;
  SiteBrowser buyer = Order("eway", payment);
  ASSERT_EQ(payment.status, 200) << payment.body;
  EXPECT_EQ(testing::AnswerTidyErrors(payment.body), "");
  ExpectNoSecretIn("the payment page", payment.body);
  std::smatch page;
  // The code in the form's address is what the buyer brings back later, so it is caught here;
  // without it the rest of the test has nothing to pay.
  ASSERT_TRUE(std::regex_search(payment.body, page,
                                std::regex("method=\"get\" action=\"" + eway_.Url("/sharedpage/(\\w+)") + "\"")))
      << payment.body;
  const std::string code = page[1].str();
  const std::string asked = ewayFiles_.Read("codes.json");
  // The provider is told the total in cents: two tubes at 4.50 and a saddle at 29.90 make 38.90
  // EUR, hence 3890.
  for (const char* expected : {"\"TotalAmount\":3890", "\"InvoiceReference\":\"1\"", "\"CurrencyCode\":\"EUR\"",
                               "\"Method\":\"ProcessPayment\""})
    EXPECT_TRUE(Contains(asked, expected)) << expected << "\n" << asked;
  EXPECT_TRUE(Contains(asked, "\"RedirectUrl\":\"" + site_.Url(kPayingShop) + "?action=notify&provider=eway\""))
      << asked;
  HttpAnswer other;
  Order("bankwire", other);  // order 2, paid another way

  // Access codes the provider made for another merchant, for order 2, and
  // for an amount not the order's.
  SiteBrowser provider("http://127.0.0.1:" + std::to_string(eway_.port()), site_.Scratch() + "provider");
  // Plays a merchant asking for a payment page and then the buyer paying it, so the codes it
  // returns differ from a genuine one just in the account or the invoice. Both arguments land in a
  // single-quoted shell command and must hold no quote.
  const auto madeFor = [&](const std::string& account, const std::string& invoice) {
    const std::string made =
        testing::CommandOutput("curl -s -u '" + account +
                               "' -H 'Content-Type: application/json' --data '{\"Payment\":{\"TotalAmount\":3890,"
                               "\"InvoiceReference\":\"" +
                               invoice + "\"},\"RedirectUrl\":\"x\"}' " + eway_.Url("/AccessCodesShared"));
    // 14 is the length of the text "AccessCode":" with its quotes. The end is the first quote
    // followed by a comma in the whole answer, so this works as long as AccessCode is the first
    // text value in it.
    const std::string madeCode =
        made.substr(made.find("\"AccessCode\":\"") + 14, made.find("\",") - made.find("\"AccessCode\":\"") - 14);
    provider.Post("/pay/" + madeCode, {});
    return madeCode;
  };
  const std::string foreign = madeFor("thief-key:thief-pass", "1");
  // Account, amount and payment are all right for order 2, which also totals 38.90 EUR; what is
  // left to refuse it is that the order was to be paid by bank transfer.
  const std::string secondOrder = madeFor("ew-key:ew-pass-S3cr3t", "2");
  const std::string cheap = madeFor("ew-key:ew-pass-S3cr3t", "1");
  provider.Post("/pay/" + cheap, {{"TotalAmount", "1"}});
  const std::string notify = std::string(kPayingShop) + "?action=notify&provider=eway&AccessCode=";
  // "not paid yet" uses the order's own code, so this loop has to run before that code is paid
  // below. The states are compared after each case, which lets a failure name the case that caused
  // it.
  for (const auto& [name, accessCode] :
       std::vector<std::pair<std::string, std::string>>{{"made up", "AC9deadbeef"},
                                                        {"not paid yet", code},
                                                        {"another merchant's", foreign},
                                                        {"an order paid another way", secondOrder},
                                                        {"a smaller amount", cheap},
                                                        {"not a code", "x'OR'1"}}) {
    const HttpAnswer back = buyer.Get(notify + accessCode);
    EXPECT_TRUE(Contains(back.location, "?action=done")) << name << ": the buyer is sent back to the shop";
    EXPECT_EQ(OrderStates(), "1\tnew\t0\n2\tnew\t0\n") << name;
  }

  // The very code refused a moment ago is now paid and brought back again: an early return must
  // not spoil the order for the later, genuine one.
  provider.Post("/pay/" + code, {});
  const HttpAnswer back = buyer.Get(notify + code);
  EXPECT_TRUE(Contains(back.location, "?action=done")) << back.head;
  EXPECT_EQ(OrderStates(), "1\tpaid\t1\n2\tnew\t0\n");
  const std::string paidAt = PaidAt(1);
  buyer.Get(notify + code);
  EXPECT_EQ(PaidAt(1), paidAt) << "a repeated return pays nothing again";
  // One mail after six refused returns, one genuine and one repeated: neither a refusal nor a
  // repeat may tell the owner of a payment.
  EXPECT_EQ(CountText("info received from payment provider", site_.Mails()), 1) << site_.Mails();
  const HttpAnswer done = buyer.Get(std::string(kPayingShop) + "?action=done");
  EXPECT_TRUE(Contains(done.body, "Your payment is confirmed.")) << done.body;
  ExpectNoSecretIn("the return page", done.body);
  EXPECT_TRUE(Contains(ewayFiles_.Read("asked.txt"), "GET /AccessCode/" + code + " Basic ")) << "the result was asked";
  ExpectNoSecretInLogOrMails();
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

// The table pays it, refuses forged, changed-amount and other-seller
// notifications, and finds no secret word in the buyer's pages.
TEST_P(BackEndShopHostedPayment, TheSecretWordCheckoutPaysOnlyASettledSaleOfItsOrderInItsCurrency) {
  HttpAnswer payment;
  Order("2checkout", payment);
  ASSERT_EQ(payment.status, 200) << payment.body;
  HttpAnswer other;
  Order("bankwire", other);

  const auto notification = [](std::vector<std::pair<std::string, std::string>> changes, const std::string& secret) {
    FormFields fields = {{"message_type", "INVOICE_STATUS_CHANGED"},
                         {"sale_id", "4000"},
                         {"vendor_id", "250111"},
                         {"invoice_id", "4001"},
                         {"vendor_order_id", "1"},
                         {"invoice_list_amount", "38.90"},
                         {"list_currency", "EUR"},
                         {"invoice_status", "deposited"}};
    // Changes go in before the hash is made, so the result is signed for what it says. A name that
    // is not among the fields is ignored.
    for (auto& field : fields)
      for (const auto& [name, value] : changes)
        if (field.first == name) field.second = value;
    // The fields are taken by position, so the first four must keep their places: the signed text
    // is 4000, 250111, 4001 and the secret word. Order number, amount, currency and status are not
    // in it, so a changed one still carries a right hash and has to be caught by comparing it with
    // the order.
    std::string signedText = fields[1].second + fields[2].second + fields[3].second + secret;
    std::string hash = MD5Hex(signedText);
    // The digest is sent in capitals. The cast to unsigned char is needed because toupper is
    // undefined for negative values.
    for (char& c : hash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fields.push_back({"md5_hash", hash});
    return fields;
  };
  struct Case {
    const char* name;
    FormFields fields;
  };
  const Case refused[] = {
      {"other currency", notification({{"list_currency", "USD"}}, "tango-S3cr3t")},
      {"another seller's sale", notification({{"vendor_id", "999999"}}, "another-word")},
      {"an order paid another way", notification({{"vendor_order_id", "2"}}, "tango-S3cr3t")},
      {"not settled yet", notification({{"invoice_status", "approved"}}, "tango-S3cr3t")},
  };
  const std::string notify = std::string(kPayingShop) + "?action=notify&provider=2checkout";
  // A visitor without the buyer's session, as the notification has to name its order by its fields
  // alone.
  SiteBrowser provider = site_.Visitor();
  for (const Case& c : refused) {
    provider.Post(notify, c.fields);
    EXPECT_EQ(OrderStates(), "1\tnew\t0\n2\tnew\t0\n") << c.name;
  }
  const FormFields genuine = notification({}, "tango-S3cr3t");
  EXPECT_EQ(provider.Post(notify, genuine).status, 200);
  EXPECT_EQ(OrderStates(), "1\tpaid\t1\n2\tnew\t0\n");
  const std::string paidAt = PaidAt(1);
  EXPECT_EQ(provider.Post(notify, genuine).status, 200) << "a repeated notification is answered";
  EXPECT_EQ(PaidAt(1), paidAt);
  EXPECT_EQ(CountText("info received from payment provider", site_.Mails()), 1) << site_.Mails();
  EXPECT_TRUE(Contains(site_.Mails(), "sale_id: 4000"));
  ExpectNoSecretInLogOrMails();
}

TEST_P(BackEndShopHostedPayment, TheBillingPageIsPaidOnlyByAnAnswerEncryptedWithTheWorkingKey) {
  HttpAnswer payment;
  SiteBrowser buyer = Order("ccavenue", payment);
  ASSERT_EQ(payment.status, 200) << payment.body;
  EXPECT_EQ(testing::AnswerTidyErrors(payment.body), "");
  ExpectNoSecretIn("the payment page", payment.body);
  EXPECT_TRUE(Contains(payment.body,
                       "action=\"" + ccavenue_.Url("/transaction/transaction.do?command=initiateTransaction") + "\""))
      << payment.body;
  SiteBrowser provider("http://127.0.0.1:" + std::to_string(ccavenue_.port()), site_.Scratch() + "provider");
  const HttpAnswer request = provider.Post("/transaction/transaction.do?command=initiateTransaction",
                                           {{"encRequest", HiddenField(payment.body, "encRequest")},
                                            {"access_code", HiddenField(payment.body, "access_code")}});
  ASSERT_EQ(request.status, 200) << request.body;
  for (const std::string& expected : {std::string("\"merchant_id\":\"4711\""), std::string("\"order_id\":\"1\""),
                                      std::string("\"amount\":\"38.90\""), std::string("\"currency\":\"EUR\""),
                                      "\"redirect_url\":\"" + site_.Url(kPayingShop) + "?action=notify-ccavenue\""})
    EXPECT_TRUE(Contains(request.body, expected)) << expected << "\n" << request.body;
  HttpAnswer other;
  Order("bankwire", other);

  const auto answer = [&](const std::string& merchant, std::vector<std::pair<std::string, std::string>> changes) {
    FormFields fields = {{"access_code", merchant}, {"order_id", "1"},           {"tracking_id", "3100"},
                         {"bank_ref_no", "B1"},     {"order_status", "Success"}, {"payment_mode", "Net Banking"},
                         {"currency", "EUR"},       {"amount", "38.90"},         {"trans_date", "18/12/2026 01:00:00"}};
    for (auto& field : fields)
      for (const auto& [name, value] : changes)
        if (field.first == name) field.second = value;
    const std::string json = provider.Post("/respond", fields).body;
    // Cuts out the text between the first :" and the last quote, so the JSON may hold one text
    // value. In {"x":"ab"} these stand at 4 and 8, which gives 8 - 4 - 2 = 2 characters from
    // position 6.
    return json.substr(json.find(":\"") + 2, json.rfind('"') - json.find(":\"") - 2);
  };
  // A failed payment's answer with one block changed: the buyer's way to
  // turn "Failure" into something else.
  std::string tampered = answer("AVSHOP01", {{"order_status", "Failure"}});
  // A '0' turns into '1' and anything else into '0', so the character differs whatever the
  // encryption gave.
  tampered[40] = tampered[40] == '0' ? '1' : '0';
  const std::pair<std::string, std::string> refused[] = {
      {"not encrypted", "order_id=1&order_status=Success&amount=38.90&currency=EUR"},
      {"another merchant's key", answer("AVTHIEF9", {})},
      {"amount changed", answer("AVSHOP01", {{"amount", "0.01"}})},
      {"other currency", answer("AVSHOP01", {{"currency", "INR"}})},
      {"payment failed", answer("AVSHOP01", {{"order_status", "Failure"}})},
      {"failed answer tampered", tampered},
      {"an order paid another way", answer("AVSHOP01", {{"order_id", "2"}})},
  };
  const std::string notify = std::string(kPayingShop) + "?action=notify-ccavenue";
  for (const auto& [name, encrypted] : refused) {
    // orderNo travels unencrypted and says 1 in each case, even where the encrypted part names
    // order 2, so the check below covers both orders.
    const HttpAnswer back = buyer.Post(notify, {{"encResp", encrypted}, {"orderNo", "1"}});
    EXPECT_TRUE(Contains(back.location, "?action=done")) << name << ": the buyer is sent back to the shop";
    EXPECT_EQ(OrderStates(), "1\tnew\t0\n2\tnew\t0\n") << name;
  }
  const std::string genuine = answer("AVSHOP01", {});
  EXPECT_TRUE(Contains(buyer.Post(notify, {{"encResp", genuine}, {"orderNo", "1"}}).location, "?action=done"));
  EXPECT_EQ(OrderStates(), "1\tpaid\t1\n2\tnew\t0\n");
  const std::string paidAt = PaidAt(1);
  buyer.Post(notify, {{"encResp", genuine}, {"orderNo", "1"}});
  EXPECT_EQ(PaidAt(1), paidAt) << "a repeated answer pays nothing again";
  EXPECT_EQ(CountText("info received from payment provider", site_.Mails()), 1) << site_.Mails();
  EXPECT_TRUE(Contains(buyer.Get(std::string(kPayingShop) + "?action=done").body, "Your payment is confirmed."));
  ExpectNoSecretInLogOrMails();
}

// Runs each test above once per PHP, under names such as
// Php/BackEndShopHostedPayment.<test>/MySqlDriverAlone.
INSTANTIATE_TEST_SUITE_P(Php, BackEndShopHostedPayment,
                         ::testing::Values(ServingPhp{"DebiansExtensions", false},
                                           ServingPhp{"MySqlDriverAlone", true}),
                         [](const ::testing::TestParamInfo<ServingPhp>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlm::hosted_payment_test
