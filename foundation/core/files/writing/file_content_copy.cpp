#include "foundation/core/files/writing/file_content_copy.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vlm {
namespace {

// Makes the empty file `to` share the blocks of the whole of `from`, of
// `length` bytes. False, with `to` still empty, where the file system cannot.
bool CloneWholeFile(int from, int to, std::uint64_t length) {
  struct stat source {
  }, target{};
  if (::fstat(from, &source) != 0 || !S_ISREG(source.st_mode) || static_cast<std::uint64_t>(source.st_size) != length ||
      ::fstat(to, &target) != 0 || target.st_size != 0)
    return false;
  if (::ioctl(to, FICLONE, from) != 0) return false;
  // Appends after the clone go after its bytes.
  return ::lseek(to, 0, SEEK_END) == source.st_size;
}

bool WriteWhole(int to, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(to, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int CopyFileContent(int from, std::uint64_t offset, std::uint64_t length, int to, std::span<char> buffer) {
  if (offset == 0 && CloneWholeFile(from, to, length)) return 0;
  auto inputOffset = static_cast<off_t>(offset);
  bool kernelCopy = true;
  while (length > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(length, std::uint64_t{1} << 30));
    ssize_t n = -1;
    if (kernelCopy) {
      n = ::copy_file_range(from, &inputOffset, to, nullptr, want, 0);
      // Across file systems, or where the system cannot: through the buffer.
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
        kernelCopy = false;
        continue;
      }
    } else {
      n = ::pread(from, buffer.data(), std::min(want, buffer.size()), inputOffset);
      if (n > 0 && !WriteWhole(to, buffer.data(), static_cast<std::size_t>(n))) return errno;
      if (n > 0) inputOffset += n;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    length -= static_cast<std::uint64_t>(n);
  }
  return 0;
}

}  // namespace vlm
