/*
 * Converts and splits paths purely as text, without touching the disk.
 */
#include "foundation/core/files/paths/paths.h"

#include <algorithm>

namespace vlm {

std::string ToSlashPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string IncludeTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Stops at one character, so "/" stays while "a//" becomes "a".
std::string ExcludeTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Without a "/", rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
std::string FileNameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string FileFolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

}  // namespace vlm
