#include "foundation/core/files/writing/file_release.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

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

// One byte with room for one descriptor beside it: what the program sends
// the keeper per released file.
struct FileMessage {
  char byte = 0;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  iovec data{&byte, 1};
  msghdr message{};
  FileMessage() {
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  FileMessage(const FileMessage&) = delete;
  FileMessage& operator=(const FileMessage&) = delete;
};

// Closes every descriptor but `keep`, where the system has no close_range
// (before Linux 5.9) one at a time.
void CloseAllBut(int keep) {
  const auto kept = static_cast<unsigned>(keep);
  if ((kept == 0 || ::close_range(0, kept - 1, 0) == 0) && ::close_range(kept + 1, ~0U, 0) == 0) return;
  for (int fd = 0; fd < 65536; ++fd)
    if (fd != keep) ::close(fd);
}

// The keeper's whole life: it holds what it is sent until the program's end
// of the socket closes, then exits, and its exit closes them. Only calls
// that are safe after a fork of a process with threads.
[[noreturn]] void KeepUntilProgramExits(int socket) {
  // Nothing else stays open here: a caller reading the program's output
  // must see its end when the program exits, not when the keeper does.
  CloseAllBut(socket);
  for (;;) {
    FileMessage received;
    const ssize_t n = ::recvmsg(socket, &received.message, 0);
    if (n == 0 || (n < 0 && errno != EINTR)) ::_exit(0);
  }
}

bool SendToKeeper(int fd) {
  FileMessage sent;
  cmsghdr* header = CMSG_FIRSTHDR(&sent.message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
  ssize_t n;
  do n = ::sendmsg(keeperSocket, &sent.message, MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  return n == 1;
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
