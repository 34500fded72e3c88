// Copies that leave an equal target alone, so copied scripts and pictures
// keep their file time from build to build.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(CopyFileIfChanged, WritesOnlyWhatDiffers) {
  // Compared a block at a time: long files that differ only past the first block.
  const std::string longScript(200'000, 's'), longOther = longScript.substr(1) + "t";
  struct Case {
    const char* name;
    std::string source;
    const char* target;  // nullptr: no target yet
    bool rewritten;
  };
  for (const Case& c :
       {Case{"no target", "script v1", nullptr, true}, Case{"same bytes", "script v1", "script v1", false},
        Case{"same size, other bytes", "script v1", "script v2", true}, Case{"other size", "script v1", "v1", true},
        Case{"long, same bytes", longScript, longScript.c_str(), false},
        Case{"long, other last byte", longScript, longOther.c_str(), true}}) {
    testing::TempFolder folder;
    const std::string source = folder.Write("shared/jquery.js", c.source);
    const std::string target = folder.path() + "web/jquery.js";
    if (c.target) folder.Write("web/jquery.js", c.target);
    const ino_t before = InodeOf(target);
    EXPECT_TRUE(CopyFileIfChanged(source, target)) << c.name;
    EXPECT_EQ(folder.Read("web/jquery.js"), c.source) << c.name;
    EXPECT_EQ(InodeOf(target) != before, c.rewritten) << c.name;
  }
}

TEST(CopyFileIfChanged, AMissingSourceOrAnUnwritableTargetLeavesTheTarget) {
  testing::TempFolder folder;
  const std::string target = folder.Write("web/jquery.js", "old");
  EXPECT_FALSE(CopyFileIfChanged(folder.path() + "shared/none.js", target));
  EXPECT_EQ(folder.Read("web/jquery.js"), "old");

  const std::string source = folder.Write("shared/a.js", "new");
  std::filesystem::create_directories(folder.path() + "web/folder.js");  // a folder where the file should go
  EXPECT_FALSE(CopyFileIfChanged(source, folder.path() + "web/folder.js"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "web/folder.js"));
}

}  // namespace
}  // namespace vlm
