/*
 * Reads a file's identity with fstat or stat; both share one conversion, which gives nothing for
 * folders, devices and pipes.
 */
#include "foundation/core/files/identity/file_identity.h"

#include <sys/stat.h>

namespace vlm {

namespace {

std::optional<FileIdentity> IdentityOfStatus(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  // Seconds are widened to 64 bits before scaling: 2 s and 5 ns give 2000000005.
  return FileIdentity{status.st_dev, status.st_ino, status.st_size,
                      std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

std::optional<FileIdentity> IdentityOfFile(const std::string& path) {
  struct stat status {};
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

}  // namespace vlm
