// Whether a file is still the one that was read or written: its device and
// inode, size and modification time. A rename keeps all four; replacing the
// file or writing into it changes one of them.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vlm {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Nothing when `fd` is not open on a regular file.
std::optional<FileIdentity> IdentityOf(int fd);
// The identity of the regular file Path names (links followed); nothing when
// there is none.
std::optional<FileIdentity> IdentityOfFile(const std::string& path);

}  // namespace vlm
