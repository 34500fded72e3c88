/*
 * Lists one folder as sorted, classified entries and answers existence questions about single
 * paths. Errors go into error codes, so an unreadable path looks like an empty list or a false
 * answer.
 */
#include "foundation/core/files/folders/folder_entries.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace vlm {

std::vector<FolderEntry> ListFolderEntries(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  if (folder.empty()) return entries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    FolderEntry entry;
    entry.name = it->path().filename().string();
    std::error_code typeError;
    entry.isLink = it->is_symlink(typeError);
    // is_directory follows links, so a link to a folder has to be ruled out first.
    entry.isFolder = !entry.isLink && it->is_directory(typeError);
    entry.isFile = it->is_regular_file(typeError);
    entries.push_back(std::move(entry));
  }
  // Directory iteration has no specified order; sorting makes the walks repeatable.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link exists here though IsFile and
  // IsFolder deny it.
  return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool IsRealFolder(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return false;
  fs::path p(path);
  if (!p.has_filename()) p = p.parent_path();  // "a/b/" names the folder b itself
  return fs::is_directory(fs::symlink_status(p, ec));
}

}  // namespace vlm
