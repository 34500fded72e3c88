// Adding files to a zip archive over libzip. Nothing reaches the disk until
// Commit, which writes a temporary archive and renames it into place.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace vlm::zip {

class ArchiveWriter {
 public:
  // Opens an existing archive to add to it, or prepares a new one.
  // Null with `error` set when the file exists but is not a zip archive.
  static std::unique_ptr<ArchiveWriter> Open(const std::string& path, std::string* error);
  ~ArchiveWriter();  // drops what was not committed
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  // Queues `sourcePath` under `entryName` ("/" between folders), replacing an
  // entry of that name. The file is read during Commit.
  bool AddFile(const std::string& sourcePath, const std::string& entryName, std::string* error);

  // Writes the archive; `onFraction` hears how much of the work is done (0 to 1).
  bool Commit(const std::function<void(double)>& onFraction, std::string* error);

 private:
  struct Handle;
  explicit ArchiveWriter(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

}  // namespace vlm::zip
