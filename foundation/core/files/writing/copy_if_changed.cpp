#include "foundation/core/files/writing/copy_if_changed.h"

#include <filesystem>
#include <system_error>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {

bool CopyFileIfChanged(const std::string& source, const std::string& dest) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(source, error)) return false;
  try {
    const std::string bytes = LoadBinaryFile(source);
    if (fs::is_regular_file(dest, error) && fs::file_size(dest, error) == bytes.size() && !error &&
        LoadBinaryFile(dest) == bytes)
      return true;
    const fs::path folder = fs::path(dest).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    WriteFileAtomic(dest, bytes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

bool CopyFileIfSizeDiffers(const std::string& source, const std::string& dest) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(source, error)) return false;
  const auto sourceSize = fs::file_size(source, error);
  if (error) return false;
  if (fs::is_regular_file(dest, error) && fs::file_size(dest, error) == sourceSize && !error) return false;
  return CopyFileTo(source, dest);
}

}  // namespace vlm
