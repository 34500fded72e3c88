// The payment dialog on the shipped provider definitions, through its Add
// button: the provider chosen in Add's list arrives with its account row,
// its callback's checks and secret rows, and a sandbox that Sandbox puts in
// place (address and test switch alike); the owner's key and callback
// switch come back from OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "specialpages/gui/payment/payment_dialog.h"

namespace vlm::sp_panel {
namespace {

// The value of the row Key of Table, "" when it has none.
std::string RowValue(const QTableWidget* table, const std::string& key) {
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0) != nullptr && table->item(row, 0)->text().toStdString() == key)
      return table->item(row, 1) != nullptr ? table->item(row, 1)->text().toStdString() : "";
  return "";
}

void SetRowValue(QTableWidget* table, const std::string& key, const std::string& value) {
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0) != nullptr && table->item(row, 0)->text().toStdString() == key)
      table->item(row, 1)->setText(QString::fromStdString(value));
}

// Presses Add and picks Id in the list it offers; the ids offered.
QStringList AddThroughButton(PaymentDialog& dialog, const QString& id) {
  QStringList offered;
  QTimer::singleShot(0, &dialog, [&] {
    auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (ask == nullptr) return;
    offered = ask->comboBoxItems();
    ask->setTextValue(id);
    ask->accept();
  });
  dialog.btn_addnew->click();
  return offered;
}

TEST(PaymentDialogAdd, AddFillsEachProviderWithItsRowsAndSandbox) {
  testing::GuiApplication();
  PaymentDialog dialog(
      {PaymentPair("bankwire", "IBAN XX00&"), PaymentPair("bankwire", ""), PaymentPair("bankwire", "FALSE")},
      LoadTextFile(testing::BuiltProgramFolder() + "plugins/payment/payments.ini"));
  const struct {
    const char* id;
    const char* account;              // "" when the merchant is known by a callback secret
    std::vector<std::string> checks;  // callback rows the shop checks a notification by
    const char* secret;               // the callback row of the merchant's secret
    const char* live;
    const char* sandbox;
    std::pair<std::string, std::string> sandboxRow;  // a further row Sandbox switches
  } providers[] = {
      {"authorizenet",
       "x_login",
       {"SHOP_ACCOUNT", "SHOP_PAID_STATUS"},
       "SHOP_SIGNATURE_KEY",
       "https://secure2.authorize.net/gateway/transact.dll",
       "https://test.authorize.net/gateway/transact.dll",
       {}},
      {"worldpay",
       "instId",
       {"SHOP_ACCOUNT", "SHOP_PAID_STATUS", "SHOP_MD5_SECRET"},
       "SHOP_CALLBACK_PASSWORD",
       "https://secure.worldpay.com/wcc/purchase",
       "https://secure-test.worldpay.com/wcc/purchase",
       {"testMode", "100"}},
      {"eway",
       "",
       {"SHOP_PAID_STATUS", "SHOP_API_KEY"},
       "SHOP_API_PASSWORD",
       "https://api.ewaypayments.com/AccessCodesShared",
       "https://api.sandbox.ewaypayments.com/AccessCodesShared",
       {}},
      {"2checkout",
       "sid",
       {"SHOP_ACCOUNT", "SHOP_PAID_STATUS"},
       "SHOP_SECRET",
       "https://www.2checkout.com/checkout/purchase",
       "https://sandbox.2checkout.com/checkout/purchase",
       {}},
      {"ccavenue",
       "merchant_id",
       {"SHOP_PAID_STATUS"},
       "SHOP_WORKING_KEY",
       "https://secure.ccavenue.com/transaction/transaction.do",
       "https://test.ccavenue.com/transaction/transaction.do",
       {}},
  };
  for (const auto& p : providers) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(AddThroughButton(dialog, p.id).contains(p.id));
    ASSERT_EQ(dialog.cmb_payment_id->currentText().toStdString(), p.id);
    EXPECT_EQ(RowValue(dialog.vld_values, "url"), p.live);
    // A provider that knows the merchant by the API key alone has no account row.
    if (*p.account != '\0') {
      EXPECT_NE(RowValue(dialog.vld_values, p.account), "") << "the account is a row to fill in";
    }
    for (const std::string& check : p.checks)
      EXPECT_EQ(dialog.vle_callbackstrings->findItems(QString::fromStdString(check), Qt::MatchExactly).size(), 1)
          << check;
    ASSERT_TRUE(dialog.chb_sandbox->isEnabled());
    dialog.chb_sandbox->click();
    EXPECT_EQ(RowValue(dialog.vld_values, "url"), p.sandbox);
    if (!p.sandboxRow.first.empty()) {
      EXPECT_EQ(RowValue(dialog.vld_values, p.sandboxRow.first), p.sandboxRow.second);
    }
    SetRowValue(dialog.vle_callbackstrings, p.secret, "s3cret");
    if (!dialog.chb_usecallback->isChecked()) dialog.chb_usecallback->click();
  }
  // Choosing the first provider again keeps what was typed for the one shown.
  dialog.cmb_payment_id->setCurrentIndex(1);
  emit dialog.cmb_payment_id->activated(1);
  dialog.btn_Ok->click();
  const PaymentLists& lists = dialog.Lists();
  EXPECT_NE(lists.control.find("\"authorizenet\"=>\"https://test.authorize.net/gateway/transact.dll?"),
            std::string::npos)
      << lists.control;
  EXPECT_NE(lists.control.find("\"worldpay\"=>\"https://secure-test.worldpay.com/wcc/purchase?"), std::string::npos);
  EXPECT_NE(lists.control.find("testMode=100&"), std::string::npos);
  EXPECT_NE(lists.callback.find("SHOP_CALLBACK_PASSWORD=s3cret&"), std::string::npos) << lists.callback;
  EXPECT_NE(lists.callbackOn.find(PaymentPair("worldpay", "TRUE")), std::string::npos) << lists.callbackOn;
}

}  // namespace
}  // namespace vlm::sp_panel
