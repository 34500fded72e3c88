// The run list "backup.txt" and the zip backups made when a run ends.
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/archives/zip_compress.h"
#include "site/core/backup/backup.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// "_YYYYMMDD-hhmm" of the run's moment.
std::string ZipStem(TDateTime moment) {
  // 5 March 2024, 09:07 gives "_20240305-0907". Zero-padded fields with the largest unit first
  // make text order equal time order, which the sort in ListBackupZips relies on, and the leading
  // underscore fits its "_*.zip" pattern.
  const DateTimeParts t = DecodeDateTime(moment);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "_%04d%02d%02d-%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buffer;
}

// Creates the backup root, asking to connect its drive while it is missing.
// False when the user skips this project.
bool ReachBackupRoot(const std::string& root) {
  for (;;) {
    // A failed creation is ignored because the folder check below decides. The loop ends only when
    // the folder exists or the user gives an answer other than Retry.
    try {
      EnsureFolder(root);
    } catch (const FileError&) {
    }
    if (IsFolder(root)) return true;
    const int answer = Ask("Backup directory: " + root +
                               " is not available. If this directory is on network/external/usb drive, connect "
                               "drive to your pc, then click on Retry, to skip backup click on Cancel!",
                           kButtonRetry | kButtonCancel, kIconQuestion);
    if (answer != mrRetry) return false;
  }
}

// The fast backup's field list: the project's own files and the few data
// folders that hold the user's work, without the generated site.
std::string FastBackupFiles(const std::string& projectFolder, const TWebIni& settings) {
  // The first field is the base folder; the patterns after it are relative to it.
  std::string files = projectFolder + "|*.*|template/*.*|template/images/*.*|";
  // The data folder goes along only when the project does not use MySQL and the folder exists.
  if (!settings.MYSQL_ENABLED && IsFolder(projectFolder + "tempdoc/vlm_data/")) files += "tempdoc/vlm_data/*.*|";
  for (const char* folder : {"template_user/", "template_user/images/"})
    if (!ListFiles(projectFolder + folder + "*.*", false, "").empty()) files += std::string(folder) + "*.*|";
  return files + "forms/*.*|randomizer/*.*|hiddivs/*.*|";
}

// Zips one listed project: whether the zip was written, or nothing when the
// user skipped it (its line then stays for a later run to see).
std::optional<bool> BackupListedProject(const std::string& name, const std::string& parent, TDateTime moment,
                                        bool ctrlHeld) {
  const std::string projectFolder = parent + name + "/";
  // Kept in a pointer so that it can be destroyed, and thereby saved, at a chosen moment: after
  // the zip is made but before the function returns.
  auto settings = std::make_unique<TWebIni>(projectFolder, true, name);
  const std::string root = BackupRootOf(settings->BACKUPDIR);
  // Asked before anything in the project is moved or deleted, so a skipped project keeps its files
  // as they were.
  if (!ReachBackupRoot(root)) return std::nullopt;
  const std::string backupFolder = ProjectBackupFolder(root, name, parent);
  EnsureFolder(backupFolder);
  // Moved out before zipping, so neither kind of zip packs these files again.
  MoveFiles(projectFolder, backupFolder, "*.cds");

  const std::string fastZip = backupFolder + ZipStem(moment) + ".zip";
  const std::string fullZip = backupFolder + ZipStem(moment) + "_fullbackup.zip";
  // The stamp goes no finer than a minute, so a second fast backup in the same minute meets the
  // first one's name. The earlier zip is set aside as "_old", replacing a previous "_old" of that
  // minute.
  if (PathExists(fastZip)) {
    const std::string oldZip = backupFolder + ZipStem(moment) + "_old.zip";
    DeleteFiles(oldZip);
    MovePath(fastZip, oldZip);
  }
  DeleteFiles(projectFolder + "template.zip");
  DeleteFiles(projectFolder + "web.zip");
  DeleteFiles(projectFolder + "web/extdocs/bup.php");

  const std::string where = "] Back-up directory: [" + backupFolder + "]";
  bool written;
  // Three cases. With BACKUPDBONLY2 on and a full backup due, everything is zipped and the day is
  // noted in LASTBACKUP. With BACKUPDBONLY2 off, or Ctrl held, everything is zipped too but
  // LASTBACKUP stays, so the schedule does not shift. Otherwise only the fast selection is zipped.
  if (settings->BACKUPDBONLY2 && settings->DO_FULLBACKUP) {
    written = ZipAddFiles(fullZip, projectFolder + "*.*", "Full Back-up for project: [" + name + where, true);
    settings->LASTBACKUP = static_cast<int>(Today());
    settings->DO_FULLBACKUP = false;  // the settings save keeps a due backup due
  } else if (!settings->BACKUPDBONLY2 || ctrlHeld) {
    written = ZipAddFiles(fullZip, projectFolder + "*.*", "Back-up for project: [" + name + where, true);
  } else {
    const std::string caption = "Back-up for project: [" + name + where;
    written = ZipAddFiles(fastZip, FastBackupFiles(projectFolder, *settings), caption, false);
  }
  DeleteFiles(projectFolder + "sp.zip");
  settings.reset();  // writes web.ini with the new LASTBACKUP
  return written;
}

}  // namespace

