#include "foundation/core/files/writing/file_release.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include "foundation/core/files/writing/file_content_copy.h"

namespace vlm {
namespace {

int keeperSocket = -1;

void CloseOnThread(int fd) {
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
}

// What the program sends the keeper: one byte saying what for, room for
// one descriptor beside it, and for a copy the path it is to be copied to.
constexpr char kReleased = 0, kToCopy = 'c';

struct FileMessage {
  char byte = kReleased;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  iovec data[2];
  msghdr message{};
  explicit FileMessage(char* text = nullptr, std::size_t size = 0) : data{{&byte, 1}, {text, size}} {
    message.msg_iov = data;
    message.msg_iovlen = size > 0 ? 2 : 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  FileMessage(const FileMessage&) = delete;
  FileMessage& operator=(const FileMessage&) = delete;
  // The descriptor that came with a received message; -1 when none did.
  int ReceivedFile() {
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) return -1;
    int fd = -1;
    std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
    return fd;
  }
};

// A copy the keeper makes once the program has exited: of the file it was
// sent, over `dest`.
struct PendingCopy {
  int source = -1;
  char dest[PATH_MAX] = {};
};

// Creates a temporary beside `dest`, named as the atomic writer names its
// own ("." + name + "." + six letters or digits), so that a run after a
// kill removes it; -1 when none could be made.
int CreateTemporaryBeside(const char* dest, char (&temp)[PATH_MAX + 16], mode_t mode) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::size_t length = std::strlen(dest);
  const char* slash = std::strrchr(dest, '/');
  const std::size_t folder = slash ? static_cast<std::size_t>(slash - dest) + 1 : 0;
  if (length + 9 > sizeof temp) return -1;
  std::memcpy(temp, dest, folder);
  temp[folder] = '.';
  std::memcpy(temp + folder + 1, dest + folder, length - folder);
  char* suffix = temp + length + 1;
  suffix[0] = '.';
  suffix[7] = '\0';
  for (unsigned long attempt = 0; attempt < 100; ++attempt) {
    unsigned long value = static_cast<unsigned long>(::getpid()) * 7919UL + attempt * 104729UL;
    for (int i = 1; i <= 6; ++i, value /= 62) suffix[i] = kLetters[value % 62];
    const int fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Copies the file over `dest` through a temporary renamed over it, with the
// file's permission bits and times, as KeepFileCopy does; a failure leaves
// `dest` as it was.
void MakeCopy(const PendingCopy& copy) {
  static char buffer[1 << 16];
  struct stat info {};
  char temp[PATH_MAX + 16];
  if (::fstat(copy.source, &info) != 0) return;
  const int out = CreateTemporaryBeside(copy.dest, temp, info.st_mode & 07777);
  if (out < 0) return;
  const timespec times[2] = {info.st_atim, info.st_mtim};
  bool made = CopyFileContent(copy.source, 0, static_cast<std::uint64_t>(info.st_size), out, buffer) == 0 &&
              ::futimens(out, times) == 0;
  made = ::close(out) == 0 && made;
  if (!made || ::rename(temp, copy.dest) != 0) ::unlink(temp);
}

// Closes every descriptor but `keep`, where the system has no close_range
// (before Linux 5.9) one at a time.
void CloseAllBut(int keep) {
  const auto kept = static_cast<unsigned>(keep);
  if ((kept == 0 || ::close_range(0, kept - 1, 0) == 0) && ::close_range(kept + 1, ~0U, 0) == 0) return;
  for (int fd = 0; fd < 65536; ++fd)
    if (fd != keep) ::close(fd);
}

// The keeper's whole life: it holds what it is sent until the program's end
// of the socket closes, makes the copies it was asked for, then exits, and
// its exit closes what it held. Only calls that are safe after a fork of a
// process with threads.
[[noreturn]] void KeepUntilProgramExits(int socket) {
  // Nothing else stays open here: a caller reading the program's output
  // must see its end when the program exits, not when the keeper does.
  CloseAllBut(socket);
  constexpr int kRoom = 8;
  static PendingCopy copies[kRoom];
  int pending = 0;
  for (;;) {
    PendingCopy incoming;
    FileMessage received(incoming.dest, sizeof incoming.dest - 1);
    const ssize_t n = ::recvmsg(socket, &received.message, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (received.byte != kToCopy || n < 2 || (incoming.source = received.ReceivedFile()) < 0) continue;
    // More than it has room for: copied at once.
    if (pending < kRoom)
      copies[pending++] = incoming;
    else
      MakeCopy(incoming);
  }
  for (int i = 0; i < pending; ++i) MakeCopy(copies[i]);
  ::_exit(0);
}

bool SendToKeeper(int fd, char kind = kReleased, std::string_view text = {}) {
  FileMessage sent(const_cast<char*>(text.data()), text.size());
  sent.byte = kind;
  cmsghdr* header = CMSG_FIRSTHDR(&sent.message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
  ssize_t n;
  do n = ::sendmsg(keeperSocket, &sent.message, MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(1 + text.size());
}

}  // namespace

void ReleaseFile(int fd) {
  if (fd < 0) return;
  // Once the keeper holds it, this close is not the last.
  if (keeperSocket >= 0 && SendToKeeper(fd)) {
    ::close(fd);
    return;
  }
  CloseOnThread(fd);
}

bool CopyFileAfterExit(const std::string& source, const std::string& dest) {
  // The keeper's folder is the program's at its start: only a whole path
  // names the same file there.
  if (keeperSocket < 0 || dest.empty() || dest.front() != '/' || dest.size() >= PATH_MAX) return false;
  const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool sent = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && SendToKeeper(fd, kToCopy, dest);
  ::close(fd);
  return sent;
}

void ReleaseFilesAfterExit() {
  if (keeperSocket >= 0) return;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t keeper = ::fork();
  if (keeper == 0) KeepUntilProgramExits(ends[1]);
  ::close(ends[1]);
  if (keeper < 0) {
    ::close(ends[0]);
    return;
  }
  keeperSocket = ends[0];
}

}  // namespace vlm
