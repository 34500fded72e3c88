// The payment dialog offscreen: a control string goes through its rows
// unchanged, Sandbox swaps the live and sandbox texts, a typed comma
// becomes a point, and "Add" brings a provider's defaults.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "specialpages/gui/payment/payment_dialog.h"

namespace vlm::sp_panel {
namespace {

constexpr const char* kPaymentDefinitions =
    "<type>\r\ngate\r\nbank\r\n</type><gate><cs>https://www.gate.example/pay?a=1&</cs><rv>n=2&</rv>"
    "<sandbox>www.gate.example|sandbox.gate.example|check.gate.example|test-check.gate.example|</sandbox></"
    "gate><bank><cs>acct=9&</cs><rv></rv></bank>";

TEST(PaymentDialog, AControlStringComesBackUnchangedAfterOk) {
  testing::GuiApplication();
  // The nested ITEM_VARS part has its own = and & signs, which must survive being split into rows
  // and joined again.
  const std::string control =
      "https://www.gate.example/pay?cmd=_cart&business=me@shop.example&<ITEM_VARS>item=%NAME%&</ITEM_VARS>";
  // The three lists are the control strings, the callback rows and the callback switches, matched
  // by provider id.
  PaymentDialog dialog({PaymentPair("gate", control), PaymentPair("gate", "n=2&"), PaymentPair("gate", "TRUE")},
                       kPaymentDefinitions);
  EXPECT_EQ(dialog.vld_values->item(0, 0)->text(), "url");
  EXPECT_TRUE(dialog.chb_usecallback->isChecked());
  EXPECT_FALSE(dialog.btn_delete->isVisible()) << "the only provider cannot be deleted";
  dialog.btn_Ok->click();
  EXPECT_EQ(dialog.Lists().control, PaymentPair("gate", control));
  EXPECT_EQ(dialog.Lists().callback, PaymentPair("gate", "n=2&"));
  EXPECT_EQ(dialog.Lists().callbackOn, PaymentPair("gate", "TRUE"));
}

TEST(PaymentDialog, SandboxSwapsBothWaysAndACommaBecomesAPoint) {
  testing::GuiApplication();
  PaymentDialog dialog({PaymentPair("gate", "https://www.gate.example/pay?a=1&"),
                        PaymentPair("gate", "verify=https://check.gate.example/v&"), ""},
                       kPaymentDefinitions);
  ASSERT_TRUE(dialog.chb_sandbox->isEnabled());
  dialog.chb_sandbox->click();
  // The address row ends before the question mark, and a=1 becomes the next row, the one edited
  // below.
  EXPECT_EQ(dialog.vld_values->item(0, 1)->text(), "https://sandbox.gate.example/pay");
  EXPECT_EQ(dialog.vle_callbackstrings->item(0, 1)->text(), "https://test-check.gate.example/v")
      << "the verification address has a sandbox too";
  dialog.chb_sandbox->click();
  EXPECT_EQ(dialog.vld_values->item(0, 1)->text(), "https://www.gate.example/pay");
  // The live name check.gate.example is also the tail of test-check.gate.example, so the way back
  // must replace the whole test name and leave no "test-" behind.
  EXPECT_EQ(dialog.vle_callbackstrings->item(0, 1)->text(), "https://check.gate.example/v");

  dialog.show();
  dialog.vld_values->setCurrentCell(1, 1);
  // Opening the cell for editing creates the line edit that the search below finds inside the
  // table.
  dialog.vld_values->editItem(dialog.vld_values->item(1, 1));
  auto* editor = dialog.vld_values->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  // The keys arrive one at a time, so the comma is changed while typing and not when the cell is
  // left. The selection made before lets them replace the old 1.
  QTest::keyClicks(editor, "1,5");
  EXPECT_EQ(editor->text(), "1.5");
}

TEST(PaymentDialog, AddAppendsAProvidersDefaults) {
  testing::GuiApplication();
  PaymentDialog dialog({PaymentPair("gate", "a=1&"), PaymentPair("gate", ""), PaymentPair("gate", "FALSE")},
                       kPaymentDefinitions);
  // The choices follow the order of the type block and still include gate, which the dialog
  // already has.
  EXPECT_EQ(dialog.ProviderChoices(), (std::vector<std::string>{"gate", "bank"}));
  dialog.AddProvider("bank");
  EXPECT_EQ(dialog.cmb_payment_id->currentText(), "bank");
  dialog.btn_Ok->click();
  // Entries of the lists are joined by a comma, with the added provider last; its callback switch
  // starts as FALSE.
  EXPECT_EQ(dialog.Lists().control, PaymentPair("gate", "a=1&") + "," + PaymentPair("bank", "acct=9&"));
  EXPECT_EQ(dialog.Lists().callbackOn, PaymentPair("gate", "FALSE") + "," + PaymentPair("bank", "FALSE"));
}

}  // namespace
}  // namespace vlm::sp_panel
