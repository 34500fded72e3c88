// Reading zip archives over libzip: the entry list and each entry's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlm::zip {

struct EntryInfo {
  std::uint64_t index = 0;
  std::string name;        // as stored (UTF-8), folders end with "/"
  std::uint64_t size = 0;  // uncompressed bytes
  bool isDirectory = false;
  bool isSymlink = false;  // a Unix symbolic-link entry
  bool encrypted = false;
  std::uint32_t unixMode = 0;  // permission bits when the archive records them, else 0
};

// Receives an entry's bytes in pieces; returning false stops the read.
using ChunkSink = std::function<bool(const char* data, std::size_t size)>;

class ArchiveReader {
 public:
  // Null with `error` set when the file is missing or not a zip archive.
  static std::unique_ptr<ArchiveReader> Open(const std::string& path, std::string* error);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  const std::vector<EntryInfo>& entries() const { return entries_; }

  // Streams one entry, decrypting it with `password` when it is encrypted.
  // False with `error` on a missing or wrong password, corrupt data or a
  // refusing sink; the sink may already have had part of the bytes.
  bool Read(const EntryInfo& entry, const std::string& password, const ChunkSink& sink, std::string* error) const;

 private:
  struct Handle;
  explicit ArchiveReader(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
  std::vector<EntryInfo> entries_;
};

}  // namespace vlm::zip
