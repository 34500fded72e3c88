// Releasing a file off the caller's path: on a thread, or held by the keeper
// until the program has exited. A pipe's write end stands in for the file:
// its reader sees the end exactly when the last reference is closed.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/files/writing/file_release.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// True when the pipe's writers are all gone within `ms`; what is written
// before is read and dropped.
bool WritersGoneWithin(int readEnd, int ms) {
  pollfd wait{readEnd, POLLIN, 0};
  while (::poll(&wait, 1, ms) > 0) {
    char bytes[64];
    if (::read(readEnd, bytes, sizeof bytes) <= 0) return true;
  }
  return false;
}

// The child processes of `parent`, read from /proc.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t ppid = 0;
    // The name in parentheses holds no space in the processes looked for.
    if (stat >> pid >> name >> state >> ppid && ppid == parent) children.push_back(std::stoi(pid));
  }
  return children;
}

std::size_t OpenFilesOf(pid_t pid) {
  std::error_code failed;
  std::size_t count = 0;
  for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", failed), end; !failed && it != end;
       it.increment(failed))
    ++count;
  return count;
}

TEST(FileRelease, WithoutAKeeperTheFileIsClosedOnAThread) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ReleaseFile(pipeEnds[1]);
  EXPECT_TRUE(WritersGoneWithin(pipeEnds[0], 30000));
  ::close(pipeEnds[0]);
}

TEST(FileRelease, TheKeeperHoldsOnlyReleasedFilesAndClosesThemAfterTheProgramExits) {
  int released[2], go[2];
  ASSERT_EQ(::pipe(released), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    // The short-lived program: releases its write end, then waits for the
    // word to exit. Only calls that are safe after a fork.
    ::close(released[0]);
    ::close(go[1]);
    ReleaseFilesAfterExit();
    ReleaseFile(released[1]);
    char byte;
    while (::read(go[0], &byte, 1) < 0) {
    }
    ::_exit(0);
  }
  ::close(released[1]);
  ::close(go[0]);

  // Released, the file stays open while the program runs: the keeper has it.
  EXPECT_FALSE(WritersGoneWithin(released[0], 300));
  std::vector<pid_t> keepers;
  for (int tries = 0; tries < 300 && keepers.empty(); ++tries, ::usleep(10000)) keepers = ChildrenOf(program);
  ASSERT_EQ(keepers.size(), 1u);
  // Its socket and the released file; nothing inherited (the program's
  // output, the pipe it waits on) keeps a reader of those waiting. It
  // starts with more and drops them before it takes the file.
  std::size_t open = 0;
  for (int tries = 0; tries < 300 && (open = OpenFilesOf(keepers[0])) != 2; ++tries) ::usleep(10000);
  EXPECT_EQ(open, 2u);

  ::close(go[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(WritersGoneWithin(released[0], 30000));
  ::close(released[0]);
}

// A short-lived program hands a copy to the keeper, which makes it after
// the program exited: of the file as it was when handed over, though the
// program replaced it since, with its times (so the next open sees a copy
// it need not make again), and without a temporary left beside it.
TEST(FileRelease, TheKeeperCopiesAFileAsItWasWhenHandedOver) {
  testing::TempFolder tmp;
  const std::string table = tmp.Write("Web.xml", "AAAA"), saved = tmp.Write("saved.xml", "BBBBBB"),
                    copy = tmp / "backup/Web.xml";
  fs::create_directories(tmp / "backup");
  const auto tableTime = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(table, tableTime);
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    // Only calls that are safe after a fork.
    ReleaseFilesAfterExit();
    const bool handed = CopyFileAfterExit(table, copy);
    ::_exit(handed && ::rename(saved.c_str(), table.c_str()) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int tries = 0; tries < 3000 && !fs::exists(copy); ++tries) ::usleep(10000);
  EXPECT_EQ(tmp.Read("backup/Web.xml"), "AAAA");
  EXPECT_EQ(tmp.Read("Web.xml"), "BBBBBB");
  EXPECT_EQ(fs::last_write_time(copy), tableTime);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "backup"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vlm
