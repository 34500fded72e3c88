#include "foundation/core/files/writing/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include "foundation/core/files/writing/file_content_copy.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_release.h"
#include "foundation/core/files/paths/read_only_folders.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// The file a write to `path` really replaces: the end of a chain of links.
std::string ResolveLinks(const std::string& path) {
  std::error_code ec;
  fs::path current = path;
  for (int hops = 0; hops < 40 && fs::is_symlink(current, ec); ++hops) {
    fs::path next = fs::read_symlink(current, ec);
    if (ec) break;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current.string();
}

// The folder a file of that path lies in; "." for a bare name.
fs::path FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Names `path` "." + name + "." + six letters or digits beside the target
// and calls `make` with it until one did not exist yet (`make` fails with
// EEXIST); answers what `make` answered last.
template <typename Make>
int MakeTemporary(std::string& path, const fs::path& folder, const std::string& name, Make make) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[letter(random)];
    path = (folder / ("." + name + "." + suffix)).string();
    const int made = make(path);
    if (made >= 0 || errno != EEXIST) return made;
  }
  errno = EEXIST;
  return -1;
}

// Creates the temporary as mkstemp would, but with `mode`: the system takes
// the process's umask off it, so no thread ever has to ask for the umask
// (asking sets it).
int CreateTemporary(std::string& path, const fs::path& folder, const std::string& name, mode_t mode) {
  return MakeTemporary(path, folder, name, [mode](const std::string& temp) {
    return ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  });
}

// A new file without a name in `folder`, given one only when it is whole:
// creating a named temporary and renaming it each lock the folder, and
// threads writing many files into one folder (a build's pages) queue there.
// -1 where the file system or the system cannot, or links to open files
// cannot be made (no /proc).
int CreateUnnamedFile(const fs::path& folder, mode_t mode) {
  static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
  if (!linkable) return -1;
  return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

// Gives the unnamed file `fd` the name `path`; fails with EEXIST when a
// file of that name is there.
bool NameUnnamedFile(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// When this process began; a temporary older than that was left by a run
// that ended before it could rename or remove it (a kill, a power cut).
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

// "." + name + "." + six letters or digits: the names CreateTemporary gives our temporaries.
bool IsTemporaryName(const std::string& name) {
  if (name.size() < 9 || name.front() != '.' || name[name.size() - 7] != '.') return false;
  return std::all_of(name.end() - 6, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Removes stale temporaries from a folder the first time this process writes
// there, so crashed saves do not pile up hidden files in a project.
void RemoveStaleTemporaries(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    const std::lock_guard lock(mutex);
    if (!cleaned.insert(folder.string()).second) return;
  }
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryName(name) || !it->is_regular_file(ec)) continue;
    if (it->last_write_time(ec) < kProcessStart && !ec) fs::remove(it->path(), ec);
    ec.clear();
  }
}

// The file a rename is about to replace, held open when it is large: freeing
// tens of megabytes of pages and blocks takes longer than writing them, and
// held, the old file is freed when it is closed instead of inside the rename.
int OpenLargeFile(const std::string& path) {
  constexpr off_t kLarge = off_t{8} << 20;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < kLarge) return -1;
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Renames the temporary over the target, the replaced file freed elsewhere
// when large. False with errno set when the rename failed.
bool RenameOver(const std::string& temp, const std::string& target) {
  const int replaced = OpenLargeFile(target);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (replaced >= 0) ::close(replaced);
    errno = error;
    return false;
  }
  if (replaced >= 0) ReleaseFile(replaced);
  NoteFolderWrite(target);
  return true;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path, std::optional<mode_t> newFileMode)
    : target_(ResolveLinks(path)) {
  struct stat old {};
  const bool replaces = ::stat(target_.c_str(), &old) == 0 || errno != ENOENT;
  // A replaced file keeps its permission bits.
  if (!newFileMode && replaces && old.st_mode) keptMode_ = old.st_mode & 07777;
  const fs::path folder = FolderOf(target_);
  RemoveStaleTemporaries(folder);
  const mode_t mode = newFileMode ? *newFileMode & 07777 : 0666;
  if (!replaces) fd_ = CreateUnnamedFile(folder, mode);
  if (fd_ < 0) fd_ = CreateTemporary(temp_, folder, fs::path(target_).filename().string(), mode);
  if (fd_ < 0) {
    error_ = errno;
    temp_.clear();
  }
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool AtomicFileWriter::Append(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      Discard();
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool AtomicFileWriter::AppendFromFile(int fd, std::uint64_t offset, std::uint64_t length) {
  if (fd_ < 0) return false;
  // Used only across file systems, or where the system cannot copy.
  char buffer[1 << 16];
  if (const int error = CopyFileContent(fd, offset, length, fd_, buffer)) {
    error_ = error;
    Discard();
    return false;
  }
  return true;
}

std::optional<FileIdentity> AtomicFileWriter::Identity() const {
  return fd_ < 0 || error_ ? std::nullopt : IdentityOf(fd_);
}

AtomicWriteResult AtomicFileWriter::Commit() {
  if (fd_ < 0) return AtomicWriteResult::kWriteFailed;
  if (keptMode_ && ::fchmod(fd_, *keptMode_) != 0) error_ = errno;
  if (temp_.empty() && !error_) NameUnnamed();
  if (::close(fd_) != 0 && !error_) error_ = errno;
  fd_ = -1;
  if (error_) {
    // Named already, the file may lack what the failure kept from it.
    if (named_) ::unlink(target_.c_str());
    Discard();
    return AtomicWriteResult::kWriteFailed;
  }
  if (named_) return AtomicWriteResult::kWritten;
  if (!RenameOver(temp_, target_)) {
    error_ = errno;
    Discard();
    return AtomicWriteResult::kReplaceFailed;
  }
  temp_.clear();
  return AtomicWriteResult::kWritten;
}

// The unnamed file takes the target's name where no file has it, else a
// temporary's name, which Commit renames over the target.
void AtomicFileWriter::NameUnnamed() {
  if (NameUnnamedFile(fd_, target_)) {
    NoteFolderWrite(target_);
    named_ = true;
    return;
  }
  if (errno != EEXIST) {
    error_ = errno;
    return;
  }
  if (MakeTemporary(temp_, FolderOf(target_), fs::path(target_).filename().string(),
                    [this](const std::string& name) { return NameUnnamedFile(fd_, name) ? 0 : -1; }) != 0) {
    error_ = errno;
    temp_.clear();
  }
}

AtomicWriteResult TryWriteFileAtomic(const std::string& path, std::string_view bytes, int* errorNumber,
                                     FileIdentity* written) {
  AtomicFileWriter writer(path);
  writer.Append(bytes);
  if (written) *written = writer.Identity().value_or(FileIdentity{});
  const AtomicWriteResult result = writer.Commit();
  if (result == AtomicWriteResult::kWritten) NoteFolderWrite(path);  // as named, links unresolved
  if (errorNumber && result != AtomicWriteResult::kWritten) *errorNumber = writer.ErrorNumber();
  return result;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes, FileIdentity* written) {
  int error = 0;
  switch (TryWriteFileAtomic(path, bytes, &error, written)) {
    case AtomicWriteResult::kWritten: return;
    case AtomicWriteResult::kWriteFailed: ThrowFileError("cannot write file", path, error);
    case AtomicWriteResult::kReplaceFailed: ThrowFileError("cannot replace file", path, error);
  }
}

}  // namespace vlm
