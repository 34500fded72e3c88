// What the project manager does to projects other than the open one: delete,
// rename, duplicate, make one from a backup zip, show its information, and
// the folder check of Save As. Each returns the message to show, empty when
// the job was done; a refused job changes nothing.
#pragma once
#include <string>

namespace vlm {

// The folder of a project reference (a bare name lies in the projects
// folder), ending with "/".
std::string ProjectFolderOfReference(const std::string& reference);

// The backup folder the deletion offers to empty, where the backups write.
std::string ProjectBackupFolderOf(const std::string& reference);

// Deletes the project's folder. Only a real folder (no link) holding a page
// table is deleted, never the projects, program or home folder, "/" or the
// open project. An external project leaves the project list.
std::string DeleteProject(const std::string& reference);

// Removes from a backup folder only what the backups write (_*.zip, page
// copies <id>.rvf to .rvf4, Web.xml, Web.cds, web.ini), then the folder
// when nothing else is left in it.
void DeleteProjectBackups(const std::string& backupFolder);

// Renames or copies the project beside itself under a new folder name.
std::string RenameProject(const std::string& reference, const std::string& newName);
std::string DuplicateProject(const std::string& reference, const std::string& newName);

// A new project in the projects folder from a backup zip. A project nested in
// the archive is moved to the top; an archive without one leaves nothing.
std::string CreateProjectFromBackup(const std::string& zipFile, const std::string& newName);

struct ProjectInfo {
  std::string templateText;  // template + "/" + style
  std::string templateName, styleName;
  std::string url;         // COMPANYURL, else TESTSITEURL
  std::string offlineUrl;  // the generated start page
  std::string notesFile;   // notes.rtf, which may not exist yet
};
ProjectInfo ReadProjectInfo(const std::string& reference, const std::string& indexName);

// Save As: the new project folder `name` inside `folder`, created. Sets
// target (ending without "/") when it is usable.
std::string CheckSaveAsTarget(const std::string& folder, const std::string& name, std::string& target);

}  // namespace vlm
