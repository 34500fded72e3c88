// "Bookmark": asks for the name of an in-page anchor and offers to delete
// it. A blank typed becomes "_", and quotes and "&" cannot be typed, so the
// name is one word that addresses and scripts take as it stands.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vlm::props {

class Tfrm_Bookmark : public QDialog {
  Q_OBJECT

 public:
  // The modal results.
  static constexpr int kOk = 1, kCancel = 2, kDelete = 6;

  explicit Tfrm_Bookmark(QWidget* parent = nullptr);
  // Escape and the close box: Cancel.
  void reject() override;

  QLineEdit* edit_txtName_uni;
  QPushButton* btnOk;
  QPushButton* btnCancel;
  QPushButton* btnDelete;
};

}  // namespace vlm::props
