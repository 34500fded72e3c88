// The conventions every subsystem stands on: dates, rounding, the program
// folder and the version marker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/files/folders/folder_writable.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/identity/version_info.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "vlm_version.h"

namespace vlm {
namespace {

TEST(Conventions, DateTimeCountsDaysFromTheEndOf1899) {
  EXPECT_DOUBLE_EQ(EncodeDateTime({2000, 1, 1, 12, 0, 0, 0}), 36526.5);
  // Before day 0 the fraction still counts forward from midnight: 29 December is day -1, and 6:00
  // adds a quarter to the size of the number, giving -1.25 and not -0.75.
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 30, 0, 0, 0, 0}), 0.0);

  const DateTimeParts noon = DecodeDateTime(36526.5);
  EXPECT_EQ(std::make_tuple(noon.year, noon.month, noon.day, noon.hour, noon.minute),
            std::make_tuple(2000, 1, 1, 12, 0));

  // Rounding down to -2 would wrongly give 28 December, 18:00. The day has to come from cutting
  // the fraction off, and the time from its size.
  const DateTimeParts back = DecodeDateTime(-1.25);
  EXPECT_EQ(back.year, 1899);
  EXPECT_EQ(back.day, 29);
  EXPECT_EQ(back.hour, 6);
}

TEST(Conventions, DateTimeRoundTripsLocalTime) {
  const TDateTime noon = EncodeDateTime({2000, 1, 1, 12, 0, 0, 0});
  EXPECT_DOUBLE_EQ(ToDateTime(FromDateTime(noon)), noon);

  // Half a second before midnight on a leap day: rounding the time up anywhere would move the date
  // to 1 March.
  testing::FakeClock clock(FromDateTime(EncodeDateTime({2024, 2, 29, 23, 59, 59, 500})));
  const DateTimeParts now = DecodeDateTime(NowDateTime());
  EXPECT_EQ(now.month, 2);
  EXPECT_EQ(now.day, 29);
  EXPECT_EQ(now.millisecond, 500);
  // Today drops the time of day and does not round to the nearest day.
  EXPECT_DOUBLE_EQ(Today(), EncodeDateTime({2024, 2, 29}));
}

TEST(Conventions, RoundHalfEven) {
  struct Row {
    double in, out;
  };
  // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, where std::round would
  // give 3 and 4.
  for (const Row& r : {Row{2.5, 2}, Row{3.5, 4}, Row{-2.5, -2}, Row{0.5, 0}, Row{1.4999, 1}, Row{2.51, 3}})
    EXPECT_EQ(RoundHalfEven(r.in), r.out) << r.in;
}

TEST(Conventions, PathsUseForwardSlashes) {
  EXPECT_EQ(ToSlashPath("web\\images\\a.png"), "web/images/a.png");
  EXPECT_EQ(IncludeTrailingSlash("web"), "web/");
  EXPECT_EQ(IncludeTrailingSlash("web/"), "web/");
  // An empty folder stays empty; a slash added here would turn a relative path into one from the
  // root.
  EXPECT_EQ(IncludeTrailingSlash(""), "");
  EXPECT_EQ(ExcludeTrailingSlash("web//"), "web");
  EXPECT_EQ(FileNameOf("/a/b/c.txt"), "c.txt");
  // The folder keeps its last slash, so folder and name joined give the path again, also for a
  // bare "c.txt" with its empty folder.
  EXPECT_EQ(FileFolderOf("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(FileNameOf("/a/b/"), "");
  EXPECT_EQ(FileNameOf("c.txt"), "c.txt");
  EXPECT_EQ(FileFolderOf("c.txt"), "");
}

// Lets a test change the environment and the writable check that decide the program folder, and
// puts both back afterwards. The folder is reset on both sides, so no test sees a choice made
// under another's settings.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_home_ = Env("VELLOMAR_HOME");
    saved_xdg_ = Env("XDG_DATA_HOME");
    ResetProgramFolder();
  }
  void TearDown() override {
    Restore("VELLOMAR_HOME", saved_home_);
    Restore("XDG_DATA_HOME", saved_xdg_);
    SetFolderWritableTest(nullptr);
    ResetProgramFolder();
  }
  // An unset variable is returned as "\x01", which keeps it apart from one set to an empty string.
  // Restore then unsets it instead of leaving it empty.
  static std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "\x01";
  }
  static void Restore(const char* name, const std::string& v) {
    if (v == "\x01")
      unsetenv(name);
    else
      setenv(name, v.c_str(), 1);
  }
  std::string saved_home_, saved_xdg_;
};

