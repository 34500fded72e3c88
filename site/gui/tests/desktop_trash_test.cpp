#include "site/gui/desktop_trash.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(DesktopTrashTest, MovesTheFolderIntoTheUsersTrash) {
  testing::TempFolder tmp;
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string savedHome = saved ? saved : "";
  setenv("XDG_DATA_HOME", (tmp.path() + "share").c_str(), 1);
  tmp.Write("share/.keep", "");
  tmp.Write("projects/vlm-backup-temp/web.ini", "x");
  // The user's trash can be made here, on the same file system as the
  // folder, so the move must succeed.
  ASSERT_TRUE(std::filesystem::create_directories(tmp.path() + "share/Trash/files"));
  DesktopTrash trash;
  const bool moved = trash.MoveToTrash(tmp.path() + "projects/vlm-backup-temp/");
  if (saved)
    setenv("XDG_DATA_HOME", savedHome.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(moved);
  EXPECT_FALSE(PathExists(tmp.path() + "projects/vlm-backup-temp"));
  EXPECT_TRUE(tmp.Exists("share/Trash/files/vlm-backup-temp/web.ini"));
}

}  // namespace
}  // namespace vlm
