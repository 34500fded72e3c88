/*
 * Asks for a parent folder in a tree and a name for the new project folder, and turns the two into
 * one target path. Ok runs TryAccept, which puts the pair to the caller's check and then to
 * CheckSaveAsTarget. Either refuses by returning a message, and an empty string means no
 * objection. The dialog accepts only when both stay silent, so a caller reads Target() after an
 * accepted end.
 */
#include "site/gui/dialogs/select_dir_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/manage/project_jobs.h"
#include "site/gui/dialogs/dialog_parts.h"

namespace vlm {

Tfrm_selectdir::Tfrm_selectdir(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_selectdir");
  setWindowTitle("Select folder for project");
  resize(480, 520);
  auto* layout = new QVBoxLayout(this);
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath("/");
  shell_dir = new QTreeView(this);
  shell_dir->setObjectName("shell_dir");
  shell_dir->setModel(folders_);
  // Column 0 holds the folder name; the loop starts at 1 to hide the other details the model
  // offers.
  for (int column = 1; column < folders_->columnCount(); ++column) shell_dir->hideColumn(column);
  shell_dir->header()->hide();
  layout->addWidget(shell_dir);
  auto* form = new QFormLayout;
  ed_projectName = new QLineEdit(this);
  ed_projectName->setObjectName("ed_projectName");
  // The predicate is false for the listed characters, so the colon in "a:b" is turned down.
  ed_projectName->setValidator(
      new CharacterFilter([](QChar c) { return !QStringLiteral("\"*/:<>?\\|").contains(c); }, false, ed_projectName));
  form->addRow("Name", ed_projectName);
  layout->addLayout(form);
  QDialogButtonBox* buttons = MakeOkCancelButtons(this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &Tfrm_selectdir::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void Tfrm_selectdir::SelectFolder(const QString& folder) {
  const QModelIndex index = folders_->index(QDir::cleanPath(folder));
  shell_dir->setCurrentIndex(index);
  shell_dir->scrollTo(index);
}

void Tfrm_selectdir::SuggestName(const std::string& name) { ed_projectName->setText(QString::fromStdString(name)); }

QString Tfrm_selectdir::SelectedFolder() const {
  const QModelIndex index = shell_dir->currentIndex();
  return index.isValid() ? folders_->filePath(index) : QString();
}

void Tfrm_selectdir::TryAccept() {
  const std::string folder = SelectedFolder().trimmed().toStdString();
  const std::string name = ed_projectName->text().toStdString();
  std::string refused;
  // The caller's check needs a complete path, so it is skipped while the folder or the resulting
  // name is empty; CheckSaveAsTarget then judges the input alone.
  if (check_ && !folder.empty() && !ProjectFolderNameOf(name).empty())
    refused = check_(IncludeTrailingSlash(folder) + ProjectFolderNameOf(name));
  // Runs only if the caller's check had no objection, so its refusal comes before anything is done
  // with the target.
  if (refused.empty()) refused = CheckSaveAsTarget(folder, name, target_);
  if (!refused.empty()) {
    ShowMessage(refused, kIconWarning);
    return;
  }
  accept();
}

}  // namespace vlm
