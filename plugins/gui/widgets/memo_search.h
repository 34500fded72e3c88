// Find and replace over a plain text box: the find form searches from the
// last hit on (case counts); the replace form works inside the region that
// was selected when it opened (the whole text when none was), ignoring case
// unless "Match case" is checked.
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vlm {

class MemoSearchDialog : public QDialog {
  Q_OBJECT

 public:
  MemoSearchDialog(QPlainTextEdit* memo, bool replace, QWidget* parent);

  QLineEdit* ed_find;
  QLineEdit* ed_replace;  // hidden in the find form
  QCheckBox* chb_matchcase;
  QPushButton* btn_findnext;
  QPushButton* btn_replaceone;
  QPushButton* btn_replaceall;

  // Finds the next hit and selects it; false (after saying so) when none.
  bool FindNext();
  void ReplaceOne();
  void ReplaceAll();

 private:
  Qt::CaseSensitivity Case() const;

  QPlainTextEdit* memo_;
  bool replace_;
  int regionStart_ = 0, regionLength_ = 0;
  int nextFrom_ = -1;  // -1: nothing found yet
};

}  // namespace vlm
