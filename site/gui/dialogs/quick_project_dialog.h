// "New Project": a name and a language for a project on the default
// template. Ends with Ok only when the name can be a new project.
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vlm {

class Tfrm_quickProject : public QDialog {
  Q_OBJECT

 public:
  Tfrm_quickProject(const std::string& projectsFolder, QWidget* parent = nullptr);

  QLineEdit* ed_projectname;
  QLineEdit* ed_Lang;
  QCheckBox* chb_restorefromsitemap;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;

 private:
  void TryAccept();
  std::string projectsFolder_;
};

}  // namespace vlm
