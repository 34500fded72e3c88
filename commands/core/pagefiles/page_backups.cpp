/*
 * Finds the open project's backup folder and lists which of a page's five possible backup files
 * exist.
 */
#include "commands/core/pagefiles/page_backups.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "site/core/backup/backup.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/project/project.h"

namespace vlm {

std::string OpenProjectBackupFolder() {
  const TProject* project = Project();
  if (!project) return {};
  return ProjectBackupFolder(ProgramBackupFolder(), project->name, ParentFolderOf(project->folder));
}

std::vector<PageBackupFile> ListPageBackups(const std::string& backupFolder, int pageId) {
  std::vector<PageBackupFile> backups;
  // The folder must end with "/", as the name is simply appended: page 12 gives "12.rvf", then
  // "12.rvf1" to "12.rvf4".
  const std::string newest = backupFolder + std::to_string(pageId) + ".rvf";
  for (int number = 0; number <= 4; ++number) {
    const std::string path = number == 0 ? newest : newest + std::to_string(number);
    // A gap in the numbers is skipped, not taken as the end.
    if (IsFile(path)) backups.push_back({number, path});
  }
  return backups;
}

}  // namespace vlm
