/*
 * Edits the subject and message of one mail in a pop-up, converting between the stored form and
 * the shown text with the page's charset. Open sets the mail kind, the charset and the function
 * that receives the result, so the same pop-up can serve one mail after another. Hiding the
 * pop-up, however it happens, hands both texts back through Store, and EditInMiniEditor does so as
 * soon as the HTML editor returns a changed message.
 */
#include "specialpages/gui/settings_panel/mail_editor_popup.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "properties/gui/html_editors/mini_html_entry.h"
#include "site/core/pages/page_charset.h"
#include "specialpages/core/settings_panel/mail_texts.h"

namespace vlm::sp_panel {

MailEditorPopup::MailEditorPopup(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setObjectName("advtoolbar_emailsettingsglobal");
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Subject", this));
  ed_email_subject = new QLineEdit(this);
  ed_email_subject->setObjectName("ed_email_subject");
  layout->addWidget(ed_email_subject);
  auto* bar = new QHBoxLayout();
  layout->addLayout(bar);
  bar->addWidget(new QLabel("Message", this));
  cmb_macros = new QComboBox(this);
  cmb_macros->setObjectName("cmb_macros");
  bar->addWidget(cmb_macros, 1);
  atb_edithtml = new QToolButton(this);
  atb_edithtml->setObjectName("atb_edithtml");
  atb_edithtml->setText("Edit With Editor");
  bar->addWidget(atb_edithtml);
  btn_cleanpagehtml = new QToolButton(this);
  btn_cleanpagehtml->setObjectName("btn_cleanpagehtml");
  btn_cleanpagehtml->setText("Clean");
  bar->addWidget(btn_cleanpagehtml);
  memo_email_message = new QPlainTextEdit(this);
  memo_email_message->setObjectName("memo_email_message");
  const QFontMetrics metrics(font());
  memo_email_message->setMinimumSize(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 8);
  layout->addWidget(memo_email_message, 1);
  options_ = new QVBoxLayout();
  layout->addLayout(options_);

  // A chosen macro is added at the end of the message.
  connect(cmb_macros, &QComboBox::activated, this, [this](int index) {
    // Entry 0 is the hint and not a macro.
    if (index <= 0) return;
    memo_email_message->setPlainText(memo_email_message->toPlainText() + cmb_macros->itemText(index));
    // Returning to the hint lets the same macro be picked again. activated does not fire for a
    // change made by code, so this does not run the handler twice.
    cmb_macros->setCurrentIndex(0);
  });
  connect(btn_cleanpagehtml, &QToolButton::clicked, this, [this] {
    if (!memo_email_message->toPlainText().isEmpty()) memo_email_message->clear();
  });
  connect(atb_edithtml, &QToolButton::clicked, this, [this] { EditInMiniEditor(); });
}

void MailEditorPopup::Open(QWidget* below, int mailKind, const std::string& subject, const std::string& message,
                           int charset, std::function<void(const std::string&, const std::string&)> stored) {
  kind_ = mailKind;
  charset_ = charset;
  stored_ = std::move(stored);
  cmb_macros->clear();
  cmb_macros->addItem("available macros (select to add)");
  // An unknown mail kind leaves just the hint in the list. Empty parts of the macro text are
  // skipped, so "a||b" offers a and b.
  if (const MailKind* kind = FindMailKind(mailKind)) {
    std::vector<std::string> macros;
    SplitToList('|', kind->macros, macros);
    for (const std::string& macro : macros)
      if (!macro.empty()) cmb_macros->addItem(QString::fromStdString(macro));
  }
  cmb_macros->setCurrentIndex(0);
  ed_email_subject->setText(QString::fromStdString(ShowMailSubject(subject, charset)));
  memo_email_message->setPlainText(QString::fromStdString(ShowMailMessage(message, charset)));
  show();  // placed as shown, with its frame, on the screen under its button
  if (below) PlaceUnder(*this, *below);
}

void MailEditorPopup::Store() {
  // Before the first Open there is no receiver. It is kept after the call, so one opening can
  // deliver the texts more than once.
  if (stored_)
    stored_(StoreMailSubject(ed_email_subject->text().toStdString(), charset_),
            StoreMailMessage(memo_email_message->toPlainText().toStdString(), charset_));
}

// A Qt::Popup window closes on a click outside it, without any button, so hiding is the moment to
// take the texts. There is no way to close it that discards the edits.
void MailEditorPopup::hideEvent(QHideEvent* event) {
  Store();
  QFrame::hideEvent(event);
}

void MailEditorPopup::EditInMiniEditor() {
  props::MiniHtmlRequest request;
  // The HTML editor gets the message encoded in the page's charset, and its answer is decoded with
  // the same charset below. Both sides must use charset_, or characters outside ASCII could change
  // on the way.
  request.html = EncodePageText(memo_email_message->toPlainText().toStdString(), charset_);
  request.charset = charset_;
  const std::optional<std::string> edited = props::EditHtmlInMiniEditor(request, window());
  // No value means that nothing came back from the editor, and the message stays as it is.
  if (!edited) return;
  const QString text = QString::fromStdString(DecodePageText(*edited, charset_));
  if (text == memo_email_message->toPlainText()) return;
  memo_email_message->setPlainText(text);
  // Stored at once: if the pop-up is already hidden by now, no further hide event would deliver
  // the new text.
  Store();
}

}  // namespace vlm::sp_panel
