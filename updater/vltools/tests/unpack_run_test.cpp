// Unpacker runs over a program folder of the test's own: what is installed,
// what the main program is told at its next start, and what a failed run
// leaves for the downloader.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "foundation/core/files/identity/file_digest.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/test_archives.h"
#include "platform/testing/temp_folder.h"
#include "updater/vltools/core/unpack_run.h"

namespace vlm::update {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Each test arranges a program folder, lists packages in vlupdate.ini and calls RunIt, then checks
// the files, the hook records and the captured messages. The sink and the progress recorder are
// not handed to RunUnpack, so as members they exist before the run begins.
class UnpackRun : public ::testing::Test {
 protected:
  TempFolder app;
  testing::RecordingSink sink;
  testing::RecordingProgress progress;
  int terminated = 0;
  std::vector<bool> busy;

  void SetUp() override {
    app.Write("vellomar", "old program");
    app.Write("data/vlm.ini", "AUTOUPDATE TRUE\r\nUPDATE_VERSIONNR  4.1.0.99 \r\n");
  }
  // Builds the archive in downloads/ but does not list it; a test names it in vlupdate.ini itself.
  // A failed ASSERT here leaves only this helper, and the test body goes on.
  void Package(const std::string& name, const std::vector<testing::TestEntry>& entries) {
    fs::create_directories(app / "downloads");
    ASSERT_TRUE(testing::BuildArchive(app / ("downloads/" + name), entries));
  }
  UnpackOutcome RunIt() {
    UnpackHooks hooks;
    hooks.terminateMainProgram = [this] { ++terminated; };
    hooks.showBusy = [this](bool on) { busy.push_back(on); };
    return RunUnpack(app.path(), hooks);
  }
};

TEST_F(UnpackRun, WithoutFetchedPackagesItOnlyEndsTheMainProgram) {
  // The archive lies ready in downloads/, so this shows that the package list, not the presence of
  // an archive, starts an installation.
  Package("side.zip", {{"side.txt", "x"}});
  const UnpackOutcome outcome = RunIt();
  EXPECT_FALSE(outcome.ran);
  EXPECT_EQ(terminated, 1);
  EXPECT_TRUE(busy.empty());
  EXPECT_FALSE(app.Exists("side.txt"));
  EXPECT_FALSE(app.Exists("updateresult.txt"));
}

TEST_F(UnpackRun, InstallsTheMainPackageAndReplacesTheProgram) {
  // The mode 0644 has no execute bit, so the owner_exec check below passes only if the run adds
  // it.
  Package("vellomar.zip", {{"vellomar_update", "new program", S_IFREG | 0644}, {"data/new.ini", "n"}});
  Package("side.zip", {{"webtemplates/___shared/side.js", "s"}});
  app.Write("vlupdate.ini", "vellomar.zip|side.zip|\r\n");
  // The digest is taken from the finished archive, so Package must come first. The side.zip line
  // has no digest and another version, and the package is still installed.
  app.Write("data/currentVersion4.ini",
            "vellomar.zip|4.1.0.99|-1|" + FileSha256Hex(app / "downloads/vellomar.zip") + "|\r\nside.zip|2|-1|\r\n");

  const UnpackOutcome outcome = RunIt();
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(app.Read("vellomar"), "new program");
  EXPECT_FALSE(app.Exists("vellomar_update"));
  EXPECT_EQ(fs::status(app / "vellomar").permissions() & fs::perms::owner_exec, fs::perms::owner_exec)
      << "the new program can be started even when the archive kept no modes";
  EXPECT_EQ(app.Read("data/new.ini"), "n");
  EXPECT_EQ(app.Read("webtemplates/___shared/side.js"), "s");
  EXPECT_EQ(
      app.Read("updateresult.txt"),
      "Vellomar was updated.\r\nCurrent version is : 4.1.0.99\r\n\r\nUpdated packs:\r\nvellomar.zip\r\nside.zip\r\n");
  EXPECT_FALSE(app.Exists("vlupdate.ini"));
  EXPECT_EQ(progress.captions, (std::vector<std::string>{"unzipping vellomar.zip", "unzipping side.zip"}));
  // One switch on and one off, in that order. Qt stacks override cursors, so a missing off call
  // would leave the hourglass showing.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(UnpackRun, SidePackagesKeepTheProgramAndTheVersion) {
  Package("side.zip", {{"presets/a.txt", "a"}});
  // Built now but listed only for the second run, so the first, successful run has to leave this
  // unlisted archive in downloads/.
  Package("vellomar.zip", {{"readme.txt", "no program inside"}});
  app.Write("vlupdate.ini", "side.zip|");
  EXPECT_EQ(RunIt().failures, 0);
  EXPECT_EQ(app.Read("updateresult.txt"),
            "Vellomar packs were updated.\r\nCurrent version (unchanged) is : 4.1.0.99\r\n\r\nUpdated "
            "packs:\r\nside.zip\r\n");

  app.Write("vlupdate.ini", "vellomar.zip|");
  EXPECT_EQ(RunIt().failures, 0) << "a main package without a new program still counts as installed";
  EXPECT_EQ(app.Read("vellomar"), "old program");
  EXPECT_EQ(app.Read("readme.txt"), "no program inside");
}

TEST_F(UnpackRun, AFailedPackageStopsTheRunAndSendsTheDownloaderBack) {
  Package("first.zip", {{"first.txt", "1"}});
  // The harmless entry comes first on purpose: unpacking entry by entry would already have written
  // ok.txt on reaching the refused path.
  Package("bad.zip", {{"ok.txt", "fine"}, {"../outside.txt", "escape"}});
  Package("third.zip", {{"third.txt", "3"}});
  app.Write("downloads/keep.ini", "kept");
  app.Write("vlupdate.ini", "first.zip|bad.zip|third.zip|");
  app.Write("data/currentVersion4.ini",
            "first.zip|4.1.0.99|-1|\r\nBAD.zip|4.1.0.99|-1|\r\nthird.zip|4.1.0.99|-1|\r\nbad.zip|2|-1|\r\n");

  const UnpackOutcome outcome = RunIt();
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(app.Read("first.txt"), "1") << "packages installed before the failure stay";
  EXPECT_FALSE(app.Exists("ok.txt")) << "nothing of a refused package is written";
  EXPECT_FALSE(app.Exists("third.txt")) << "the packages after it wait";
  EXPECT_FALSE(app.Exists("../outside.txt"));
  EXPECT_EQ(app.Read("data/currentVersion4.ini"),
            "error|4.1.0.99|-1|\r\nerror|4.1.0.99|-1|\r\nerror|4.1.0.99|-1|\r\nbad.zip|2|-1|\r\n")
      << "only lines with the run's version are marked";
  EXPECT_TRUE(sink.Contains("Update Failed. Please run online update again!"));
  EXPECT_TRUE(sink.Contains("\"../outside.txt\""));
  EXPECT_FALSE(app.Exists("updateresult.txt"));
  EXPECT_FALSE(app.Exists("vlupdate.ini"));
  EXPECT_EQ(testing::EntryCount(app / "downloads"), 1);
  EXPECT_TRUE(app.Exists("downloads/keep.ini")) << "only package files are cleared";
}

// Every file and folder below the program folder with its bytes, leaving
// out what a failed run itself changes (the package list, the downloads and
// the installed list).
std::map<std::string, std::string> ProgramFolderFiles(const std::string& folder) {
  // Sorted by path, so two snapshots compare equal whatever order the directory iterator returns.
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = fs::relative(entry.path(), folder).generic_string();
    if (path == "vlupdate.ini" || path == "data/currentVersion4.ini" || path.starts_with("downloads")) continue;
    // Folders get an entry too, so an empty one left behind, such as b/, shows up as a difference.
    files[path] = entry.is_directory() ? "<folder>" : testing::ReadFileBytes(entry.path().string());
  }
  return files;
}