std::string BackupRunListFile(const std::string& programFolder) {
  return IncludeTrailingSlash(programFolder) + "backup/backup.txt";
}

// This text ties a list line to its run: it is written as the third field and compared again in
// BackupProject. Without loaded settings the start counts as 0.
std::string RunStartText() { return DayCountText(VlmIni() ? VlmIni()->runStart : 0); }

void TBackup::PrepareBackupFolder(const std::string& externalFolder, const std::string& backupDir,
                                  const std::string& projectParentFolder, const std::string& projectName,
                                  const std::string& programFolder) {
  const std::string file = BackupRunListFile(programFolder);
  std::vector<std::string> lines = SplitTextLines(LoadTextFile(file));
  // Project "shop" in "/home/sites" gives "shop|/home/sites/|" followed by the run's start.
  // Opening it again in the same run yields an equal line, which the loop below finds; a later run
  // adds a line of its own.
  const std::string line = projectName + "|" + IncludeTrailingSlash(projectParentFolder) + "|" + RunStartText();
  for (const std::string& listed : lines)
    if (listed == line) return;
  lines.push_back(line);
  try {
    SaveTextFile(file, JoinTextLines(lines));
  } catch (const FileError& e) {
    ShowMessage(std::string("The project could not be listed for the backup at exit: ") + e.what(), kIconWarning);
  }
}

// Goes through the run list, hands this run's projects to BackupListedProject and saves the lines
// that remain. The result is false when no project was zipped.
bool TBackup::BackupProject(const std::string& programFolder, const std::string& projectName,
                            const std::string& projectParentFolder) {
  const std::string file = BackupRunListFile(programFolder);
  if (!PathExists(file)) return false;
  // The time and the Ctrl key are read once, before the first zip: all zips of this run share one
  // stamp, and releasing Ctrl during a long backup changes nothing.
  const TDateTime moment = NowDateTime();
  const bool ctrlHeld = IsKeyDown(VK_CONTROL);
  const std::string runStart = RunStartText();
  std::vector<std::string> lines = SplitTextLines(LoadTextFile(file));
  bool result = false;
  // Backwards, because erasing line n shifts only lines already handled. The test comes before the
  // decrement, so an empty list never enters the body with a wrapped index.
  for (std::size_t n = lines.size(); n-- > 0;) {
    const std::string& line = lines[n];
    const std::string name = GetField(line, 1);
    const std::string parent = IncludeTrailingSlash(ToSlashPath(GetField(line, 2)));
    // Lines of other runs are passed over but stay in the list.
    if (line == "OK" || GetField(line, 3) != runStart || name.empty()) continue;
    if (!PathExists(parent + name + "/web.ini")) continue;
    try {
      const std::optional<bool> written = BackupListedProject(name, parent, moment, ctrlHeld);
      // A skipped project leaves the result of the one handled before it.
      if (!written) continue;
      result = *written;
    } catch (const FileError& e) {
      ShowMessage("Back-up for project [" + name + "] failed: " + e.what(), kIconError);
      result = false;
      // The line stays listed, and the remaining projects still get their turn.
      continue;
    }
    // The reference "line" is no longer valid for this entry after the erase, so nothing may use
    // it below.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(n));
  }
  SaveTextFile(file, JoinTextLines(lines));
  return result;
}

}  // namespace vlm
