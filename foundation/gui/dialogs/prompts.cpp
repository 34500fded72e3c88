/*
 * Runs the modal prompts, each on a fresh form that lives on the stack for one call. A routine
 * first checks that dialogs can be shown, then sets texts and shows the controls it needs, runs
 * the form, and reads the controls while the form still exists. Blank and used names are refused
 * inside the form, so these routines do no checking after it closes.
 */
#include "foundation/gui/dialogs/prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "foundation/core/files/paths/open_project_link.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/dialogs/prompt_dialog.h"
#include "foundation/gui/dialogs/task_dialogs.h"

namespace vlm {
namespace {

// Splits at any one of the separator characters and drops empty parts, so CRLF does not yield an
// extra entry: "A\r\nB" gives "A" and "B". With "\r\n|" as separators, "A|B\nC" gives three
// entries.
QStringList Lines(const QString& text, const QString& separators = "\r\n") {
  return text.split(QRegularExpression("[" + QRegularExpression::escape(separators) + "]"), Qt::SkipEmptyParts);
}

// Replaces the captions "Yes" and "No" from the constructor; the results of the buttons stay the
// same.
void SetButtons(TmyMsgDlg& form, const QString& ok) {
  form.btn_Ok->setText(ok);
  form.btn_cancel->setText("Cancel");
}

// Blocks until the form closes. The comparison is needed because cancelling also gives a nonzero
// result.
bool Accepted(TmyMsgDlg& form) { return form.exec() == mrOk; }

}  // namespace

QString AskName(const QString& title, const QString& usedNames, const QString& defaultText, const QString& checkCaption,
                bool checked) {
  // Must come before the form is created: Qt widgets cannot exist without a QApplication.
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(title);
  SetButtons(form, "OK");
  form.SetUsedNames(usedNames);
  form.ed_mainedit->setText(defaultText);
  form.ed_mainedit->show();
  if (!checkCaption.isEmpty()) {
    form.chBox->setText(checkCaption);
    form.chBox->setChecked(checked);
    form.chBox->show();
  }
  if (!Accepted(form)) return {};
  QString name = form.ed_mainedit->text();
  // The suffix depends on the caption alone, so a caller that passes one has to take it off again:
  // "photo" with the box ticked returns "photo|TRUE".
  if (!checkCaption.isEmpty()) name += form.chBox->isChecked() ? "|TRUE" : "|FALSE";
  return name;
}

QString InputUniqueName(const QString& caption, const QString& label, const QString& explanation,
                        const QString& usedNames) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(caption);
  SetButtons(form, "Ok");
  form.SetUsedNames(usedNames);
  form.label_what->setText(QString(label + "\n\n" + explanation).replace("\r\n", "\n"));
  // Both colours are fixed, so the text stays legible whatever palette the desktop uses.
  form.label_what->setStyleSheet("background-color: #ffffe1; color: #000000; padding: 6px;");
  form.lab_1->setText(caption);
  form.lab_1->show();
  form.ed_mainedit->show();
  return Accepted(form) ? form.ed_mainedit->text() : QString();
}

QString AskChoice(const QString& prompt, const QString& choices) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(QGuiApplication::applicationDisplayName());
  SetButtons(form, "Ok");
  form.label_what->setText(prompt);
  // Removes the character sets the constructor filled in. If choices has no entries, an accepted
  // prompt returns an empty text, just like a refused one.
  form.cmb_options->clear();
  form.cmb_options->addItems(Lines(choices));
  form.cmb_options->setCurrentIndex(0);
  form.cmb_options->show();
  return Accepted(form) ? form.cmb_options->currentText() : QString();
}

QString AskNameWithOption(const QString& title, const QString& label, const QString& options,
                          const QString& optionToSelect, QString& chosenOption) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(title);
  SetButtons(form, "OK");
  form.lab_1->setText(label);
  form.lab_1->show();
  form.lab_2->show();
  form.ed_mainedit->show();
  form.cmb_options->clear();
  form.cmb_options->addItems(Lines(options));
  // findText() gives -1 for an unlisted option, which leaves nothing selected; chosenOption is
  // then empty unless the user picks one.
  form.cmb_options->setCurrentIndex(optionToSelect.isEmpty() ? 0 : form.cmb_options->findText(optionToSelect));
  form.cmb_options->show();
  // Without a web folder the button's handler returns at once, so it is disabled.
  form.btn_addDirectory->setEnabled(!openProjectLink().WebFolder().empty());
  form.btn_addDirectory->show();
  const bool accepted = Accepted(form);
  // Read before acceptance is tested. A folder made with the button remains on disk and may be
  // named here even if the prompt was cancelled.
  chosenOption = form.cmb_options->currentText();
  return accepted ? form.ed_mainedit->text() : QString();
}

QString AskNameAndLink(const QString& title, QString& link) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(title);
  SetButtons(form, "OK");
  form.lab_1->show();
  form.lab_2->setText("External Link");
  form.lab_2->show();
  form.ed_mainedit->show();
  form.PutSiteNameOnOptionsRow();
  form.ed_sitename->show();
  const bool accepted = Accepted(form);
  // The link is not checked and may be empty. Its incoming value is not shown in the edit.
  link = form.ed_sitename->text();
  return accepted ? form.ed_mainedit->text() : QString();
}

QString AskNameSiteCharset(const QString& title, const QString& usedNames, const QString& nameLabel,
                           const QString& charsetLabel, const QString& siteLabel, int& charsetIndex,
                           QString& siteName) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(title);
  SetButtons(form, "OK");
  form.SetUsedNames(usedNames);
  form.lab_1->setText(nameLabel);
  form.lab_2->setText(charsetLabel);
  form.lab_3->setText(siteLabel);
  for (QLabel* label : {form.lab_1, form.lab_2, form.lab_3}) label->show();
  form.ed_mainedit->show();
  // siteName goes both ways: its incoming text fills the edit, while charsetIndex is only written.
  form.ed_sitename->setText(siteName);
  form.ed_sitename->show();
  form.cmb_options->setCurrentIndex(0);
  form.cmb_options->show();
  const bool accepted = Accepted(form);
  siteName = form.ed_sitename->text();
  charsetIndex = form.cmb_options->currentIndex();
  return accepted ? form.ed_mainedit->text() : QString();
}

QString AskPresetName(const QString& title, const QString& presetNames) {
  if (!CanShowDialogs()) return {};
  TmyMsgDlg form;
  form.setWindowTitle(title);
  SetButtons(form, "OK");
  form.lab_1->setText("Preset name");
  form.lab_1->show();
  form.cmb_presets->addItems(Lines(presetNames, "\r\n|"));
  // Adding items to an empty combo box selects the first one, so its text is cleared to start with
  // a blank edit. No used names are set, so an existing preset can be chosen.
  form.cmb_presets->setEditText("");
  form.cmb_presets->show();
  return Accepted(form) ? form.cmb_presets->currentText() : QString();
}

bool ShowMessageWithDontShow(const QString& message, int height, const QString& buttonCaption) {
  if (!CanShowDialogs()) return false;
  TmyMsgDlg form;
  form.setWindowTitle(QGuiApplication::applicationDisplayName());
  form.label_what->setText(message);
  form.btn_Ok->setText(buttonCaption);
  form.btn_cancel->hide();
  // The height acts as a minimum, since the form grows to its size hint when it shows.
  form.resize(form.width(), height);
  form.chBox->setText("Do not show this message anymore");
  form.chBox->show();
  // The result is ignored because the return value depends on the check box alone.
  form.exec();
  return form.chBox->isChecked();
}

}  // namespace vlm
