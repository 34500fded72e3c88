/*
 * Checks the text forms that payment settings are kept in. A control string is split into rows and
 * joined again, a list of "id"=>"value" entries is taken apart and rebuilt, and live and sandbox
 * texts are swapped inside rows. The first two must come back exactly as they went in, so a change
 * to how one side splits needs the matching change where it joins.
 */
#include "specialpages/core/settings_panel/payment_lists.h"

#include <gtest/gtest.h>

namespace vlm::sp_panel {
namespace {

TEST(PaymentLists, AControlStringComesBackAsItWasSplit) {
  const std::string control =
      "https://pay.example/cgi?cmd=_cart&business=shop@example.com&<ITEM_VARS>item_name=%NAME%&amount=%PRICE%&"
      "</ITEM_VARS>";
  const ControlRows rows = SplitControlString(control);
  // The url, cmd and business parts make three rows, while item_name and amount inside the markers
  // go to itemVars. The count is asserted because the next checks index into the rows.
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.rows[0], "url=https://pay.example/cgi");
  EXPECT_EQ(rows.rows[2], "business=shop@example.com");
  EXPECT_TRUE(rows.hasItemVars);
  EXPECT_EQ(rows.itemVars.size(), 2u);
  EXPECT_EQ(JoinControlString(rows.rows, rows.itemVars), control);
  EXPECT_EQ(JoinControlString(rows.rows, {}), "https://pay.example/cgi?cmd=_cart&business=shop@example.com&")
      << "without product rows the block goes";
  EXPECT_EQ(JoinControlString({" a = 1 ", "b=2"}, {}), "a=1&b=2&") << "no url: parameters alone";
}

TEST(PaymentLists, EntriesPairProvidersWithTheirValues) {
  const std::string list = "\"gate\"=>\"a=1&\",\"bank\"=>\"x=2&\"";
  const std::vector<std::string> entries = PaymentEntries(list);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(PaymentId(entries[1]), "bank");
  EXPECT_EQ(PaymentValue(entries[1]), "x=2&");
  EXPECT_EQ(JoinPaymentEntries(entries), list);
  EXPECT_TRUE(PaymentCallbackOn("\"gate\"=>\"true\",\"bank\"=>\"FALSE\"", "gate"));
  EXPECT_FALSE(PaymentCallbackOn("\"gate\"=>\"true\",\"bank\"=>\"FALSE\"", "bank"));
  // A bare value is wrapped under the id gate, with or without the trailing underscore in the
  // second argument.
  EXPECT_EQ(UpgradePaymentValue("abc", "x_gate_"), "\"gate\"=>\"abc\"");
  EXPECT_EQ(UpgradePaymentValue("abc", "x_gate"), "\"gate\"=>\"abc\"");
  EXPECT_EQ(UpgradePaymentValue("", "x_gate_"), "");
}

TEST(PaymentLists, SandboxSwapsLiveAndSandboxTextsBothWays) {
  const std::string pairs = "www.pay.example|sandbox.pay.example|";
  const std::vector<std::string> live{"url=https://WWW.pay.example/cgi", "cmd=_cart"};
  const std::vector<std::string> sandbox = SwapSandboxTexts(live, pairs, true);
  EXPECT_EQ(sandbox[0], "url=https://sandbox.pay.example/cgi");
  EXPECT_EQ(SwapSandboxTexts(sandbox, pairs, false)[0], "url=https://www.pay.example/cgi");
}

}  // namespace
}  // namespace vlm::sp_panel
