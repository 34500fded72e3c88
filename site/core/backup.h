// Project backups: when a full backup is due, where a project's backups live
// and which backup zips it has.
#pragma once
#include <string>

namespace vlm {

class TBackup {
 public:
  // With day numbers of whole days (today from the clock port): a lastBackup
  // after today becomes today - intervalDays - 2; then, when enabled and
  // lastBackup + intervalDays is before today, due is set and lastBackup
  // becomes today, else due is cleared.
  static void IsBackupDue(int intervalDays, bool enabled, bool& due, int& lastBackup);

  // The backup zips of a project backup folder ("_*.zip" without names holding
  // "php_", in any case), newest first, each followed by CRLF; empty when the
  // folder is missing.
  static std::string ListBackupZips(const std::string& folder);

  // The folder name of a project's backups; entry is a field list of the
  // project name and its parent folder (a run-list line serves). A project in
  // the projects folder (or with no parent given) uses its name; any other one
  // its parent folder and name with "/", "\" and ":" turned into "_".
  static std::string GetBackupFolderName(const std::string& entry);
};

// The program's backup folder: program folder + "backup/".
std::string ProgramBackupFolder();
// root + GetBackupFolderName(projectName|parentFolder|) + "/". Every caller
// names a project's backup folder through this.
std::string ProjectBackupFolder(const std::string& root, const std::string& projectName,
                                const std::string& parentFolder);

}  // namespace vlm
