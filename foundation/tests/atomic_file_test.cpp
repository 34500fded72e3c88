// Replacing files through a temporary: permission bits, links and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/core/files/atomic_file.h"
#include "foundation/core/files/file_error.h"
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

}  // namespace
}  // namespace vlm
