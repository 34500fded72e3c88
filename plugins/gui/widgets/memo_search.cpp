/*
 * Searches a copy of the memo's plain text and shows the result as a selection in the memo itself.
 * FindNext makes that selection, ReplaceOne acts on it and calls FindNext again, and ReplaceAll
 * rewrites the region in one go and closes the dialog. They share the region's start and length
 * and the offset to search from next, so a replacement that changes the text's length has to
 * update them. Offsets in the plain text serve directly as cursor positions, as a line break
 * counts as one character in both.
 */
#include "plugins/gui/widgets/memo_search.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "foundation/core/ports/message_sink.h"

namespace vlm {

MemoSearchDialog::MemoSearchDialog(QPlainTextEdit* memo, bool replace, QWidget* parent)
    : QDialog(parent), memo_(memo), replace_(replace) {
  setObjectName(replace ? "ReplaceDialog" : "FindDialog");
  setWindowTitle(replace ? "Replace" : "Find");
  auto* form = new QFormLayout(this);
  ed_find = new QLineEdit(this);
  ed_find->setObjectName("ed_find");
  form->addRow("Find what:", ed_find);
  ed_replace = new QLineEdit(this);
  ed_replace->setObjectName("ed_replace");
  form->addRow("Replace with:", ed_replace);
  // Hides the label along with the field; hiding only the field would leave "Replace with:"
  // standing in the find form.
  form->setRowVisible(ed_replace, replace);
  chb_matchcase = new QCheckBox("Match case", this);
  chb_matchcase->setObjectName("chb_matchcase");
  chb_matchcase->setVisible(replace);
  form->addRow(chb_matchcase);
  auto* buttons = new QHBoxLayout;
  btn_findnext = new QPushButton("Find Next", this);
  btn_findnext->setObjectName("btn_findnext");
  // Enter in a text field thus runs Find Next.
  btn_findnext->setDefault(true);
  btn_replaceone = new QPushButton("Replace", this);
  btn_replaceone->setObjectName("btn_replaceone");
  btn_replaceall = new QPushButton("Replace All", this);
  btn_replaceall->setObjectName("btn_replaceall");
  btn_replaceone->setVisible(replace);
  btn_replaceall->setVisible(replace);
  for (QPushButton* button : {btn_findnext, btn_replaceone, btn_replaceall}) buttons->addWidget(button);
  form->addRow(buttons);
  connect(btn_findnext, &QPushButton::clicked, this, &MemoSearchDialog::FindNext);
  connect(btn_replaceone, &QPushButton::clicked, this, &MemoSearchDialog::ReplaceOne);
  connect(btn_replaceall, &QPushButton::clicked, this, &MemoSearchDialog::ReplaceAll);

  // The selection's start is never behind its end, whichever way it was dragged: 10 to 25 gives
  // start 10 and length 15. FindNext uses the region only in the replace form.
  const QTextCursor cursor = memo->textCursor();
  regionStart_ = cursor.selectionStart();
  regionLength_ = cursor.selectionEnd() - cursor.selectionStart();
  if (regionLength_ == 0) {
    regionStart_ = 0;
    regionLength_ = memo->toPlainText().size();
  }
}

// The condition reads as (not replacing, or box checked), so the find form never depends on its
// hidden check box.
Qt::CaseSensitivity MemoSearchDialog::Case() const {
  return !replace_ || chb_matchcase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool MemoSearchDialog::FindNext() {
  const QString what = ed_find->text();
  if (what.isEmpty()) return false;
  const QString text = memo_->toPlainText();
  // Continues behind the last hit if there was one; otherwise starts at the region in the replace
  // form and at the top of the text in the find form, not at the caret.
  const int from = nextFrom_ >= 0 ? nextFrom_ : replace_ ? regionStart_ : 0;
  const int at = text.indexOf(what, from, Case());
  // A hit must end inside the region. With start 10 and length 20, a three-letter hit at 28 would
  // end at 31, past 30, and counts as not found.
  const bool inside = at >= 0 && (!replace_ || at + what.size() <= regionStart_ + regionLength_);
  if (!inside) {
    const std::string quoted = "\"" + what.toStdString() + "\".";
    ShowMessage(
        nextFrom_ >= 0 && !replace_ ? "There are no further occurences of " + quoted : "Could not find " + quoted,
        kIconInformation);
    return false;
  }
  QTextCursor cursor = memo_->textCursor();
  // The first call sets the anchor and the second stretches the selection, leaving the caret
  // behind the hit.
  cursor.setPosition(at);
  cursor.setPosition(at + what.size(), QTextCursor::KeepAnchor);
  memo_->setTextCursor(cursor);
  memo_->setFocus();
  // "cat" found at 5 sets this to 8, so hits never overlap. A miss leaves it alone, and the search
  // doesn't wrap round.
  nextFrom_ = at + what.size();
  return true;
}

void MemoSearchDialog::ReplaceOne() {
  QTextCursor cursor = memo_->textCursor();
  const QString what = ed_find->text();
  // Replaces only if the selection is the searched text under the current case rule; otherwise the
  // click just looks for the next hit.
  if (cursor.hasSelection() && cursor.selectedText().compare(what, Case()) == 0) {
    const QString with = ed_replace->text();
    cursor.insertText(with);
    // Keeps the region's end on the same text: "cat" to "horse" adds 2. Searching then resumes
    // behind the inserted text, so a replacement that contains the search word isn't matched
    // again.
    regionLength_ += with.size() - what.size();
    nextFrom_ = cursor.position();
    memo_->setTextCursor(cursor);
  }
  FindNext();
}

void MemoSearchDialog::ReplaceAll() {
  const QString what = ed_find->text();
  if (what.isEmpty()) return;
  QString region = memo_->toPlainText().mid(regionStart_, regionLength_);
  region.replace(what, ed_replace->text(), Case());
  QTextCursor cursor = memo_->textCursor();
  cursor.setPosition(regionStart_);
  cursor.setPosition(regionStart_ + regionLength_, QTextCursor::KeepAnchor);
  cursor.insertText(region);  // one step of the box's undo
  regionLength_ = region.size();
  // The length is already the new one, so the selection covers the whole rewritten region.
  cursor.setPosition(regionStart_);
  cursor.setPosition(regionStart_ + regionLength_, QTextCursor::KeepAnchor);
  memo_->setTextCursor(cursor);
  accept();
}

}  // namespace vlm
