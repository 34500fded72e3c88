// The start dialog: open one of the projects or start a new one. Shows the
// content of a StartDialogModel; its answer is a project reference, "NIL999"
// (a new project) or "NILCLOSE" (cancelled or closed).
#pragma once
#include <QDialog>
#include <string>

#include "site/core/ports/project_ports.h"
#include "site/core/project/open/start_choice.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace vlm {

class Tweb_vl_welcome_frm : public QDialog {
  Q_OBJECT

 public:
  Tweb_vl_welcome_frm(StartDialogModel model, QWidget* parent = nullptr);
  // Valid once the dialog has ended.
  const std::string& Answer() const { return answer_; }

  void done(int result) override;

 private:
  QComboBox* cmb_examples;
  QLabel* lbl_intro;
  QLabel* lbl_recent[3];
  QRadioButton* rb_new;
  QRadioButton* rb_existing;

  StartDialogModel model_;
  std::string answer_ = kAnswerClosed;
};

// The start dialog as the opening of a project asks for it.
class WelcomeStartDialog : public StartDialogPort {
 public:
  explicit WelcomeStartDialog(QWidget* parent) : parent_(parent) {}
  std::string Run(const std::string& projectsFolder, const std::string& folder, const std::string& name,
                  bool projectNotFound) override;

 private:
  QWidget* parent_;
};

}  // namespace vlm
