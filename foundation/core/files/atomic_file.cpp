/*
 * Replaces a file's content by filling a temporary file beside it and renaming that over the
 * target, so the path names either the old bytes or the new ones. The path is first resolved
 * through its links; the temporary then gets its bytes and its mode and is closed before the
 * rename. Failures before the rename are reported apart from a failed rename, and the throwing
 * variant turns both into errors naming the caller's path.
 */
#include "foundation/core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "foundation/core/files/file_error.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// The file a write to `path` really replaces: the end of a chain of links.
std::string ResolveLinks(const std::string& path) {
  std::error_code ec;
  fs::path current = path;
  // Forty hops bound a circle of links. A dangling link resolves to the missing name it points to,
  // which the write then creates.
  for (int hops = 0; hops < 40 && fs::is_symlink(current, ec); ++hops) {
    fs::path next = fs::read_symlink(current, ec);
    if (ec) break;
    // A relative link counts from its own folder: "/a/b" pointing to "c" gives "/a/c".
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current.string();
}

mode_t ModeForNewFile() {
  // umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

AtomicWriteResult TryWriteFileAtomic(const std::string& path, std::string_view bytes, int* errorNumber) {
  const std::string target = ResolveLinks(path);
  fs::path folder = fs::path(target).parent_path();
  if (folder.empty()) folder = ".";
  std::string tempName = ".";
  tempName += fs::path(target).filename().string();
  tempName += ".XXXXXX";
  std::string temp = (folder / tempName).string();
  auto fail = [&](AtomicWriteResult result, int error) {
    if (errorNumber) *errorNumber = error;
    return result;
  };

  // mkstemp puts the real name into temp and creates the file readable by its owner only, hence
  // the fchmod below.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(AtomicWriteResult::kWriteFailed, errno);

  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : ModeForNewFile();
  int error = 0;
  if (!WriteAll(fd, bytes)) error = errno;
  if (!error && ::fchmod(fd, mode) != 0) error = errno;
  // A close can report a delayed write error; an earlier error takes precedence.
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return fail(AtomicWriteResult::kWriteFailed, error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return fail(AtomicWriteResult::kReplaceFailed, error);
  }
  return AtomicWriteResult::kWritten;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  int error = 0;
  switch (TryWriteFileAtomic(path, bytes, &error)) {
    case AtomicWriteResult::kWritten: return;
    case AtomicWriteResult::kWriteFailed: ThrowFileError("cannot write file", path, error);
    case AtomicWriteResult::kReplaceFailed: ThrowFileError("cannot replace file", path, error);
  }
}

}  // namespace vlm
