/*
 * Runs a modal dialog over copies of the subject and the message and writes both strings back
 * after OK; Cancel leaves them as they came. The widgets are children of a dialog on the stack, so
 * they are destroyed with it on return. Placement is restored before the dialog runs and stored
 * after it closes.
 */
#include "specialpages/gui/forms/mail_message_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/dialogs/window_placement.h"

namespace vlm {

bool EditMailMessage(QWidget* button, std::string& subject, std::string& message, const std::string& macros) {
  QDialog dialog(button ? button->window() : nullptr);
  dialog.setObjectName("frm_mailmessage");
  dialog.setWindowTitle("E-mail Message");
  auto* form = new QFormLayout(&dialog);
  auto* ed_subject = Named(new QLineEdit(QString::fromStdString(subject), &dialog), "ed_subject");
  auto* memo_message = Named(new QPlainTextEdit(QString::fromStdString(message), &dialog), "memo_message");
  form->addRow("Subject", ed_subject);
  form->addRow("Message", memo_message);
  // Each macro ends with a separator, so counting separators counts macros: "%FORM_DATA%|%IP%|"
  // gives 2, and fields 1 and 2 fill the list.
  if (const int count = CountSeparators(macros); count > 0) {
    auto* row = new QHBoxLayout;
    auto* cmb_macros = Named(new QComboBox(&dialog), "cmb_macros");
    for (int i = 1; i <= count; ++i) cmb_macros->addItem(QString::fromStdString(GetField(macros, i)));
    auto* btn_insert = Named(new QPushButton("Insert Macro", &dialog), "btn_insertMacro");
    QObject::connect(btn_insert, &QPushButton::clicked, &dialog,
                     [=] { memo_message->insertPlainText(cmb_macros->currentText()); });
    row->addWidget(cmb_macros, 1);
    row->addWidget(btn_insert);
    form->addRow("Macros", row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // One size for every opening (the macros row comes and goes), under its
  // button and on the screen.
  RestoreFormPlacement(&dialog, 0, true);
  // Qt sets WA_Resized once a widget has an explicit size. Without one, stored stays invalid and
  // the resize below is skipped.
  const QSize stored = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : QSize();
  if (button) PlaceUnder(dialog, *button);
  if (stored.isValid()) {
    // The larger value of each side wins: 400x200 stored with a 350x260 hint gives 400x260, so the
    // macros row still fits.
    dialog.resize(stored.expandedTo(dialog.minimumSizeHint()));
    KeepOnScreen(dialog);
  }
  const int result = dialog.exec();
  // Ahead of the early return, so a cancelled dialog has its placement stored too.
  StoreFormPlacement(&dialog, "");
  if (result != QDialog::Accepted) return false;
  subject = ed_subject->text().toStdString();
  message = memo_message->toPlainText().toStdString();
  return true;
}

}  // namespace vlm
