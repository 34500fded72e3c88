// The program folder as the build tree and an installation hold it, and the
// per-user copy a read-only installation is seeded into.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/core/files/folders/folder_writable.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Checks the program folder in four forms: in the build tree, copied into a user's data folder,
// installed by CMake under a temporary prefix, and staged as a home for tests. Each test looks for
// a few sample files of the different subfolders rather than comparing whole trees. The seeding
// test overrides settings that hold for the whole process, so its fixture puts them back
// afterwards.
TEST(ProgramData, TheBuildTreeHoldsTheProgramFolder) {
  const std::string bin = testing::BuiltProgramFolder();
  for (const char* file : {"webtemplates/vandel21/v4/site.ini", "webtemplates/vandel21/v5/noframes.html",
                           "webtemplates/___shared/site.ini", "install/web.xml", "install/index.rvf",
                           "presets/mobile.def", "data/browsers.ini", "data/Demo Personal Site/Web.xml"})
    EXPECT_TRUE(fs::is_regular_file(bin + file)) << file;
  // jQuery comes from the system's package, not from the repository.
  EXPECT_NE(testing::ReadFileBytes(bin + "webtemplates/___shared/jquery.js").find("jQuery"), std::string::npos);
  // The macro is joined to the path at compile time, so it must be a string literal ending in a
  // slash.
  EXPECT_FALSE(fs::exists(VLM_PROGRAM_DATA_DIR "webtemplates/___shared/jquery.js"));
  for (const char* folder : {"temp", "backup", "downloads"}) EXPECT_TRUE(fs::is_directory(bin + folder)) << folder;
  EXPECT_TRUE(fs::is_regular_file(bin + "vlm-build"));
}

// TearDown also runs after a failed assertion, so the overrides cannot leak into later tests. The
// reset comes last, once the environment and the writable check are back to normal.
class ProgramDataSeed : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    SetFolderWritableTest(nullptr);
    ResetProgramFolder();
  }
};

TEST_F(ProgramDataSeed, AReadOnlyInstallSeedsTheUserFolderWithTheTemplate) {
  testing::TempFolder xdg;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
  // Stands in for a read-only installation without touching real permissions, which would not stop
  // a test run as root.
  SetFolderWritableTest([](const std::string&) { return false; });
  // Must follow the three overrides, so that the folder is chosen again under them.
  ResetProgramFolder();

  // Fatal, because the checks below all read beneath this folder.
  ASSERT_EQ(ProgramFolder(), xdg.path() + "vellomar/");
  const std::string style = ProgramFolder() + "webtemplates/vandel21/v4/";
  EXPECT_EQ(ReadFileValue(style + "site.ini", "TEMPLATE-TYPE", ""), "4");
  EXPECT_EQ(testing::ReadFileBytes(style + "noframes.html"),
            testing::ReadFileBytes(testing::BuiltProgramFolder() + "webtemplates/vandel21/v4/noframes.html"));
  EXPECT_TRUE(fs::is_regular_file(ProgramFolder() + "webtemplates/___shared/jquery.js"));
  EXPECT_TRUE(fs::is_directory(ProgramFolder() + "temp"));
  EXPECT_TRUE(fs::is_regular_file(ProgramFolder() + "data/Demo Personal Site/Web.xml"));
}

TEST(ProgramData, InstallPutsTheProgramFolderUnderLibReadableByAll) {
  testing::TempFolder prefix;
  const testing::ToolRun run = testing::RunTool(
      VLM_CMAKE, prefix.path(), std::string("--install ") + VLM_BUILD_DIR + " --prefix " + prefix.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string folder = prefix.path() + "lib/vellomar/";
  for (const char* file :
       {"webtemplates/vandel21/v5/noframes.html", "webtemplates/___shared/jquery.js", "install/wizard/Default.r00",
        "presets/boxstyles.def", "data/browsers.ini", "data/Demo Personal Site/Web.xml"}) {
    struct stat info {};
    ASSERT_EQ(stat((folder + file).c_str(), &info), 0) << file;
    // The mask drops the file type and keeps the permission and special bits: a regular file's
    // 0100644 becomes 0644.
    EXPECT_EQ(info.st_mode & 07777, 0644) << file;
  }
  struct stat info {};
  ASSERT_EQ(stat((folder + "webtemplates/vandel21").c_str(), &info), 0);
  // Directories also need the execute bits, without which other users could not enter them.
  EXPECT_EQ(info.st_mode & 07777, 0755);
  // The developer tools stay in the build tree; the program is linked from bin/.
  EXPECT_FALSE(fs::exists(prefix.path() + "bin/vlm-build"));
  EXPECT_FALSE(fs::exists(folder + "vlm-build"));
  // The program itself is checked only when this build tree holds it.
  if (fs::exists(testing::BuiltProgramFolder() + "vellomar")) {
    EXPECT_TRUE(fs::is_regular_file(folder + "vellomar"));
    ASSERT_TRUE(fs::is_symlink(prefix.path() + "bin/vellomar"));
    // A relative target is resolved from bin/, so the link survives moving the whole prefix.
    EXPECT_EQ(fs::read_symlink(prefix.path() + "bin/vellomar"), "../lib/vellomar/vellomar");
  }
}

// The shipped data is reached through links, while folders that are written to belong to the home.
TEST(ProgramData, AStagedHomeLinksTheShippedDataAndKeepsItsOwnFolders) {
  const testing::StagedProgramHome home;
  EXPECT_TRUE(fs::is_symlink(home.path() + "webtemplates"));
  EXPECT_TRUE(fs::is_regular_file(home.path() + "webtemplates/vandel21/v4/site.ini"));
  EXPECT_TRUE(fs::is_regular_file(home.path() + "install/web.xml"));
  for (const char* own : {"data", "temp", "backup"}) {
    EXPECT_TRUE(fs::is_directory(home.path() + own)) << own;
    // is_directory follows links, so only this check tells a folder of its own from a linked one.
    EXPECT_FALSE(fs::is_symlink(home.path() + own)) << own;
  }
}

}  // namespace
}  // namespace vlm
