// Replacing a file without ever leaving a half-written one behind.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/files/identity/file_identity.h"

namespace vlm {

// Writes `bytes` to a temporary file in the target's folder and renames it
// over `path`; where no file is there yet, the temporary has no name until
// it is whole and then takes the target's. An existing file keeps its
// permission bits (a new one gets the usual 0666 less the umask); a symbolic
// link keeps pointing at the file it names, which is the one replaced. The folder must exist. The first write
// of a process into a folder removes the temporaries (".name.XXXXXX") that
// runs before it left there.
// Throws FileError naming `path` on any failure; the old file is then intact
// and no temporary file is left.
// With Written, the identity the written file took is set there.
void WriteFileAtomic(const std::string& path, std::string_view bytes, FileIdentity* written = nullptr);

// The same without throwing, for callers that report the two failures apart.
enum class AtomicWriteResult {
  kWritten,
  kWriteFailed,    // the new text could not be written next to the target
  kReplaceFailed,  // it was written, but the old file could not be replaced
};
AtomicWriteResult TryWriteFileAtomic(const std::string& path, std::string_view bytes, int* errorNumber = nullptr,
                                     FileIdentity* written = nullptr);

// The same in pieces, for contents too large to hold in memory (copies,
// extracted archive entries): Append writes to a temporary beside the target
// and Commit renames it over the target (or names it, as above). A writer
// dropped before Commit, or whose Append or Commit failed, removes its
// temporary and leaves the old file as it was. Failures are kept, not thrown: Append after a failure does
// nothing, and Commit then answers the first failure.
class AtomicFileWriter {
 public:
  // With `newFileMode` the new file gets those bits less the process's umask,
  // whether or not a file was there before (a copy takes its source's bits).
  explicit AtomicFileWriter(const std::string& path, std::optional<mode_t> newFileMode = std::nullopt);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Append(std::string_view bytes);
  // `length` bytes of the open file `fd` from `offset` on, copied by the
  // system without passing through this process where it can; the whole of
  // `fd` into a writer that holds nothing yet shares its blocks where the
  // file system can (a reflink), and is then no copy in time or space. A
  // source that ends early is a failure (EIO).
  bool AppendFromFile(int fd, std::uint64_t offset, std::uint64_t length);
  // What the temporary is now: inode, size and modification time, which the
  // rename keeps. Nothing after a failure.
  std::optional<FileIdentity> Identity() const;
  AtomicWriteResult Commit();
  // The errno of the first failure; 0 when none.
  int ErrorNumber() const { return error_; }

 private:
  void Discard();
  void NameUnnamed();

  std::string target_;
  std::string temp_;    // empty while the temporary has no name
  bool named_ = false;  // the temporary took the target's name, no rename left
  int fd_ = -1;
  int error_ = 0;
  std::optional<mode_t> keptMode_;  // the replaced file's bits, set again on the new one
};

}  // namespace vlm
