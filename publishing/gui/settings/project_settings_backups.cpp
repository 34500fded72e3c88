// The settings dialog's backup panel: the project's backup zips listed
// newest first, checked ones deleted, and the project restored from one.
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/core/settings/test_pages.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/settings/settings_binding.h"
#include "site/core/backup/backup.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

constexpr const char* kFullBackup = "_fullbackup.zip";

// A listed backup: a plain file name directly in the folder, a regular file
// and no link, so a name read from the folder cannot reach anything else.
bool IsListedBackup(const std::string& folder, const std::string& name) {
  // A slash or a dot name could lead out of the folder, so these are refused before the folder is
  // read.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
  for (const FolderEntry& entry : ListFolderEntries(folder))
    if (entry.name == name) return entry.isFile && !entry.isLink;
  return false;
}

}  // namespace

// The panel must already have a form layout, and btnBackupFolder must exist, because its click is
// connected here though the button is not created here.
void ProjectSettingsDialog::BuildBackupPanel(QWidget* panel) {
  auto* form = static_cast<QFormLayout*>(panel->layout());
  form->addRow(new QLabel("Available Backups", panel));
  backupList_ = new QListWidget(panel);
  backupList_->setObjectName("backupList");
  backupList_->setMinimumHeight(180);
  form->addRow(backupList_);
  auto* buttons = new QHBoxLayout;
  for (auto [name, caption] : {std::pair{"btnDeleteBackups", "Delete Checked Backups"},
                               {"btnRecoverBackup", "Recover From Backup"},
                               {"btnOpenBackups", "Open Backup folder"}}) {
    auto* button = new QPushButton(caption, panel);
    // The connections below find the buttons by these names, so a renamed button must be changed
    // in both places.
    button->setObjectName(name);
    buttons->addWidget(button);
  }
  form->addRow(buttons);
  // Counts again over all items after each change, so the delete button goes off when the last
  // check is removed.
  connect(backupList_, &QListWidget::itemChanged, this, [this] {
    bool any = false;
    for (int i = 0; i < backupList_->count(); ++i) any |= backupList_->item(i)->checkState() == Qt::Checked;
    Field<QPushButton>("btnDeleteBackups")->setEnabled(any);
  });
  connect(Field<QPushButton>("btnDeleteBackups"), &QPushButton::clicked, this, [this] { DeleteCheckedBackups(); });
  connect(Field<QPushButton>("btnRecoverBackup"), &QPushButton::clicked, this, [this] { RecoverFromBackup(); });
  // backupFolder_ is read at the click, so the button opens the folder that was listed last.
  connect(Field<QPushButton>("btnOpenBackups"), &QPushButton::clicked, this,
          [this] { urlOpener().OpenUrl(LocalFileUrl(backupFolder_)); });
  connect(Field<QPushButton>("btnBackupFolder"), &QPushButton::clicked, this, [this] {
    auto* field = Field<QLineEdit>("backupFolder");
    const QString chosen = QFileDialog::getExistingDirectory(this, "Select Backup Directory", field->text());
    // A cancelled dialog returns an empty string and leaves the field alone. The slash test keeps
    // a chosen "/" from becoming "//".
    if (!chosen.isEmpty()) field->setText(chosen.endsWith('/') ? chosen : chosen + "/");
    ListBackups();
  });
}

