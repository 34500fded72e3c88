// The "Application Options" dialog without its window: the global switches
// and default folders of vlm.ini, and giving every project a new backup folder.
#pragma once
#include <string>

namespace vlm {

class TVLMIni;

struct AppOptionsModel {
  bool selectProjectOnStart = false, objectHints = false, autoUpdate = false;
  bool uploadLogging = false, disableExternalLinks = false, tableProperties = false;
  std::string backupFolder;    // DEFAULT_BACKUP_DIR as typed
  std::string projectsFolder;  // PROJECTS_PATH as typed

  void Load(const TVLMIni& settings);
  // Stores the values and writes vlm.ini; a failed write is shown to the user
  // and false returned (the values stay in memory).
  bool Save(TVLMIni& settings) const;
};

// PROJECTS_PATH as stored from the edit's text: "/" ended, empty for an
// empty edit and for the program's own data folder.
std::string NormaliseProjectsPath(const std::string& edit);

// Gives every project of the projects folder the backup folder NewDir (empty:
// the program's backup folder), copying each project's backups there first.
// The open project changes through its settings object, the others by their
// BACKUPDIR line, written atomically. Projects already there, without
// web.ini or whose write fails (reported) are not counted. The number changed.
int ApplyBackupDirToAllProjects(const std::string& newDir);

}  // namespace vlm
