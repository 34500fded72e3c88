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

  // Keeps the page document's bytes as pageId + ".rvf" in the project's
  // folder below programFolder + "backup/" (ProjectBackupFolder; a project
  // outside the projects folder passes its parent folder) when they differ
  // from the copy there, shifting the older copies to ".rvf1" (newest) …
  // ".rvf4" (oldest).
  static void BackupPage(const std::string& documentBytes, const std::string& programFolder, int pageId,
                         const std::string& projectName, const std::string& projectParentFolder = "");

  // Lists the opened project in the run list "backup.txt" (once per run).
  // externalFolder and backupDir are accepted for the callers' sake: every
  // backup of a project already lives in the one folder ProjectBackupFolder names.
  static void PrepareBackupFolder(const std::string& externalFolder, const std::string& backupDir,
                                  const std::string& projectParentFolder, const std::string& projectName,
                                  const std::string& programFolder);

  // At the end of a run: zips every project this run listed in "backup.txt"
  // into its project backup folder (fast, or full when due or Ctrl is held)
  // and moves its "*.cds" there. The result of the last zip written.
  static bool BackupProject(const std::string& programFolder, const std::string& projectName,
                            const std::string& projectParentFolder);

  // Restores a project from one of its backup zips, keeping the upload state
  // from before. A failed restore puts the project back as it was.
  static bool RepairFromBackup(const std::string& projectFolder, const std::string& zipFile);
};

// The run list "backup.txt" of the program's backup folder.
std::string BackupRunListFile(const std::string& programFolder);
// This run's start as the run list writes it (from the application settings).
std::string RunStartText();

// The program's backup folder: program folder + "backup/".
std::string ProgramBackupFolder();
// root + GetBackupFolderName(projectName|parentFolder|) + "/". Every caller
// names a project's backup folder through this.
std::string ProjectBackupFolder(const std::string& root, const std::string& projectName,
                                const std::string& parentFolder);

}  // namespace vlm
