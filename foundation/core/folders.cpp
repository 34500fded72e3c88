/*
 * Creates folders and empties them depth first. A failure to create is thrown as FileError, while
 * a failed removal is at most shown to the user, so the caller of DeleteFolder does not learn from
 * it whether something remains.
 */
#include "foundation/core/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "foundation/core/file_error.h"
#include "foundation/core/folder_entries.h"
#include "foundation/core/paths.h"
#include "foundation/core/ports/message_sink.h"

namespace fs = std::filesystem;

namespace vlm {

void EnsureFolder(const std::string& folder) {
  if (folder.empty()) throw FileError("cannot create folder", folder, "no folder given");
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    throw FileError("cannot create folder", folder, ec ? ec.message() : "a file of that name exists");
  }
}

void MakeFolder(const std::string& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  // mkdir makes no parents, so a missing parent ends here as an error.
  if (::mkdir(folder.c_str(), 0777) != 0) ThrowFileError("cannot create folder", folder, errno);
}

void DeleteFolder(const std::string& folder, bool silent, bool removeSelf) {
  if (folder.empty()) return;
  const std::string self = ExcludeTrailingSlash(folder);
  std::error_code ec;
  // Tested on the text without its slash: with "/" at the end the system would follow the link and
  // look at its target.
  if (fs::is_symlink(self, ec)) {
    if (removeSelf) ::unlink(self.c_str());
    return;
  }
  const std::string base = IncludeTrailingSlash(folder);
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    const std::string path = base + entry.name;
    if (!entry.isFolder) {
      ::unlink(path.c_str());  // a file or a link; a failure is ignored
      continue;
    }
    // Only empties the subfolder; the rmdir below removes it, and its result decides whether the
    // user is told.
    DeleteFolder(path + "/", false, false);
    if (::rmdir(path.c_str()) != 0) {
      if (!silent) ShowMessage("Directory <" + path + "/> is locked and cannot be deleted.", kIconError);
      ::rmdir(path.c_str());
    }
  }
  if (removeSelf) ::rmdir(self.c_str());
}

}  // namespace vlm
