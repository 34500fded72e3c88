// Finding usable settings for a project: web.ini itself, its copy
// "backup_web.ini" when it cannot be read, the copy in the program's backup
// folder, the newest zip backup that holds one, and finally two default lines.
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/archives/zip_extract.h"
#include "site/core/backup/backup.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/settings/settings_lines.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kRecreatedMessage = "Missing web.ini. Web.ini recreated with default settings!";
constexpr const char* kDefaultLines = "SITELANGUAGES=English|\r\nFOOTERS=22|\r\n";

// Lines naming a template: a file that was cut short or emptied holds none.
bool IsGood(const SettingsLines& lines) {
  return !lines.Value("WEBDEFTEMPLATESTYLE", "").empty() || !lines.Value("WEBDEFTEMPLATE", "").empty();
}

SettingsLines ReadLines(const std::string& path) { return SettingsLines(LoadTextFile(path), '='); }

// The newest zip backup whose web.ini names a template.
SettingsLines ReadFromZipBackups(const std::string& backupFolder) {
  std::string restore = ProgramBackupFolder() + "temp_restore/";
  EnsureFolder(restore);
  SettingsLines found;
  for (const std::string& zip : SplitTextLines(TBackup::ListBackupZips(backupFolder))) {
    std::remove((restore + "web.ini").c_str());
    if (!UnzipFiles(backupFolder + zip, "web.ini", restore)) continue;
    bool failed = false;
    SettingsLines lines(TryLoadTextFile(restore + "web.ini", failed), '=');
    if (!failed && !lines.Value("WEBDEFTEMPLATE", "").empty()) {
      found = std::move(lines);
      break;
    }
  }
  DeleteFolder(restore, true, false);
  return found;
}

}  // namespace

SettingsLines TWebIni::ReadRecoveredLines() {
  const std::string path = WebIniPath();
  const std::string backupFolder =
      ProjectBackupFolder(ProgramBackupFolder(), projectName_, ParentFolderOf(projectFolder_));
  const std::string backupCopy = backupFolder + "web.ini";

  SettingsLines fromFile;
  if (PathExists(path)) {
    bool failed = false;
    std::string text = TryLoadTextFile(path, failed);
    if (failed) {
      // A second failure reaches the creator: the project does not open.
      std::string copy = projectFolder_ + "backup_web.ini";
      if (!CopyFileTo(path, copy))
        throw FileError("cannot read the project settings", path, "the file cannot be copied");
      text = LoadTextFile(copy);
    }
    fromFile = SettingsLines(text, '=');
    if (!failed && IsGood(fromFile)) {
      EnsureFolder(backupFolder);
      WriteFileAtomic(backupCopy, LoadBinaryFile(path));
    }
  }
  if (IsGood(fromFile)) return fromFile;

  SettingsLines lines;
  if (PathExists(backupCopy)) {
    WriteFileAtomic(path, LoadBinaryFile(backupCopy));
    lines = ReadLines(path);
    if (IsGood(lines)) return lines;
  }
  lines = ReadFromZipBackups(backupFolder);
  if (IsGood(lines)) return lines;

  // A readable file that only lacks the template keys keeps its own values
  // (languages, footers ...); the defaults fill in the rest.
  if (!fromFile.Empty()) return fromFile;
  ShowMessage(kRecreatedMessage, kIconWarning);
  return SettingsLines(kDefaultLines, '=');
}

}  // namespace vlm
