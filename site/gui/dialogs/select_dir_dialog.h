// "Select folder for project": the folder tree and the name of the new
// project folder for Save As. Ok creates the folder and closes only when it
// can hold the copy; every refusal keeps the dialog open with its message.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace vlm {

class Tfrm_selectdir : public QDialog {
  Q_OBJECT

 public:
  // The caller's own refusal of a target (e.g. a folder inside the open
  // project); empty when the target may be used.
  using TargetCheck = std::function<std::string(const std::string& target)>;

  explicit Tfrm_selectdir(QWidget* parent = nullptr);

  void SelectFolder(const QString& folder);
  // The name the new project folder gets unless the user types another.
  void SuggestName(const std::string& name);
  void SetTargetCheck(TargetCheck check) { check_ = std::move(check); }
  // The new project folder (without a trailing "/"), set when Ok succeeded.
  const std::string& Target() const { return target_; }
  QString SelectedFolder() const;

 private:
  QTreeView* shell_dir;
  QLineEdit* ed_projectName;

  void TryAccept();

  QFileSystemModel* folders_;
  TargetCheck check_;
  std::string target_;
};

}  // namespace vlm
