// "Advanced Page Settings": the current page's body tag, head scripts,
// outside link and its target, charset and text direction.
#pragma once
#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace vlm {

class Dataset;

class Tfrm_advancedpagesettings : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Shows the page record Pages stands on; the outside link is written to it
  // as it is typed, everything else on StoreSettings.
  Tfrm_advancedpagesettings(Dataset& pages, QWidget* parent = nullptr);

  // The dialog's values into the record (left unposted).
  void StoreSettings();

  QLabel* lbl_charset;
  QComboBox* cb_charset;
  QComboBox* cb_mode;
  QLineEdit* ed_bodytag;
  QPlainTextEdit* memo_scripts;
  QLineEdit* ed_externlink;
  QToolButton* btn_selectlink;
  QComboBox* cb_target;

 private:
  void LoadSettings();
  void ChooseInternalLink();

  Dataset& pages_;
  bool utf8_ = false;
};

// Opens the dialog on the current page; OK stores its values.
void ShowAdvancedPageSettings(QWidget* owner);

}  // namespace vlm
