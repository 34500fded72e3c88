/*
 * Screens and trims names before they are joined to a folder. SafeEntryPath, IsSingleEntryName and
 * FitFileNameLength work on the text alone, while IsInsideFolder resolves both paths on the disk
 * and so also sees where symbolic links lead.
 */
#include "foundation/core/files/paths/safe_path.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "foundation/core/files/paths/paths.h"

namespace vlm {
namespace {

bool IsDriveLetter(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::string SafeEntryPath(const std::string& entryName) {
  const std::string path = ToSlashPath(entryName);
  if (path.empty() || path.front() == '/' || IsDriveLetter(path)) return "";
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Whole parts are compared, so "a/../b" is refused and "a..b" passes.
    if (std::string_view(path).substr(start, end - start) == "..") return "";
    start = end + 1;
  }
  return path;
}

bool IsSingleEntryName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  if (path.empty() || folder.empty()) return false;
  std::error_code error;
  const std::string resolved = ExcludeTrailingSlash(std::filesystem::weakly_canonical(path, error).string());
  if (error) return false;
  const std::string root = ExcludeTrailingSlash(std::filesystem::weakly_canonical(folder, error).string());
  if (error) return false;
  // The added "/" keeps "/a/bc" from counting as inside "/a/b". The folder itself does not count
  // as inside either.
  return resolved.size() > root.size() + 1 && resolved.starts_with(root + "/");
}

std::string FitFileNameLength(std::string_view name, size_t longest) {
  if (name.size() <= longest) return std::string(name);
  const size_t dot = name.rfind('.');
  const bool keepsExtension = dot != std::string_view::npos && name.size() - dot < longest;
  const std::string_view ext = keepsExtension ? name.substr(dot) : "";
  // "abcdef.txt" cut to 8 bytes: the extension takes 4, so 4 are left and the answer is
  // "abcd.txt". An extension that would fill the limit by itself is cut like the rest.
  size_t keep = keepsExtension ? std::min(dot, longest - ext.size()) : longest;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return std::string(name.substr(0, keep)) + std::string(ext);
}

}  // namespace vlm
