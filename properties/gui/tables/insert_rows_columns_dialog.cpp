/*
 * Asks for a count, a kind and a place, and inserts nothing itself; the answers stay in the public
 * controls. The constructor sets rows, a count of 1 and the place before the selection. FormShow
 * then fits the form to TableMode, and UpdateLabels rewords it whenever the kind changes.
 */
#include "properties/gui/tables/insert_rows_columns_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vlm::props {
namespace {

template <typename W>
W* InsertRowsColumnsNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

Tweb_insertcolsrows_frm::Tweb_insertcolsrows_frm(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tweb_insertcolsrows_frm");
  setWindowTitle("Insert rows or columns");
  auto* column = new QVBoxLayout(panelMain);

  auto* kinds = new QHBoxLayout;
  rb_rows = InsertRowsColumnsNamed(new QRadioButton("Insert Rows", panelMain), "rb_rows");
  rb_columns = InsertRowsColumnsNamed(new QRadioButton("Insert Columns", panelMain), "rb_columns");
  lbl_listrows = InsertRowsColumnsNamed(new QLabel("Insert Rows", panelMain), "lbl_listrows");
  lbl_listrows->hide();
  // Radio buttons with the same parent exclude one another by default. The two groups keep the
  // kind and the place apart; without them, choosing a place would clear the kind.
  auto* kindGroup = new QButtonGroup(this);
  kindGroup->addButton(rb_rows);
  kindGroup->addButton(rb_columns);
  kinds->addWidget(rb_rows);
  kinds->addWidget(rb_columns);
  kinds->addWidget(lbl_listrows);
  kinds->addStretch();
  column->addLayout(kinds);

  auto* form = new QFormLayout;
  lbl_count = InsertRowsColumnsNamed(new QLabel("Number of rows:", panelMain), "lbl_count");
  ud_count = InsertRowsColumnsNamed(new QSpinBox(panelMain), "ud_count");
  // The minimum of 1 means OK cannot be given with nothing to insert.
  ud_count->setRange(1, 999);
  ud_count->setValue(1);
  form->addRow(lbl_count, ud_count);
  column->addLayout(form);

  rb_before = InsertRowsColumnsNamed(new QRadioButton("Above the selection", panelMain), "rb_before");
  rb_after = InsertRowsColumnsNamed(new QRadioButton("Below the selection", panelMain), "rb_after");
  auto* placeGroup = new QButtonGroup(this);
  placeGroup->addButton(rb_before);
  placeGroup->addButton(rb_after);
  column->addWidget(rb_before);
  column->addWidget(rb_after);
  column->addStretch();
  rb_rows->setChecked(true);
  rb_before->setChecked(true);

  // Watching one button is enough: the group is exclusive, so rb_rows toggles whichever kind is
  // chosen.
  connect(rb_rows, &QRadioButton::toggled, this, [this] { UpdateLabels(); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  UpdateLabels();
}

// TableMode is read here because the caller can set it only after the constructor has run.
void Tweb_insertcolsrows_frm::FormShow() {
  TfrmDefaultDialog::FormShow();
  rb_rows->setVisible(TableMode);
  rb_columns->setVisible(TableMode);
  lbl_listrows->setVisible(!TableMode);
  if (!TableMode) setWindowTitle("Insert Rows");
  // In list mode the kind buttons are hidden, so this keeps the form on rows. The count and the
  // place stay as they were.
  rb_rows->setChecked(true);
  // If rb_rows was already checked, no toggled signal comes, and list mode would still say "Number
  // of rows:".
  UpdateLabels();
}

// The columns branch needs no look at TableMode, since FormShow puts a list on rows.
void Tweb_insertcolsrows_frm::UpdateLabels() {
  if (rb_rows->isChecked()) {
    lbl_count->setText(TableMode ? "Number of rows:" : "Number of list items:");
    rb_before->setText("Above the selection");
    rb_after->setText("Below the selection");
  } else {
    lbl_count->setText("Number of columns:");
    rb_before->setText("Before current column");
    rb_after->setText("After current column");
  }
}

}  // namespace vlm::props
