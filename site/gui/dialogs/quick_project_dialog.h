// "New Project": a name and a language for a project on the default
// template. Ends with Ok only when the name can be a new project.
#pragma once
#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

namespace vlm {

// What the user asked for when the dialog ended with Ok.
struct QuickProjectChoice {
  std::string name;
  std::string language;
  bool restoreFromSitemap = false;
};

class Tfrm_quickProject : public QDialog {
  Q_OBJECT

 public:
  Tfrm_quickProject(const std::string& projectsFolder, QWidget* parent = nullptr);
  QuickProjectChoice Choice() const;

 private:
  QLineEdit* ed_projectname;
  QLineEdit* ed_Lang;
  QCheckBox* chb_restorefromsitemap;

  void TryAccept();
  std::string projectsFolder_;
};

}  // namespace vlm
