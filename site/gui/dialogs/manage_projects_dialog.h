// "Manage Projects": switch to another project, see a project's template and
// addresses, rename, duplicate and delete the others, open a project from any
// folder and make one from a backup zip.
#pragma once
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vlm {

class Tfrm_openProject : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_openProject(QWidget* parent = nullptr);

  void Refresh();
  // Switches to the project the reference names; the old one is opened again
  // when it fails.
  void SwitchTo(const std::string& reference);
  void DeleteMarked();
  void RenameSelected(bool duplicate);
  void OpenFromFolder(const std::string& folder);
  void CreateFromBackup(const std::string& zipFile);
  // Writes the notes box to the shown project's notes.rtf.
  void SaveNotes();
  // Keeps the size it closes with for the next opening.
  void done(int result) override;

 private:
  QComboBox* cmb_projects;
  QListWidget* chlb_projects;
  QPushButton* btn_deleteProject;
  QPushButton* btn_openextproject;
  QPushButton* Button1;  // a new project from a backup
  QLabel* ima_projectTemplate;
  QLabel* label_template;
  QLabel* lab_projectUrl;
  QLabel* lab_offlineurl;
  QTextEdit* re_projectnotes;
  QPushButton* btn_savechanges;
  QPushButton* btn_Ok;

  void ShowInfo(const std::string& reference);
  void ShowScreenshot(const std::string& templateName, const std::string& styleName);
  void SetAddress(QLabel* label, const std::string& text);
  std::string CurrentReference() const;
  std::string UsedNames(const std::string& reference) const;

  std::string notesFile_;
};

}  // namespace vlm
