// A table file held open while values read from it are still to be decoded,
// and those values: Base64 texts left where the file holds them until first
// use. The file stays readable as it was opened, whatever replaces it by
// name (a save writes a new file and renames it into place); a file written
// into in place by another program is noticed by its identity and refused.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/files/identity/file_identity.h"
#include "platform/dataset/deferred_text.h"

namespace vlm {

class OpenTableFile {
 public:
  // Nothing when the file cannot be opened or is no regular file.
  static std::shared_ptr<const OpenTableFile> Open(const std::string& path);
  ~OpenTableFile();
  OpenTableFile(const OpenTableFile&) = delete;
  OpenTableFile& operator=(const OpenTableFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const FileIdentity& identity() const { return identity_; }
  // Whether the file is still as it was when opened.
  bool Unchanged() const;
  // Throws DatasetError, naming the file, when it is no longer as it was
  // opened.
  void RequireUnchanged() const;
  // `length` bytes from `offset`; throws DatasetError, naming the file, when
  // they cannot be read or the file is no longer as it was opened.
  std::string ReadAt(std::uint64_t offset, std::size_t length) const;
  // The same into `to`, which has room for `length` bytes.
  void ReadInto(std::uint64_t offset, std::size_t length, char* to) const;

 private:
  OpenTableFile(std::string path, int fd, FileIdentity identity)
      : path_(std::move(path)), fd_(fd), identity_(identity) {}
  std::string path_;
  int fd_;
  FileIdentity identity_;
};

// The bytes of a Base64 text in an open table file, decoded on first use.
class FileBase64Text final : public DeferredText {
 public:
  // `size`: what the text decodes to, as DecodedBase64Length found it.
  FileBase64Text(std::shared_ptr<const OpenTableFile> file, std::uint64_t offset, std::size_t length, std::size_t size)
      : DeferredText(size), file_(std::move(file)), offset_(offset), length_(length) {}

 private:
  std::string Make() const override;
  std::shared_ptr<const OpenTableFile> file_;
  std::uint64_t offset_;
  std::size_t length_;
};

}  // namespace vlm
