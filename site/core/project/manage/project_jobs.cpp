/*
 * Carries out the project manager's jobs on folders given by a reference, either a bare name or a
 * full path. Each job first resolves the reference through SplitProjectPath, then refuses
 * unsuitable folders, and touches the disk only after that. Rename and duplicate share their
 * checks in NewSibling, and deletions ask IsProtectedFolder. Projects outside the projects folder
 * also have a line in the project list, which the jobs keep in step with the disk.
 */
#include "site/core/project/manage/project_jobs.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <system_error>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/backup/backup.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/project/manage/projects_folder.h"

namespace vlm {
namespace fs = std::filesystem;
namespace {

// Compares the folders themselves, not their spelling, so a path through a link still matches. A
// folder that does not exist gives an error and counts as different; empty texts, such as an unset
// HOME, match nothing.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, error);
}

// The trailing "/" has to go first, because with it the system follows the link and reports on its
// target.
bool IsLink(const std::string& folder) {
  std::error_code error;
  return fs::is_symlink(ExcludeTrailingSlash(folder), error);
}

// Only references with a "/" need a line in the project list; bare names are found by scanning the
// projects folder.
bool IsExternal(const std::string& reference) { return reference.find('/') != std::string::npos; }

// Folders no project job may remove or overwrite.
bool IsProtectedFolder(const std::string& folder) {
  const char* home = std::getenv("HOME");
  for (const std::string& kept : {ProjectsFolder(), ProgramFolder(), std::string(home ? home : ""), std::string("/")})
    if (SameFolder(folder, kept)) return true;
  return Project() != nullptr && SameFolder(folder, Project()->folder);
}

// The project folder and the folder of its new name beside it, or a message.
std::string NewSibling(const std::string& reference, const std::string& newName, std::string& from, std::string& to) {
  // On a refusal "to" may still be empty, so callers use the two paths only when the returned
  // message is empty.
  from = ProjectFolderOfReference(reference);
  const std::string name = ProjectFolderNameOf(newName);
  if (name.empty()) return "Project name is empty!";
  if (!IsFolder(from) || IsLink(from) || FindTableFile(from).empty()) return "Project not found or not accessible";
  if (IsProtectedFolder(from)) return "The open project cannot be changed here.";
  to = ParentFolderOf(from) + name + "/";
  // Tested without the trailing "/", so a plain file of that name blocks the job too.
  if (PathExists(ExcludeTrailingSlash(to))) return "Project with same name already exists!";
  return "";
}

// The shallowest folder below `top` holding a page table; links not followed.
std::string FindNestedProject(const std::string& top) {
  // The queue makes the search go level by level: with projects in a/b/ and c/, c/ is returned
  // before a/ is even opened. The top folder itself is not tested, as the caller has already done
  // so.
  std::deque<fs::path> queue{fs::path(top)};
  std::error_code error;
  while (!queue.empty()) {
    const fs::path folder = queue.front();
    queue.pop_front();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      if (entry.is_symlink(error) || !entry.is_directory(error)) continue;
      const std::string path = IncludeTrailingSlash(entry.path().string());
      if (!FindTableFile(path).empty()) return path;
      queue.push_back(entry.path());
    }
  }
  return "";
}

bool IsBackupFile(const std::string& name) {
  const std::string lower = LowerAscii(name);
  if (lower == "web.xml" || lower == "web.cds" || lower == "web.ini") return true;
  if (MatchesMask(lower, "_*.zip")) return true;
  const std::size_t dot = lower.find(".rvf");
  // The name must be digits up to ".rvf". For "12.rvf3" the dot and the first non-digit are both
  // at 2 and the suffix is "3", so it matches; "a1.rvf" has its first non-digit at 0 and ".rvf"
  // has no digits, so neither does.
  if (dot == 0 || dot == std::string::npos || lower.find_first_not_of("0123456789") != dot) return false;
  const std::string suffix = lower.substr(dot + 4);
  return suffix.empty() || suffix == "2" || suffix == "3" || suffix == "4";
}

}  // namespace

std::string ProjectFolderOfReference(const std::string& reference) {
  // "/sites/shop" splits into "/sites/" and "shop" and comes back as "/sites/shop/"; a bare "shop"
  // gets the projects folder in front.
  std::string name = reference, folder;
  SplitProjectPath(name, folder);
  return IncludeTrailingSlash(folder) + name + "/";
}

std::string ProjectBackupFolderOf(const std::string& reference) {
  std::string name = reference, folder;
  SplitProjectPath(name, folder);
  // The backup location is read from the project's own web.ini, so ask for it before DeleteProject
  // removes that file.
  const std::string backupDir = ReadFileValue(IncludeTrailingSlash(folder) + name + "/web.ini", "BACKUPDIR", "");
  return ProjectBackupFolder(BackupRootOf(backupDir), name, IncludeTrailingSlash(folder));
}

std::string DeleteProject(const std::string& reference) {
  const std::string folder = ProjectFolderOfReference(reference);
  // Requiring a page table keeps a mistaken reference from deleting an ordinary folder.
  if (!IsFolder(folder) || IsLink(folder) || FindTableFile(folder).empty() || IsProtectedFolder(folder))
    return "Project Directory is not valid";
  DeleteFolder(folder, false, true);
  if (IsExternal(reference)) RemoveFromProjectList(reference);
  return "";
}

