/*
 * Shows a name field whose validator rewrites the text as it is entered, and closes with kOk,
 * kCancel or kDelete as the result; the name stays in the field for the caller to read.
 */
#include "properties/gui/prompts/bookmark_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace vlm::props {
namespace {

// Typed and pasted text alike: blanks to "_", quotes and "&" dropped.
class BookmarkNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Changing input in place and answering Acceptable makes the line edit take the corrected text
  // instead of refusing the key. An empty name passes too.
  State validate(QString& input, int& pos) const override {
    const int before = input.size();
    input.replace(' ', '_');
    input.remove('\'').remove('"').remove('&');
    // The cursor moves back by the characters dropped: pasting my "top" turns 8 characters into
    // the 6 of my_top, so it goes from 8 to 6.
    pos -= before - input.size();
    return Acceptable;
  }
};

}  // namespace

Tfrm_Bookmark::Tfrm_Bookmark(QWidget* parent) : QDialog(parent) {
  setObjectName("Tfrm_Bookmark");
  setWindowTitle("Bookmark");
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edit_txtName_uni = new QLineEdit(this);
  edit_txtName_uni->setObjectName("edit_txtName_uni");
  edit_txtName_uni->setValidator(new BookmarkNameValidator(edit_txtName_uni));
  edit_txtName_uni->setMinimumWidth(edit_txtName_uni->fontMetrics().averageCharWidth() * 30);
  form->addRow("Name:", edit_txtName_uni);
  column->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  btnOk = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnCancel");
  btnDelete = buttons->addButton("Delete", QDialogButtonBox::DestructiveRole);
  btnDelete->setObjectName("btnDelete");
  column->addWidget(buttons);
  connect(btnOk, &QPushButton::clicked, this, [this] { done(kOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(kCancel); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { done(kDelete); });
}

// QDialog's own reject would answer 0, which is none of the three results.
void Tfrm_Bookmark::reject() { done(kCancel); }

}  // namespace vlm::props
