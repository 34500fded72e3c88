// Replacing files through a temporary: permission bits, links and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

TEST(AtomicFile, ReplacesContentAndKeepsPermissionBits) {
  testing::TempFolder tmp;
  const std::string file = tmp.Write("a.txt", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomic(file, "new");
  EXPECT_EQ(tmp.Read("a.txt"), "new");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t mask = umask(022);
  WriteFileAtomic(tmp / "fresh.txt", "x");
  umask(mask);
  EXPECT_EQ(static_cast<int>(fs::status(tmp / "fresh.txt").permissions() & fs::perms::mask), 0644);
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
