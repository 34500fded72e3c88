#include "foundation/core/web/page_assets.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/search/text_replace.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

bool IsSchemeLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the referenced file lies: a reference starting ".." loses its first
// part and is looked for in the page's folder and then in each folder above
// it, up to the file system root; any other is relative to the page's folder.
fs::path ResolveAsset(const std::string& path, const std::string& sourceFile) {
  fs::path folder = fs::path(sourceFile).parent_path();
  if (!path.starts_with("..")) return folder / fs::path(path).relative_path();
  const size_t slash = path.find('/');
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  for (;;) {
    const fs::path candidate = folder / rest;
    if (IsFile(candidate) || folder == folder.root_path() || folder.empty()) return candidate;
    folder = folder.parent_path();
  }
}

// The referenced file when it lies in the page's folder or below; else none.
fs::path InsidePageFolder(const std::string& path, const std::string& sourceFile) {
  const fs::path folder = fs::path(sourceFile).parent_path().lexically_normal();
  const fs::path candidate = (folder / fs::path(path).relative_path()).lexically_normal();
  const fs::path inside = candidate.lexically_relative(folder);
  if (inside.empty() || *inside.begin() == "..") return {};
  return candidate;
}

}  // namespace

bool HasUrlScheme(const std::string& ref) {
  if (ref.starts_with("//")) return true;
  if (ref.empty() || !IsSchemeLetter(ref[0])) return false;
  for (size_t i = 1; i < ref.size(); ++i) {
    const char c = ref[i];
    if (c == ':') return i >= 2;
    if (!IsSchemeLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

std::string CopyPageAsset(const std::string& reference, const AssetCopyTarget& target) {
  if (HasUrlScheme(reference)) return reference;
  const std::string path = ToSlashPath(ReplaceAll(reference, "%20", " "));
  const bool wanted =
      IsWebImageFile(path) || path.find(".css") != std::string::npos || path.find(".js") != std::string::npos;
  const std::string name = FileNameOf(path);
  if (!wanted || name.empty() || name == "." || name == "..") return reference;

  const fs::path source =
      target.pageFolderOnly ? InsidePageFolder(path, target.sourceFile) : ResolveAsset(path, target.sourceFile);
  if (source.empty()) return reference;
  if (IsFile(source)) {
    const std::string folder = target.destFolder + target.assetFolder;
    const std::string copy = folder + name;
    const std::string customised = RemoveFileExt(source.string()) + ".usr";
    EnsureFolder(folder);
    if (IsFile(customised))
      CopyFileTo(customised, copy);
    else if (!IsFile(copy))
      CopyFileTo(source.string(), copy);
  }
  return target.assetFolder + name;
}

}  // namespace vlm
