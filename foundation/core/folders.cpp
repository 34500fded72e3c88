#include "foundation/core/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "foundation/core/file_error.h"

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
  if (::mkdir(folder.c_str(), 0777) != 0) ThrowFileError("cannot create folder", folder, errno);
}

}  // namespace vlm
