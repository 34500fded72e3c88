// "Page Protection": whether visitors must log in to see the current page,
// with the shop check-out's log-in option and the floating log-in switch.
#pragma once
#include <optional>

#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace vlm {

class Dataset;

class Tdlg_pageprotection : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tdlg_pageprotection(Dataset& pages, QWidget* parent = nullptr);

  void LoadProtection(int pageType, int pageId, bool protectable);
  void ShowExplanation();
  // Stores the dialog's choices into the page record and posts it, and
  // gives its companions and entries the same protection; the page's protection
  // afterwards.
  bool StoreProtection(bool protectable);

  QComboBox* cb_protection;
  QLabel* lbl_explanation;
  QCheckBox* chb_checkoutlogin;
  QCheckBox* chb_floatoff;

 private:
  void EnableCheckoutLogin();
  bool FloatLoginApplies() const;
  void RemoveStaleProtectionFile();
  // The page's companions and entries take its protection; their files of
  // the other state go too.
  void PassProtectionToBelongingPages();
  void ShowProtectionInTree();

  Dataset& pages_;
  int pageType_ = 0;
  int pageId_ = 0;
};

// The ribbon's Page Protection button: the page's protection after OK, or
// nothing when cancelled.
std::optional<bool> EditPageProtection(QWidget* owner, int pageType, int pageId, bool protectable);

}  // namespace vlm