TEST_F(ProgramFolderTest, VellomarHomeWins) {
  testing::TempFolder home;
  setenv("VELLOMAR_HOME", home.path().c_str(), 1);
  EXPECT_EQ(ProgramFolder(), home.path());
  unsetenv("VELLOMAR_HOME");
  // The folder must be chosen again after the variable is gone, or the earlier answer could still
  // stand.
  ResetProgramFolder();
  EXPECT_EQ(ProgramFolder(), ExecutableFolder());
}

TEST_F(ProgramFolderTest, ReadOnlyInstallFallsBackToSeededUserFolder) {
  testing::TempFolder install, xdg;
  install.Write("presets/div.ini", "[x]");
  install.Write("data/vlm.ini", "A 1");
  setenv("VELLOMAR_HOME", install.path().c_str(), 1);
  setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
  // Answering no for every folder makes the install look read-only without changing permission
  // bits, which would not stop a test run as root.
  SetFolderWritableTest([](const std::string&) { return false; });

  EXPECT_EQ(ProgramFolder(), xdg.path() + "vellomar/");
  EXPECT_EQ(xdg.Read("vellomar/presets/div.ini"), "[x]");

  // Seeded once: later changes of the user's copy are kept.
  xdg.Write("vellomar/presets/div.ini", "[mine]");
  // Acts as a new start of the program: the folder is chosen again while the user's copy already
  // exists, which is the case where seeding must not overwrite it.
  ResetProgramFolder();
  EXPECT_EQ(ProgramFolder(), xdg.path() + "vellomar/");
  EXPECT_EQ(xdg.Read("vellomar/presets/div.ini"), "[mine]");

  // The update programs are not seeded: they are started from the install.
  EXPECT_EQ(CompanionProgram("VlmUtils"), ExecutableFolder() + "VlmUtils");
  xdg.Write("vellomar/VlmUtils", "#!/bin/sh\n");
  // Once a file of that name is in the user's folder, it is chosen over the one beside the
  // executable.
  EXPECT_EQ(CompanionProgram("VlmUtils"), xdg.path() + "vellomar/VlmUtils");
}

TEST(Conventions, VersionInfoOfProgramAndFiles) {
  // An empty path asks for the version of the running program itself; the check on /proc/self/exe
  // below reads it from the program's file, and both must agree.
  const tVersionInfo own("");
  EXPECT_TRUE(own.Valid());
  EXPECT_EQ(own.GetFileVersion(), build::kFileVersion);
  EXPECT_EQ(own.GetTranslation(), "040904E4");

  const tVersionInfo thisProgram("/proc/self/exe");
  EXPECT_EQ(thisProgram.GetFileVersion(), build::kFileVersion);
  EXPECT_EQ(thisProgram.GetTranslation(), "040904E4");

  testing::TempFolder dir;
  const tVersionInfo text(dir.Write("a.txt", "just text"));
  // A file without version data, or no file at all, gives empty strings and no exception.
  EXPECT_FALSE(text.Valid());
  EXPECT_EQ(text.GetFileVersion(), "");
  EXPECT_EQ(tVersionInfo(dir / "missing.exe").GetTranslation(), "");
}

}  // namespace
}  // namespace vlm
