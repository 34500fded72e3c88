/*
 * Offers the words of the page in the editor as a checkable list and stores the checked ones as
 * the page's meta keywords. The text is lowercased once on opening, and each change of the minimum
 * length builds the list anew from it. After OK the checked words are joined, encoded in the
 * page's charset and put into the record.
 */
#include "commands/gui/pagedialogs/keywords_dialog.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/core/pagefiles/keyword_list.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/main_window_port.h"

namespace vlm {

// Lowercasing goes through QString so that letters outside ASCII are folded too.
Tfrm_keywords::Tfrm_keywords(const std::string& pageText, QWidget* parent)
    : TfrmDefaultDialog(parent), lowerText_(QString::fromStdString(pageText).toLower().toStdString()) {
  setObjectName("frm_keywords");
  setWindowTitle("Keywords");
  auto* column = new QVBoxLayout(panelMain);
  column->setContentsMargins(2, 2, 2, 2);
  list_keywords = Named(new QListWidget(panelMain), "list_keywords");
  column->addWidget(list_keywords, 1);
  auto* lengthRow = new QFormLayout();
  se_minlength = Named(new QSpinBox(panelMain), "se_minlength");
  se_minlength->setRange(2, 8);
  se_minlength->setValue(3);
  lengthRow->addRow("Minimum Keyword Length", se_minlength);
  column->addLayout(lengthRow);
  resize(std::max(width(), fontMetrics().averageCharWidth() * 50), std::max(height(), fontMetrics().height() * 22));
  // Connected after the starting value is set, so the first list comes from the call at the end of
  // the constructor.
  connect(se_minlength, &QSpinBox::valueChanged, this, &Tfrm_keywords::BuildWordList);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  BuildWordList();
}

// The entries are made anew, so changing the length drops the check marks set so far.
void Tfrm_keywords::BuildWordList() {
  list_keywords->clear();
  for (const KeywordCandidate& candidate : BuildKeywordList(lowerText_, se_minlength->value())) {
    auto* entry = new QListWidgetItem(QString::fromStdString(KeywordListCaption(candidate)), list_keywords);
    // The caption is a display text, so the bare word is kept beside it for CheckedKeywords to
    // read.
    entry->setData(Qt::UserRole, QString::fromStdString(candidate.word));
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
  }
}

std::string Tfrm_keywords::CheckedKeywords() const {
  std::vector<std::string> words;
  for (int i = 0; i < list_keywords->count(); ++i)
    if (list_keywords->item(i)->checkState() == Qt::Checked)
      words.push_back(list_keywords->item(i)->data(Qt::UserRole).toString().toStdString());
  return JoinKeywords(words);
}

void ShowKeywordsDialog(QWidget* owner) {
  PageEditorHost* host = MainPageEditor();
  if (!RibbonProjectBound() || !host) return;
  Tfrm_keywords dialog(editor::EditorDocumentText(host->Editor().document()), owner);
  if (dialog.exec() != QDialog::Accepted) return;
  Dataset* page = EditableCurrentPage();
  if (!page) return;
  // The result replaces the stored keywords and does not add to them.
  page->FieldByName("W_METAKEYWORDS").SetString(EncodePageText(dialog.CheckedKeywords(), GetPageCharset(*page)));
  mainWindowPort().ShowPageTexts();
}

}  // namespace vlm
