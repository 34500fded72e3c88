/*
 * Moves the application options between the settings object and the dialog's model, and switches
 * the backup folder of all listed projects. ApplyBackupDirToAllProjects resolves the new folder
 * once and hands it to MoveProjectBackups for each project. That copies the existing backups first
 * and then changes the setting: through the live settings object for the open project, by editing
 * the text of web.ini for the others. Folders are compared in their resolved form, and the default
 * folder is stored as an empty value.
 */
#include "site/core/dialogs/app_options_model.h"

#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/project/open/project_binder.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kBackupKey = "BACKUPDIR=";

// The folder a BACKUPDIR value names, "/" ended; empty names the default.
std::string BackupFolderOf(const std::string& value) {
  const std::string folder = Trim(value);
  return folder.empty() ? ProgramBackupFolder() : IncludeTrailingSlash(ToSlashPath(folder));
}

// The line as written: an empty value stands for the default folder.
std::string BackupValueFor(const std::string& folder) {
  // The reverse of BackupFolderOf; it expects a folder that function resolved, as the comparison
  // is exact.
  return folder == ProgramBackupFolder() ? std::string() : folder;
}

// Position and length of the BACKUPDIR line (without its line break); npos
// when there is none.
std::size_t FindBackupLine(const std::string& text, std::size_t& length) {
  // For a text of "BACKUPDIR=D:/b" and a line break, the result is 0 and length 14: 10 for the key
  // and 4 for the value. When npos is returned, length is left as it was.
  std::size_t at = 0;
  while ((at = text.find(kBackupKey, at)) != std::string::npos) {
    // A match inside a line, as in "OLDBACKUPDIR=", is no setting and is passed over.
    if (at == 0 || text[at - 1] == '\n') {
      const std::size_t end = text.find_first_of("\r\n", at);
      length = (end == std::string::npos ? text.size() : end) - at;
      return at;
    }
    at += kBackupKey.size();
  }
  return std::string::npos;
}

void CopyBackups(const std::string& from, const std::string& to) {
  // Without old backups there is nothing to copy, and the target folder is not created either.
  if (!IsFolder(from)) return;
  EnsureFolder(to);
  CopyFolder(from, to, false, "*.*");
}

// One project's web.ini; true when it was changed.
bool MoveProjectBackups(const std::string& name, const std::string& target) {
  const std::string projects = ProjectsFolder();
  const std::string folder = projects + name + "/";
  TWebIni* open = WebIni();
  // The open project's values live in memory, so its file is neither read nor edited here; a later
  // save of the settings object could overwrite such an edit.
  const bool isOpen = open && open->ProjectFolder() == folder;
  const std::string iniFile = folder + "web.ini";
  if (!isOpen && !IsFile(iniFile)) return false;

  std::string text;
  std::size_t length = 0, at = std::string::npos;
  std::string oldValue;
  if (isOpen) {
    oldValue = open->BACKUPDIR;
  } else {
    text = LoadTextFile(iniFile);
    at = FindBackupLine(text, length);
    if (at != std::string::npos) oldValue = text.substr(at + kBackupKey.size(), length - kBackupKey.size());
  }
  // A missing line leaves oldValue empty, which resolves to the default folder, so such a project
  // is skipped when the default is the target.
  const std::string old = BackupFolderOf(oldValue);
  if (old == target) return false;

  if (isOpen) FinishTableCopy();  // the copy made at its open goes along
  // Copied before the setting changes, so an exception from the copy leaves the project on its old
  // folder.
  CopyBackups(ProjectBackupFolder(old, name, projects), ProjectBackupFolder(target, name, projects));
  const std::string line = std::string(kBackupKey) + BackupValueFor(target);
  if (isOpen) {
    open->BACKUPDIR = BackupValueFor(target);
    return open->TrySaveSettings();
  }
  // With no line to replace, one is added at the end; a last line without a line break gets one
  // first, or the two would run together.
  if (at == std::string::npos)
    text += (text.empty() || text.back() == '\n' ? "" : "\r\n") + line + "\r\n";
  else
    text.replace(at, length, line);
  WriteFileAtomic(iniFile, text);
  return true;
}

}  // namespace

void AppOptionsModel::Load(const TVLMIni& s) {
  selectProjectOnStart = s.SELECT_PROJECT_ONSTART;
  objectHints = s.ENABLE_OBJECT_HINTS;
  autoUpdate = s.AUTOUPDATE;
  uploadLogging = s.UPLOADLOGGING;
  disableExternalLinks = s.DISABLEEXTLINKS;
  tableProperties = s.TPROPERTIES;
  backupFolder = s.DEFAULT_BACKUP_DIR;
  projectsFolder = s.PROJECTS_PATH;
}

bool AppOptionsModel::Save(TVLMIni& s) const {
  s.SELECT_PROJECT_ONSTART = selectProjectOnStart;
  s.ENABLE_OBJECT_HINTS = objectHints;
  s.AUTOUPDATE = autoUpdate;
  s.UPLOADLOGGING = uploadLogging;
  s.DISABLEEXTLINKS = disableExternalLinks;
  s.TPROPERTIES = tableProperties;
  s.DEFAULT_BACKUP_DIR = backupFolder;
  // Just the stored value is normalised; the model keeps the text as typed.
  s.PROJECTS_PATH = NormaliseProjectsPath(projectsFolder);
  try {
    s.SaveSettings();
    return true;
  } catch (const FileError& e) {
    ShowMessage(std::string("The program settings could not be saved: ") + e.what(), kIconError);
    return false;
  }
}

std::string NormaliseProjectsPath(const std::string& edit) {
  const std::string folder = Trim(edit);
  if (folder.empty()) return {};
  const std::string path = IncludeTrailingSlash(ToSlashPath(folder));
  // Compared after trimming and slash conversion, so the data folder is recognised with or without
  // its final slash.
  return path == ProgramFolder() + "data/" ? std::string() : path;
}

int ApplyBackupDirToAllProjects(const std::string& newDir) {
  std::vector<std::string> names;
  LoadProjectList(names, true);
  const std::string target = BackupFolderOf(newDir);
  BuildServices& window = buildServices();
  window.SetMainProgressMax(static_cast<int>(names.size()) - 1);
  int count = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Caught inside the loop, so a project that fails with a FileError is reported and the next
    // ones still get their turn.
    try {
      if (MoveProjectBackups(names[i], target)) ++count;
    } catch (const FileError& e) {
      ShowMessage(e.what(), kIconError);
    }
    window.SetMainProgress(static_cast<int>(i));
  }
  window.SetMainProgress(0);
  return count;
}

}  // namespace vlm
