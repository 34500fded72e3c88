// Replacing a file without ever leaving a half-written one behind.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Writes `bytes` to a temporary file in the target's folder and renames it
// over `path`. An existing file keeps its permission bits (a new one gets the
// usual 0666 less the umask); a symbolic link keeps pointing at the file it
// names, which is the one replaced. The folder must exist.
// Throws FileError naming `path` on any failure; the old file is then intact
// and no temporary file is left.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// The same without throwing, for callers that report the two failures apart.
enum class AtomicWriteResult {
  kWritten,
  kWriteFailed,    // the new text could not be written next to the target
  kReplaceFailed,  // it was written, but the old file could not be replaced
};
AtomicWriteResult TryWriteFileAtomic(const std::string& path, std::string_view bytes, int* errorNumber = nullptr);

}  // namespace vlm
