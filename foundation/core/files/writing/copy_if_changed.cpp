/*
 * Copies a file only when a comparison with the target calls for it. CopyFileIfChanged compares
 * sizes, then bytes, and loads the whole source only when they differ; CopyFileIfSizeDiffers looks
 * at sizes alone and leaves the copying to CopyFileTo. Their results differ: for an equal target
 * the first answers true, the second false.
 */
#include "foundation/core/files/writing/copy_if_changed.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {

namespace {

// Whether two files of the same size hold the same bytes, read a block at a
// time: the copies compared at every build run to hundreds of kilobytes.
bool SameBytes(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::string x(kBlock, '\0'), y(kBlock, '\0');
  while (first && second) {
    first.read(x.data(), kBlock);
    second.read(y.data(), kBlock);
    if (first.gcount() != second.gcount() ||
        std::memcmp(x.data(), y.data(), static_cast<std::size_t>(first.gcount())) != 0)
      return false;
  }
  // A last short read ends both streams with eof. A file that did not open, or a read that broke
  // off, has no eof and counts as different, so the copy is tried.
  return first.eof() && second.eof();
}

}  // namespace

bool CopyFileIfChanged(const std::string& source, const std::string& dest) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(source, error)) return false;
  try {
    const auto size = fs::file_size(source, error);
    if (!error && fs::is_regular_file(dest, error) && fs::file_size(dest, error) == size && !error &&
        SameBytes(source, dest))
      return true;
    const std::string bytes = LoadBinaryFile(source);
    const fs::path folder = fs::path(dest).parent_path();
    // The error is not looked at here: without the folder WriteFileAtomic throws FileError, which
    // becomes false below.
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