void DeleteProjectBackups(const std::string& backupFolder) {
  if (!IsFolder(backupFolder) || IsLink(backupFolder) || IsProtectedFolder(backupFolder)) return;
  std::error_code error;
  // Names are appended directly, so backupFolder must end with "/". Subfolders and links are left
  // alone, and a file that cannot be removed is passed over.
  for (const FolderEntry& entry : ListFolderEntries(backupFolder))
    if (entry.isFile && !entry.isLink && IsBackupFile(entry.name)) fs::remove(backupFolder + entry.name, error);
  // This remove is not recursive: a folder that still holds something stays.
  if (fs::is_empty(backupFolder, error)) fs::remove(ExcludeTrailingSlash(backupFolder), error);
}

std::string RenameProject(const std::string& reference, const std::string& newName) {
  std::string from, to;
  if (std::string refused = NewSibling(reference, newName, from, to); !refused.empty()) return refused;
  std::error_code error;
  fs::rename(ExcludeTrailingSlash(from), ExcludeTrailingSlash(to), error);
  if (error) return "Can not rename project: " + error.message();
  if (IsExternal(reference)) {
    AddToProjectList(ExcludeTrailingSlash(to));
    RemoveFromProjectList(reference);
  }
  return "";
}

std::string DuplicateProject(const std::string& reference, const std::string& newName) {
  std::string from, to;
  if (std::string refused = NewSibling(reference, newName, from, to); !refused.empty()) return refused;
  EnsureFolder(to);
  // Success is judged by whether the folder now exists.
  if (!IsFolder(to)) return "Can not create project in this directory!";
  CopyFolder(from, to, true, "*.*");
  if (IsExternal(reference)) AddToProjectList(ExcludeTrailingSlash(to));
  return "";
}

std::string CreateProjectFromBackup(const std::string& zipFile, const std::string& newName) {
  const std::string name = ProjectFolderNameOf(newName);
  if (name.empty()) return "Project name is empty!";
  const std::string folder = ProjectsFolder() + name + "/";
  if (PathExists(ExcludeTrailingSlash(folder))) return "Project with same name already exists!";
  EnsureFolder(folder);
  if (!IsFolder(folder)) return "Can not create project in this directory!";
  if (!UnzipAll(true, zipFile, folder, "Unpacking project...")) {
    // The folder did not exist before this call, so deleting all of it loses nothing the user had.
    DeleteFolder(folder, true, true);
    return "The backup " + zipFile + " cannot be unpacked.";
  }
  if (FindTableFile(folder).empty()) {
    const std::string nested = FindNestedProject(folder);
    if (nested.empty()) {
      DeleteFolder(folder, true, true);
      return "This backup does not contain vellomar project!";
    }
    // The archive's own top folder goes once its project is at the top.
    const std::string wrapper = folder + nested.substr(folder.size(), nested.find('/', folder.size()) - folder.size());
    // The project is first moved out beside the new folder, since deleting the wrapper would take
    // it along. If it lies in "shop/old/site/", the wrapper is "shop/old" and the project waits in
    // ".shop.unpacking/".
    const std::string staged = ProjectsFolder() + "." + name + ".unpacking/";
    std::error_code error;
    fs::rename(ExcludeTrailingSlash(nested), ExcludeTrailingSlash(staged), error);
    if (!error) {
      DeleteFolder(wrapper + "/", true, true);
      // Other entries from the archive's top level remain next to the copied project.
      CopyFolder(staged, folder, false, "*.*");
      DeleteFolder(staged, true, true);
    }
  }
  return "";
}

ProjectInfo ReadProjectInfo(const std::string& reference, const std::string& indexName) {
  const std::string folder = ProjectFolderOfReference(reference);
  const std::string ini = folder + "web.ini";
  ProjectInfo info;
  info.templateName = ReadFileValue(ini, "WEBDEFTEMPLATE", "");
  info.styleName = ReadFileValue(ini, "WEBDEFTEMPLATESTYLE", "");
  info.templateText = info.templateName + "/" + info.styleName;
  info.url = ReadFileValue(ini, "COMPANYURL", "");
  if (info.url.empty()) info.url = ReadFileValue(ini, "TESTSITEURL", "");
  // The two paths are only put together; neither file is checked for existence.
  info.offlineUrl = folder + "web/" + indexName;
  info.notesFile = folder + "notes.rtf";
  return info;
}

std::string CheckSaveAsTarget(const std::string& folder, const std::string& name, std::string& target) {
  // Cleared first, so a refused call cannot leave an earlier target behind.
  target.clear();
  const std::string parent = Trim(folder);
  if (parent.empty()) return "Can not create project in this directory!";
  const std::string projectName = ProjectFolderNameOf(name);
  if (projectName.empty()) return "Project name is empty!";
  const std::string base = IncludeTrailingSlash(parent);
  // The parent counts as a project only when it has both web.ini and a page table.
  if (PathExists(base + "web.ini") && !FindTableFile(base).empty()) return "Can not save project in another project!";
  const std::string candidate = base + projectName;
  if (PathExists(candidate)) return "Project with same name already exists in this directory!";
  // The folder is really created here, so a caller that gives up afterwards leaves an empty one.
  EnsureFolder(candidate + "/");
  if (!IsFolder(candidate)) return "Can not create project in this directory!";
  target = candidate;
  return "";
}

}  // namespace vlm
