/*
 * Adjusts path texts as plain strings, without asking the file system.
 */
#include "foundation/core/paths.h"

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

// Drops repeated slashes too, but keeps a lone "/" so the root does not become empty.
std::string ExcludeTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace vlm