// Lists the zips of the folder typed in the field, even before it is saved; an empty field falls
// back to BACKUPDIR and then to the program's backup folder. A project must be open, since
// WebIni() is dereferenced.
void ProjectSettingsDialog::ListBackups() {
  const TWebIni& settings = *WebIni();
  std::string root = Trim(Field<QLineEdit>("backupFolder")->text().toStdString());
  if (root.empty()) root = settings.BACKUPDIR;
  if (root.empty()) root = ProgramBackupFolder();
  backupFolder_ = ProjectBackupFolder(IncludeTrailingSlash(ToSlashPath(root)), settings.ProjectName(),
                                      ParentFolderOf(settings.ProjectFolder()));
  // Setting up items would otherwise fire itemChanged and run the recount for them; the delete
  // button is set by hand at the end instead.
  backupList_->blockSignals(true);
  backupList_->clear();
  try {
    // A folder that cannot be made is reported, and the listing still goes on so that the list and
    // buttons are brought up to date.
    EnsureFolder(backupFolder_);
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
  }
  std::string fullDate;
  for (const std::string& name : SplitTextLines(TBackup::ListBackupZips(backupFolder_))) {
    if (name.empty()) continue;
    // This fixed file name carries no date, so the caption gets the file's modification time.
    if (name == kFullBackup && fullDate.empty())
      fullDate = QFileInfo(QString::fromStdString(backupFolder_ + name))
                     .lastModified()
                     .toString("yyyy-MM-dd HH:mm")
                     .toStdString();
    auto* item = new QListWidgetItem(QString::fromStdString(BackupItemCaption(name, fullDate)), backupList_);
    // The caption is only for display; deleting and restoring use the real file name stored here.
    item->setData(Qt::UserRole, QString::fromStdString(name));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  backupList_->blockSignals(false);
  // A current row is chosen at once, so Recover has a backup to work on without a click.
  if (backupList_->count() > 0) backupList_->setCurrentRow(0);
  Field<QPushButton>("btnRecoverBackup")->setEnabled(backupList_->count() > 0);
  Field<QPushButton>("btnDeleteBackups")->setEnabled(false);
}

void ProjectSettingsDialog::DeleteCheckedBackups() {
  std::vector<std::string> checked;
  for (int i = 0; i < backupList_->count(); ++i)
    if (backupList_->item(i)->checkState() == Qt::Checked)
      checked.push_back(backupList_->item(i)->data(Qt::UserRole).toString().toStdString());
  if (checked.empty() || !AskYesNo("Delete checked backups?")) return;
  // The folder may have changed since it was listed, so each name is checked again and skipped if
  // it no longer qualifies. Failed removals are not reported, but their files show up again in the
  // new list.
  for (const std::string& name : checked)
    if (IsListedBackup(backupFolder_, name)) std::remove((backupFolder_ + name).c_str());
  ListBackups();
}

// Restores the project in a fixed order: leave other views, save the settings, close the page
// table, unpack, then reopen and reload. A new step that touches project files has to respect the
// closed table in the middle.
void ProjectSettingsDialog::RecoverFromBackup() {
  QListWidgetItem* item = backupList_->currentItem();
  if (!item) {
    ShowMessage("Please select one of the backups!");
    return;
  }
  const std::string name = item->data(Qt::UserRole).toString().toStdString();
  // Either the file name or the second entry of backupType makes this a full backup; the result
  // only decides which question is asked.
  const bool full =
      name.find("_fullbackup") != std::string::npos || Field<QComboBox>("backupType")->currentIndex() == 1;
  if (!AskYesNo(full ? "Recover from backup?"
                     : "You are going to restore from partial backup. Site images are not saved inside partial "
                       "backup! Restoring from partial backup to the point before these images were added and then "
                       "restoring back to recent backup can result in lost images! Continue?"))
    return;
  // Checked after the question, because the file may have gone while it was open.
  if (!IsListedBackup(backupFolder_, name)) return;
  TWebIni& settings = *WebIni();
  TWeb_Module* module = Project() ? Project()->webModule.get() : nullptr;
  if (module && module->GetViewMode() != TWeb_Module::kEditView) module->SetViewMode(TWeb_Module::kEditView, true);
  setCursor(Qt::WaitCursor);
  // Has to come before the restore: saving afterwards would write the old settings over the
  // restored ones.
  settings.TrySaveSettings();
  // The name is taken before closing, as it is needed to open the same table again; when it is
  // empty, both closing and reopening are skipped.
  const std::string table = dm().TableFileName();
  if (!table.empty()) dm().ClosePageTable();
  const bool repaired = TBackup::RepairFromBackup(settings.ProjectFolder(), backupFolder_ + name);
  // Done whether or not the restore succeeded, so a failure does not leave the program without its
  // page table.
  if (!table.empty()) dm().OpenPageTable(table);
  // The project's settings are read again first, so that the dialog's own LoadSettings on the next
  // step starts from the restored values.
  settings.LoadSettings();
  LoadSettings();
  unsetCursor();
  if (Project()) Project()->LogHistory("restore", backupFolder_ + name);
  // The graphics are rebuilt only after a successful restore; the history entry above is written
  // in both cases.
  if (repaired && module) module->PrepareProject({.rebuildGraphics = true});
  // Closes the dialog without accepting it, so ShowProjectSettings returns 2 after a restore.
  reject();
}

}  // namespace vlm
