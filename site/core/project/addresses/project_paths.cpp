/*
 * Derives a project's surrounding paths from text, going to the disk just for the page table,
 * whose name may differ in case.
 */
#include "site/core/project/addresses/project_paths.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "site/core/backup/backup.h"

namespace vlm {

std::string FindTableFile(const std::string& projectFolder) {
  return FindPathNoCase(IncludeTrailingSlash(projectFolder) + kTableFileName);
}

std::string ProjectListFile() { return ProgramFolder() + "data/xprojects.ini"; }

// The trailing slash goes first, otherwise the last slash found would be the folder's own. A bare
// "Shop" has no parent and gives empty text.
std::string ParentFolderOf(const std::string& folder) {
  const std::string path = ExcludeTrailingSlash(folder);
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BackupRootOf(const std::string& backupDir) {
  return backupDir.empty() ? ProgramBackupFolder() : IncludeTrailingSlash(ToSlashPath(backupDir));
}

}  // namespace vlm
