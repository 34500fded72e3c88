// The prompt form behind AskName and its siblings (prompts.h): a content
// panel with every control a prompt may need, hidden until a routine shows
// it, and a button column. Results: 1 OK (the only acceptance; Enter in any
// control), 7 the cancel button, 2 the close box or Escape.
#pragma once
#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vlm {

class TmyMsgDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TmyMsgDlg(QWidget* parent = nullptr);

  // Names the OK action refuses, from a list of lines (CRLF or LF).
  void SetUsedNames(const QString& lines);

  QWidget* panel_left;
  QLabel* label_what;
  QLabel* lab_1;
  QLabel* lab_2;
  QLabel* lab_3;
  QLineEdit* ed_mainedit;
  QComboBox* cmb_options;
  QToolButton* btn_addDirectory;
  QLineEdit* ed_sitename;
  QCheckBox* chBox;
  QComboBox* cmb_presets;
  QWidget* panel_right;
  QPushButton* btn_Ok;
  QPushButton* btn_cancel;

  // Validates the input and closes with 1, or says why not and stays open.
  void btn_OkClick();
  // Asks for a new folder of the open project's web folder, creates it and
  // selects it in cmb_options.
  void btn_addDirectoryClick();

  // AskNameAndLink's form: the site name edit stands beside lab_2.
  void PutSiteNameOnOptionsRow();

  // The close box and Escape end with 2.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Enter runs the OK action, Escape cancels; false for other keys.
  bool HandleKey(const QKeyEvent& event);

  std::string usedNames_;  // a field list
  QGridLayout* inputs_;
};

}  // namespace vlm
