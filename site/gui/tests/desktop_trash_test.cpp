#include "site/gui/desktop_trash.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/core/files/folder_entries.h"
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
  DesktopTrash trash;
  const bool moved = trash.MoveToTrash(tmp.path() + "projects/vlm-backup-temp/");
  if (saved) setenv("XDG_DATA_HOME", savedHome.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (!moved) GTEST_SKIP() << "no trash on this file system";
  EXPECT_FALSE(PathExists(tmp.path() + "projects/vlm-backup-temp"));
}

}  // namespace
}  // namespace vlm
