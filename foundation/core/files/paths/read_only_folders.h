// Folders a build only reads: the project's template, the user's overrides
// and the shared templates. While a ReadOnlyFoldersScope is open, a
// case-insensitive path lookup under them walks the disk once per path and a
// text file under them is read once, for every thread of the build; a write
// through the atomic writer under them forgets what was remembered. Outside a
// scope, and for paths elsewhere, nothing is remembered.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlm {

class ReadOnlyFoldersScope {
 public:
  // Folders end with "/"; a path without it stands for that one file (the
  // project's own site.ini). Empty ones are left out. Scopes do not nest: an
  // inner one is inert.
  explicit ReadOnlyFoldersScope(const std::vector<std::string>& folders);
  ~ReadOnlyFoldersScope();
  ReadOnlyFoldersScope(const ReadOnlyFoldersScope&) = delete;
  ReadOnlyFoldersScope& operator=(const ReadOnlyFoldersScope&) = delete;

 private:
  bool owner_ = false;
};

// The answer of lookUp(path), remembered for paths under the open scope's
// folders; lookUp runs every time otherwise.
std::string RememberedPathNoCase(const std::string& path, const std::function<std::string(const std::string&)>& lookUp);

// The file's text, read once while a scope is open when the path lies under
// its folders, else read now; "" when the file is missing or unreadable.
std::shared_ptr<const std::string> ReadOnlyFileText(const std::string& path);

// Forgets what the open scope remembered when path lies under its folders;
// the atomic writer calls it for every file it replaces.
void NoteFolderWrite(const std::string& path);

}  // namespace vlm
