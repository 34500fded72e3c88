// The copies the program keeps of each page's last versions: pageId + ".rvf"
// (the newest), then ".rvf1" to ".rvf4" (older), in the project's folder of
// the program's backup folder.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The backup folder of the open project; "" without one.
std::string OpenProjectBackupFolder();

struct PageBackupFile {
  int number = 0;  // 0 for ".rvf", n for ".rvf" + n
  std::string path;
};
// The page's backups that exist, newest first.
std::vector<PageBackupFile> ListPageBackups(const std::string& backupFolder, int pageId);

inline constexpr const char* kNoPageBackup = "Backup not available for this page!";

}  // namespace vlm
