// Restoring a project from one of its backup zips.
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/archives/zip_extract.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/project_ports.h"
#include "site/core/project/manage/projects_folder.h"

namespace vlm {
namespace {

// Deletes the files of a folder of the project, never through a link to a
// folder elsewhere.
void DeleteOwnFiles(const std::string& folder) {
  if (IsRealFolder(folder)) CleanFolder(folder, "*");
}

}  // namespace

bool TBackup::RepairFromBackup(const std::string& projectFolderText, const std::string& zipFile) {
  const std::string projectFolder = IncludeTrailingSlash(ToSlashPath(projectFolderText));
  const std::string safetyCopy = ProjectsFolder() + "vlm-backup-temp/";
  DeleteFolder(safetyCopy, true, true);  // a leftover of an interrupted restore
  CopyFolder(projectFolder, safetyCopy, false, "*");
  // Without a whole safety copy a failed restore could not be undone.
  if (GetFolderSize(safetyCopy, true) != GetFolderSize(projectFolder, true)) {
    DeleteFolder(safetyCopy, true, true);
    ShowMessage("Repair failed", kIconError);
    return false;
  }

  DeleteOwnFiles(projectFolder);
  DeleteOwnFiles(projectFolder + "template/");
  DeleteOwnFiles(projectFolder + "template/images/");

  // The zip layer refuses the whole archive before writing anything when an
  // entry would land outside the project folder.
  const bool restored = UnzipAll(true, zipFile, projectFolder, "Repair of " + zipFile);
  if (restored) {
    for (const char* name : {"webupload.txt", "webupload_dir.txt", "onserver.txt", "onserver_dir.txt"})
      if (PathExists(safetyCopy + name)) CopyFileTo(safetyCopy + name, projectFolder + name);
    ShowMessage("Recovery from back-up succeeded", kIconInformation);
  } else {
    ShowMessage("Repair failed", kIconError);
    DeleteFolder(projectFolder, true, false);
    CopyFolder(safetyCopy, projectFolder, false, "*");
  }
  trash().MoveToTrash(safetyCopy);
  return restored;
}

}  // namespace vlm
