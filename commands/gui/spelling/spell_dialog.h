// The "Spelling" dialog: shows each word of the page the dictionary does
// not know, with suggestions, and changes or passes it as the user answers.
#pragma once
#include <QDialog>

#include "commands/core/spelling/spell_walk.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vlm {

class SpellDialog : public QDialog {
  Q_OBJECT

 public:
  SpellDialog(SpellWalk& walk, QWidget* parent);

  // Shows the next unknown word; false (and the dialog done) at the end.
  bool ShowNext();

  QLineEdit* ed_word;
  QLineEdit* ed_change;
  QListWidget* lst_suggestions;
  QPushButton* btn_change;
  QPushButton* btn_changeall;
  QPushButton* btn_ignore;
  QPushButton* btn_ignoreall;
  QPushButton* btn_close;

 private:
  SpellWalk& walk_;
};

// Checks the editor's page with the checker; says when the check is done.
void RunSpellCheck(editor::IEditor& editor, SpellChecker& checker, QWidget* parent);

}  // namespace vlm
