/*
 * Supplies two small parts for dialogs: a button box and a text filter.
 */
#include "site/gui/dialogs/dialog_parts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <algorithm>

namespace vlm {

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog) {
  auto* box = new QDialogButtonBox(dialog);
  QPushButton* ok = box->addButton("Ok", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = box->addButton("Cancel", QDialogButtonBox::RejectRole);
  ok->setObjectName("btn_Ok");
  cancel->setObjectName("btn_Cancel");
  return box;
}

// Rewrites the whole text and accepts it, so typing is never blocked. The cursor is only capped:
// if "a?b" with the cursor at 3 loses its "?", it ends at 2.
QValidator::State CharacterFilter::validate(QString& input, int& position) const {
  QString kept;
  for (const QChar c : lowerCase_ ? input.toLower() : input)
    if (keep_(c)) kept += c;
  position = std::min<int>(position, static_cast<int>(kept.size()));
  input = kept;
  return Acceptable;
}

}  // namespace vlm
