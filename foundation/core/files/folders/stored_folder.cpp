/*
 * Turns a stored folder text into an absolute folder or a reason for refusing it. Absolute values
 * are tidied as text, while relative ones are resolved on disk together with their anchor and then
 * compared with it by prefix.
 */
#include "foundation/core/files/folders/stored_folder.h"

#include <filesystem>

#include "foundation/core/files/paths/paths.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

bool StartsWithDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The path with ".." and symbolic links resolved as far as it exists.
std::string Resolved(const std::string& path) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? std::string() : IncludeTrailingSlash(resolved.lexically_normal().string());
}

// A folder that does not exist yet is fine: its users create it.
bool IsFolderOrAbsent(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(ExcludeTrailingSlash(path), error);
  return !fs::exists(status) || fs::is_directory(status);
}

}  // namespace

StoredFolder AnchorStoredFolder(const std::string& value, const std::string& anchor) {
  const std::string path = ToSlashPath(value);
  if (path.empty()) return {};
  // This test must come before the relative case, or "C:/data" would be joined to the anchor.
  if (StartsWithDrive(path)) return {"", "names a drive of another system"};
  if (path.front() == '/') {
    if (!IsFolderOrAbsent(path)) return {"", "is not a folder"};
    return {IncludeTrailingSlash(fs::path(path).lexically_normal().string()), ""};
  }
  const std::string root = Resolved(IncludeTrailingSlash(ToSlashPath(anchor)));
  const std::string joined = Resolved(IncludeTrailingSlash(ToSlashPath(anchor)) + path);
  // Both texts end with "/", so with the anchor "/srv/web/" the value "../web2" gives
  // "/srv/web2/", which lacks the prefix. The empty root needs its own test because every text
  // starts with an empty one.
  if (root.empty() || joined.empty() || !joined.starts_with(root)) return {"", "leads out of " + anchor};
  if (!IsFolderOrAbsent(joined)) return {"", "is not a folder"};
  return {joined, ""};
}

}  // namespace vlm