// A package that verifies but cannot all be put in place: what it had put in
// place goes back, so the program folder is as it was.
TEST_F(UnpackRun, APackageThatFailsHalfWayLeavesTheProgramFolderAsItWas) {
  app.Write("a.txt", "old a");
  app.Write("data/d.txt", "old d");
  app.Write("c.txt/kept", "a folder where the package has a file");
  Package("p.zip", {{"a.txt", "new a"}, {"b/new.txt", "new b"}, {"c.txt", "new c"}, {"data/d.txt", "new d"}});
  app.Write("vlupdate.ini", "p.zip|");
  app.Write("data/currentVersion4.ini", "p.zip|4.1.0.99|-1|\r\n");
  // Taken after all arranging and just before the run, so that any difference comes from the run
  // itself.
  const std::map<std::string, std::string> before = ProgramFolderFiles(app.path());

  EXPECT_EQ(RunIt().failures, 1);
  EXPECT_EQ(ProgramFolderFiles(app.path()), before);
  EXPECT_TRUE(sink.Contains("c.txt is a folder where the package has a file")) << sink.messages.size();
  EXPECT_TRUE(sink.Contains("left as it was"));
  EXPECT_EQ(app.Read("data/currentVersion4.ini"), "error|4.1.0.99|-1|\r\n");
}

TEST_F(UnpackRun, APackageThatIsNotTheListedOneIsNotInstalled) {
  struct Row {
    std::string name;
    std::function<void()> arrange;
    std::string why;
  };
  const Row rows[] = {
      {"check value",
       [&] {
         // A sound archive whose listed digest, 64 times "a", has the length of a SHA-256 in hex
         // but does not match.
         Package("p.zip", {{"p.txt", "changed after download"}});
         app.Write("data/currentVersion4.ini", "p.zip|4.1.0.99|-1|" + std::string(64, 'a') + "|\r\n");
       },
       "check value"},
      {"damaged",
       [&] {
         // Starts with the zip signature but holds no complete archive. Its list line has no
         // digest, so the failure must come from reading the archive.
         app.Write("downloads/p.zip", "PK\x03\x04 cut short");
         app.Write("data/currentVersion4.ini", "p.zip|4.1.0.99|-1|\r\n");
       },
       "p.zip"},
      {"missing", [&] { app.Write("data/currentVersion4.ini", "p.zip|4.1.0.99|-1|\r\n"); }, "missing"},
  };
  for (const Row& r : rows) {
    sink.messages.clear();
    // Clears the previous row's archive before arranging; otherwise the "missing" row could find a
    // p.zip.
    fs::remove_all(app / "downloads");
    r.arrange();
    // Written anew for each row, because a failed run removes the list and the next run would then
    // install nothing and report no failure.
    app.Write("vlupdate.ini", "p.zip|");
    EXPECT_EQ(RunIt().failures, 1) << r.name;
    EXPECT_FALSE(app.Exists("p.txt")) << r.name;
    EXPECT_TRUE(sink.Contains(r.why)) << r.name;
    // rfind from position 0 tests only the start of the text, since the first row's line goes on
    // with a digest and the others do not.
    EXPECT_EQ(app.Read("data/currentVersion4.ini").rfind("error|4.1.0.99|", 0), 0u) << r.name;
  }
}

}  // namespace
}  // namespace vlm::update
