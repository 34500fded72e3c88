/*
 * Keeps the list file of outside projects and merges it with the projects found on disk. Each
 * change reads the whole file, edits its lines in memory and writes it back; nothing is cached
 * between calls. Paths are brought to one form, with "/" separators and no trailing one, before
 * they are compared.
 */
#include "site/core/project/manage/project_list.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/project/manage/projects_folder.h"

namespace vlm {
namespace {

std::vector<std::string> ReadListLines() { return SplitTextLines(LoadTextFile(ProjectListFile())); }

// The predicate holds a reference to its argument, so the string must outlive it; both callers
// pass a local variable.
auto SameReference(const std::string& reference) {
  return [&reference](const std::string& line) { return SameTextAscii(line, reference); };
}

}  // namespace

void AddToProjectList(const std::string& path) {
  std::string reference = ExcludeTrailingSlash(ToSlashPath(path));
  // With "/p/data/" as projects folder, "/p/data/shop/" is stored as "shop".
  if (SameTextAscii(ParentFolderOf(reference), ProjectsFolder())) reference = FileNameOf(reference);
  std::vector<std::string> lines = ReadListLines();
  // Whole lines are compared: "/old/sites/shop" must not hide "/sites/shop".
  if (std::any_of(lines.begin(), lines.end(), SameReference(reference))) return;
  lines.push_back(reference);
  SaveTextFile(ProjectListFile(), JoinTextLines(lines));
}

void RemoveFromProjectList(const std::string& path) {
  const std::string reference = ExcludeTrailingSlash(ToSlashPath(path));
  std::vector<std::string> lines = ReadListLines();
  auto found = std::find_if(lines.begin(), lines.end(), SameReference(reference));
  if (found != lines.end()) lines.erase(found);
  SaveTextFile(ProjectListFile(), JoinTextLines(lines));
}

void SplitProjectPath(std::string& reference, std::string& folder) {
  // The reference must not end with "/": "/sites/shop/" would give an empty name.
  const std::size_t slash = reference.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ProjectsFolder();
    return;
  }
  folder = reference.substr(0, slash + 1);
  reference = reference.substr(slash + 1);
}

void LoadProjectList(std::vector<std::string>& list, bool empty) {
  list.clear();
  // With "empty" set, the list file is neither read nor tidied.
  if (!empty) {
    std::vector<std::string> lines = ReadListLines();
    const std::size_t before = lines.size();
    // Bare names go as well; the folder scan below finds those projects by their page table, so
    // they are not listed twice.
    std::erase_if(lines, [](const std::string& line) {
      return !line.starts_with('/') || StartsTextAscii(line, ProjectsFolder());
    });
    if (lines.size() != before) SaveTextFile(ProjectListFile(), JoinTextLines(lines));
    list = std::move(lines);
  }
  std::vector<std::string> inside;
  const std::string projects = ProjectsFolder();
  for (const std::string& name : SplitTextLines(ListSubfolders(projects, "", "")))
    if (!FindTableFile(projects + name).empty()) inside.push_back(name);
  list.insert(list.begin(), inside.begin(), inside.end());
}

}  // namespace vlm
