// "Insert rows or columns": how many rows or columns to insert into a table
// and where. A vertical list block offers list items (rows) only.
#pragma once
#include "foundation/gui/dialogs/default_dialog.h"

class QLabel;
class QRadioButton;
class QSpinBox;

namespace vlm::props {

class Tweb_insertcolsrows_frm : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tweb_insertcolsrows_frm(QWidget* parent = nullptr);

  // False for a list block; set before showing.
  bool TableMode = true;

  QRadioButton* rb_rows;
  QRadioButton* rb_columns;
  QLabel* lbl_listrows;  // "Insert Rows" in place of the choice, in list mode
  QLabel* lbl_count;
  QSpinBox* ud_count;
  QRadioButton* rb_before;
  QRadioButton* rb_after;

 protected:
  void FormShow() override;

 private:
  void UpdateLabels();
};

}  // namespace vlm::props
