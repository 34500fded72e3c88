// "Shop Payment Control String": the payment providers of a shop, one at a
// time, as rows of its checkout control string, its product block and its
// callback string, with the provider defaults of plugins/payment/payments.ini.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "specialpages/core/settings_panel/payment_lists.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace vlm::sp_panel {

class PaymentDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Definitions: the text of payments.ini.
  PaymentDialog(PaymentLists lists, std::string definitions, QWidget* parent = nullptr);

  const PaymentLists& Lists() const { return lists_; }
  // The provider ids "Add" offers.
  std::vector<std::string> ProviderChoices() const;
  void AddProvider(const std::string& id);
  void DeleteCurrent();
  void LoadDefaults();
  void ShowEntry(int entry);

  QComboBox* cmb_payment_id;
  QPushButton* btn_addnew;
  QPushButton* btn_loaddefaults;
  QPushButton* btn_delete;
  QCheckBox* chb_sandbox;
  QTableWidget* vld_values;
  QCheckBox* chb_itemvars;
  QTableWidget* vle_itemvars;
  QCheckBox* chb_usecallback;
  QTableWidget* vle_callbackstrings;

 private:
  void LoadEntries();
  void StoreEntry(int entry);
  void ChooseProvider(int index);
  std::string ProviderSetting(const std::string& id, const char* name) const;

  PaymentLists lists_;
  std::string definitions_;
  int current_ = 1;
  bool modified_ = false;
};

}  // namespace vlm::sp_panel
