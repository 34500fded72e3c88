/*
 * Steps through the unknown words of a page and lets the user answer for each. RunSpellCheck joins
 * a SpellWalk, which keeps the position and makes the changes, with the dialog. Each answer button
 * first tells the walk what to do, if anything, and then calls ShowNext, which loads the next word
 * or accepts the dialog at the end; Close rejects it.
 */
#include "commands/gui/spelling/spell_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

QPushButton* SpellButton(const char* caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Buttons in a QDialog are auto-default, so Enter in ed_change would press one of them and
  // answer for the word by accident.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SpellDialog::SpellDialog(SpellWalk& walk, QWidget* parent) : QDialog(parent), walk_(walk) {
  setObjectName("SpellDialog");
  setWindowTitle("Spelling");
  ed_word = new QLineEdit;
  ed_word->setObjectName("ed_word");
  ed_word->setReadOnly(true);
  ed_change = new QLineEdit;
  ed_change->setObjectName("ed_change");
  lst_suggestions = new QListWidget;
  lst_suggestions->setObjectName("lst_suggestions");
  btn_change = SpellButton("Change", "btn_change");
  btn_changeall = SpellButton("Change All", "btn_changeall");
  btn_ignore = SpellButton("Ignore", "btn_ignore");
  btn_ignoreall = SpellButton("Ignore All", "btn_ignoreall");
  btn_close = SpellButton("Close", "btn_close");

  auto* fields = new QFormLayout;
  fields->addRow("Not in dictionary:", ed_word);
  fields->addRow("Change to:", ed_change);
  fields->addRow("Suggestions:", lst_suggestions);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {btn_change, btn_changeall, btn_ignore, btn_ignoreall, btn_close})
    buttons->addWidget(button);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);

  // The current suggestion is copied into ed_change, the one place Change and Change All read; the
  // user can still edit it there.
  connect(lst_suggestions, &QListWidget::currentTextChanged, ed_change, &QLineEdit::setText);
  connect(btn_change, &QPushButton::clicked, this, [this] {
    walk_.Change(S(ed_change->text()));
    ShowNext();
  });
  connect(btn_changeall, &QPushButton::clicked, this, [this] {
    walk_.ChangeAll(S(ed_change->text()));
    ShowNext();
  });
  // Nothing is recorded, so the walk simply goes on.
  connect(btn_ignore, &QPushButton::clicked, this, [this] { ShowNext(); });
  connect(btn_ignoreall, &QPushButton::clicked, this, [this] {
    walk_.IgnoreAll();
    ShowNext();
  });
  connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
}

bool SpellDialog::ShowNext() {
  const std::optional<Misspelling> found = walk_.Next();
  if (!found) {
    accept();
    return false;
  }
  ed_word->setText(Q(found->word));
  lst_suggestions->clear();
  for (const std::string& suggestion : found->suggestions) lst_suggestions->addItem(Q(suggestion));
  // Selecting the first row fills ed_change through the connection above. Without suggestions the
  // word itself is put there, ready to be corrected by hand.
  if (lst_suggestions->count() > 0)
    lst_suggestions->setCurrentRow(0);
  else
    ed_change->setText(Q(found->word));
  return true;
}

void RunSpellCheck(editor::IEditor& editor, SpellChecker& checker, QWidget* parent) {
  // Declared before the dialog, which holds a reference to it and so must be destroyed first.
  SpellWalk walk(editor, checker);
  SpellDialog dialog(walk, parent);
  // With no unknown word the dialog never opens and the message comes at once. Closing it early
  // skips the message, as the page was not checked to its end.
  if (dialog.ShowNext() && dialog.exec() != QDialog::Accepted) return;
  ShowMessage("The spelling check is complete.", kIconInformation);
}

}  // namespace vlm
