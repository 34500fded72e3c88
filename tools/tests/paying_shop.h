// A shop on a MySQL project that takes online payment, for the payment
// tests: its pages, the shipped provider defaults as Payment ▸ Add fills
// them in, its items and a buyer's order.
#pragma once
#include <string>
#include <vector>

#include "tools/tests/back_end_site.h"

namespace vlm::testing {

inline constexpr const char* kPayingShop = "/en/97_lister.php";

// The text between <Tag> and </Tag> of the provider's section of the shipped
// payments.ini.
inline std::string ShippedProviderSetting(const std::string& provider, const std::string& tag) {
  const std::string definitions = ReadFileBytes(VLM_SOURCE_DIR "program-folder/plugins/payment/payments.ini");
  const size_t section = definitions.find("<" + provider + ">");
  const size_t start = definitions.find("<" + tag + ">", section) + tag.size() + 2;
  return definitions.substr(start, definitions.find("</" + tag + ">", start) - start);
}

// A provider row of the shop's payment settings, as the payment dialog keeps it.
struct PaymentRow {
  std::string id;
  std::string control;
  std::string callback;
  bool callbackOn = true;
};

// The shop's settings with an offline bank transfer and the provider Rows,
// its owner told of each payment.
inline std::string PayingShopSettings(const std::vector<PaymentRow>& rows) {
  std::string control = "\"bankwire\"=>\"IBAN XX00 1234&\"";
  std::string callback = "\"bankwire\"=>\"\"";
  std::string callbackOn = "\"bankwire\"=>\"FALSE\"";
  for (const PaymentRow& row : rows) {
    control += ",\"" + row.id + "\"=>\"" + row.control + "\"";
    callback += ",\"" + row.id + "\"=>\"" + row.callback + "\"";
    callbackOn += ",\"" + row.id + "\"=>\"" + (row.callbackOn ? "TRUE" : "FALSE") + "\"";
  }
  return "<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nSHOP_FROM_MAIL=shop@example.com\r\nCURRENCY=EUR\r\n"
         "SEND_CALLBACKNOTIFICATIONS=TRUE\r\nCHECKOUT_CONTROL_STRING=" +
         control + "\r\nCHECKOUT_CALLBACK_STRING=" + callback + "\r\nCHECKOUT_CALLBACK_ON=" + callbackOn +
         "\r\n</ID:97>\r\n";
}

inline std::vector<AddedPage> PayingShopPages() {
  return {
      {.id = 97, .type = 181, .name = "Parts", .text = {"%name% %price&amp;decimals=2%", "%SHOP_BUY_BUTTON%"}},
      {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
      {.id = 99, .type = 186, .name = "Return", .text = {"Order %ORDER_ID% over %TOTAL%: %PAYMENT_INFO%"}},
      {.id = 100, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
      {.id = 101, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY%"}},
      {.id = 102, .type = 183, .name = "Detail", .text = {"Item %name%"}},
      {.id = 103, .type = 182, .name = "Categories", .text = {"%name%"}},
  };
}

// The shop's two items, a tube (4.50) and a saddle (29.90), entered by its administrator.
inline void StockPayingShop(BackEndSite& site) {
  SiteBrowser admin = site.Administrator();
  for (const FormFields& item :
       {FormFields{{"code", "T1"}, {"name", "Tube & valve"}, {"price", "4.5"}, {"publish", "1"}},
        FormFields{{"code", "S1"}, {"name", "Saddle"}, {"price", "29.9"}, {"publish", "1"}}}) {
    FormFields fields = item;
    fields.insert(fields.end(), {{"ca_do", "lister_save"}, {"lister", "97"}, {"id", ""}});
    site.PostForm(admin, "/documents/centraladmin.php?lister=97", "/documents/centraladmin.php?lister=97", fields);
  }
}

// A buyer who ordered two tubes and a saddle, to be paid by Method; Answer
// is the shop's answer to the order.
inline SiteBrowser OrderFromPayingShop(BackEndSite& site, const std::string& method, HttpAnswer& answer) {
  SiteBrowser buyer = site.Visitor();
  site.PostForm(buyer, kPayingShop, std::string(kPayingShop) + "?action=add", {{"id", "1"}, {"quantity", "2"}});
  site.PostForm(buyer, kPayingShop, std::string(kPayingShop) + "?action=add", {{"id", "2"}});
  const std::string checkout = std::string(kPayingShop) + "?action=checkout";
  answer = site.PostForm(buyer, checkout, std::string(kPayingShop) + "?action=order",
                         {{"name", "Ann Rider"},
                          {"email", "ann@example.com"},
                          {"address", "Dock 4"},
                          {"city", "Porthaven"},
                          {"ec_PaymentMethod", method}});
  return buyer;
}

}  // namespace vlm::testing
