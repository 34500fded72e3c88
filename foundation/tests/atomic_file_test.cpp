// Replacing files through a temporary: permission bits, links and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// The umask as the system reports it, read without setting it.
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  ADD_FAILURE() << "no Umask line in /proc/self/status";
  return 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

TEST(AtomicFile, ReplacesContentAndKeepsPermissionBits) {
  testing::TempFolder tmp;
  const std::string file = tmp.Write("a.txt", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomic(file, "new");
  EXPECT_EQ(tmp.Read("a.txt"), "new");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  WriteFileAtomic(tmp / "fresh.txt", "x");
  EXPECT_EQ(ModeOf(tmp / "fresh.txt"), 0666 & ~ProcessUmask());
  EXPECT_EQ(testing::EntryCount(tmp.path()), 2);
}

// New files written at once on many threads each get 0666 less the umask, a
// copy its source's bits less the umask, and the umask stays what it was.
TEST(AtomicFile, NewFilesOnEveryThreadTakeTheUmaskOffTheirBits) {
  const mode_t mask = ProcessUmask();
  testing::TempFolder tmp;
  std::vector<std::thread> writers;
  for (int thread = 0; thread < 8; ++thread)
    writers.emplace_back([&tmp, thread] {
      for (int file = 0; file < 100; ++file)
        WriteFileAtomic(tmp / (std::to_string(thread) + "-" + std::to_string(file)), "x");
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(ProcessUmask(), mask);
  for (const auto& entry : fs::directory_iterator(tmp.path()))
    ASSERT_EQ(ModeOf(entry.path()), 0666 & ~mask) << entry.path();

  const std::string tool = tmp.Write("tool.sh", "#!/bin/sh\n");
  fs::permissions(tool, fs::perms::all);
  ASSERT_TRUE(CopyFileTo(tool, tmp / "copy.sh"));
  EXPECT_EQ(ModeOf(tmp / "copy.sh"), 0777 & ~mask);
}

// A new file shows only once it is whole: a writer dropped before Commit
// leaves nothing behind, and a file another program made meanwhile under the
// same name is replaced. The written file keeps the identity the writer saw.
TEST(AtomicFile, ANewFileAppearsOnlyWhole) {
  testing::TempFolder tmp;
  {
    AtomicFileWriter dropped(tmp / "dropped.txt");
    ASSERT_TRUE(dropped.Append("x"));
  }
  AtomicFileWriter writer(tmp / "new.txt");
  ASSERT_TRUE(writer.Append("first "));
  EXPECT_EQ(testing::EntryCount(tmp.path()), 0);
  tmp.Write("new.txt", "made meanwhile");
  ASSERT_TRUE(writer.Append("second"));
  const std::optional<FileIdentity> identity = writer.Identity();
  ASSERT_TRUE(identity);
  EXPECT_EQ(writer.Commit(), AtomicWriteResult::kWritten);
  EXPECT_EQ(tmp.Read("new.txt"), "first second");
  EXPECT_EQ(IdentityOfFile(tmp / "new.txt"), identity);
  EXPECT_EQ(testing::EntryCount(tmp.path()), 1);

  AtomicFileWriter alone(tmp / "alone.txt");
  ASSERT_TRUE(alone.Append("whole"));
  const std::optional<FileIdentity> aloneIdentity = alone.Identity();
  EXPECT_EQ(alone.Commit(), AtomicWriteResult::kWritten);
  EXPECT_EQ(tmp.Read("alone.txt"), "whole");
  EXPECT_EQ(IdentityOfFile(tmp / "alone.txt"), aloneIdentity);
  EXPECT_EQ(testing::EntryCount(tmp.path()), 2);
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  testing::TempFolder tmp;
  tmp.Write("real/data.txt", "old");
  fs::create_symlink("real/data.txt", tmp / "link.txt");
  WriteFileAtomic(tmp / "link.txt", "new");
  EXPECT_TRUE(fs::is_symlink(tmp / "link.txt"));
  EXPECT_EQ(tmp.Read("real/data.txt"), "new");
}

TEST(AtomicFile, FailuresNameThePathAndLeaveNoTemporary) {
  testing::TempFolder tmp;
  fs::create_directory(tmp / "folder");
  tmp.Write("plain", "x");
  struct Row {
    std::string target;
    AtomicWriteResult expected;
  };
  for (const Row& row : {Row{tmp / "folder", AtomicWriteResult::kReplaceFailed},
                         Row{tmp / "plain/child.txt", AtomicWriteResult::kWriteFailed},
                         Row{tmp / "missing/child.txt", AtomicWriteResult::kWriteFailed}}) {
    EXPECT_EQ(TryWriteFileAtomic(row.target, "data"), row.expected) << row.target;
    try {
      WriteFileAtomic(row.target, "data");
      ADD_FAILURE() << "no error for " << row.target;
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), row.target);
      EXPECT_NE(std::string(e.what()).find(row.target), std::string::npos);
    }
  }
  EXPECT_EQ(testing::EntryCount(tmp.path()), 2);
  EXPECT_EQ(testing::EntryCount(tmp / "folder"), 0);
  EXPECT_EQ(tmp.Read("plain"), "x");
}

// A save killed before its rename leaves ".Web.xml.AbC123" behind; the next
// run's first write into that folder removes it, but never a temporary made
// since this process began (another save in flight) or a hidden file of the user.
TEST(AtomicFile, TheFirstWriteIntoAFolderRemovesTemporariesOfEarlierRuns) {
  testing::TempFolder tmp;
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {".Web.xml.AbC123", ".web.ini.x9Y8z7", ".hidden", ".notes.txt.old", ".a.b.toolong1"}) {
    tmp.Write(std::string("project/") + name, "old");
    fs::last_write_time(tmp / ("project/" + std::string(name)), hourAgo);
  }
  tmp.Write("project/.Web.cds.Fresh1", "in flight");
  WriteFileAtomic(tmp / "project/Web.xml", "table");
  EXPECT_FALSE(tmp.Exists("project/.Web.xml.AbC123"));
  EXPECT_FALSE(tmp.Exists("project/.web.ini.x9Y8z7"));
  for (const char* kept : {".hidden", ".notes.txt.old", ".a.b.toolong1", ".Web.cds.Fresh1", "Web.xml"})
    EXPECT_TRUE(tmp.Exists(std::string("project/") + kept)) << kept;
}

}  // namespace
}  // namespace vlm
