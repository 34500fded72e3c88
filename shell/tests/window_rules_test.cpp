// The main window's life-cycle rules without a window: the first project
// opened, recent projects, menus, placement, the editing gate, closing and
// ending the program.
#include <gtest/gtest.h>

#include <deque>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/testing/launch_fakes.h"
#include "shell/core/update/online_update.h"
#include "shell/core/window/close_steps.h"
#include "shell/core/window/first_showing.h"
#include "shell/core/window/menu_visibility.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/core/window/recent_projects.h"
#include "shell/core/window/screen_layout.h"
#include "shell/core/window/window_placement_rules.h"
#include "site/core/backup/backup.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/project_ports.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/testing/project_sandbox.h"
#include "vlm_version.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// Hands out its prepared answers in order and falls back to "NILCLOSE" once they run out, so a
// test that prepares none behaves like a user who closes the dialog. The name offered in each call
// is recorded, marked when the project was not found.
class ScriptedStartDialog final : public StartDialogPort {
 public:
  explicit ScriptedStartDialog(std::deque<std::string> answers) : answers(std::move(answers)) {}
  std::string Run(const std::string&, const std::string&, const std::string& name, bool notFound) override {
    asked.push_back(name + (notFound ? " (not found)" : ""));
    if (answers.empty()) return "NILCLOSE";
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::string> answers;
  std::vector<std::string> asked;

 private:
  ScopedPort<StartDialogPort> installed_{setStartDialog, *this};
};

// The two switches serve different rules: visible holds back editing, and uploading makes the
// window refuse to close, which in turn stops the program from closing.
class UploadWindowFake final : public PublishingWindows {
 public:
  bool UploadWindowVisible() const override { return visible; }
  void BringUploadWindowToFront() override { ++raised; }
  bool CloseUploadWindow() override { return !uploading; }
  bool visible = false, uploading = false;
  int raised = 0;

 private:
  ScopedPort<PublishingWindows> installed_{setPublishingWindows, *this};
};

class ModeWindow final : public MainWindowPort {
 public:
  // Stores the mode as well as recording it, so the next check sees the switch; otherwise the
  // editing gate would stay shut. The parameter hides the member of the same name, hence this->.
  void SetEditingMode(int mode, bool) override { modes.push_back(mode), this->mode = mode; }
  int EditingMode() const override { return mode; }
  int mode = 0;
  std::vector<int> modes;

 private:
  ScopedPort<MainWindowPort> installed_{setMainWindowPort, *this};
};

struct SplashRecorder final : FirstShowingHost {
  void SplashProgress(int kind) override { kinds.push_back(kind); }
  std::vector<int> kinds;
};

// A window that is not maximised, at 10, 20 with size 1000 by 700. The count of removed watches
// shows how far the closing steps got before a refusal.
struct FixedPlacement final : CloseHost {
  MainWindowPlacement CurrentPlacement() const override { return {false, 10, 20, 1000, 700}; }
  void RemovePopupWatch() override { ++watchRemoved; }
  int watchRemoved = 0;
};

TEST(ShellWindowRules, FirstShowingOpensTheLastProjectOrAsks) {
  ProjectSandbox box;
  box.MakeProject("demo");
  box.app.DEFADMIN = "demo";
  box.app.SELECT_PROJECT_ONSTART = false;
  // Has no answers: the first half must not ask at all, and in the second half the empty list acts
  // as closing the dialog.
  ScriptedStartDialog dialog({});
  SplashRecorder splash;
  EXPECT_EQ(OpenFirstProject(splash), FirstShowingOutcome::kProjectOpen);
  // Compared before the second call, because the recorder goes on adding to the same list.
  EXPECT_EQ(splash.kinds, (std::vector<int>{1, 2}));
  EXPECT_EQ(ProjectStage(), kStageNormal);
  EXPECT_EQ(AppState(), kProjectBound);
  EXPECT_TRUE(dialog.asked.empty());
  CloseProject();

  // The last project is gone: the start dialog asks; closing it ends the program.
  box.app.DEFADMIN = "gone";
  EXPECT_EQ(OpenFirstProject(splash), FirstShowingOutcome::kCloseProgram);
  EXPECT_EQ(dialog.asked, std::vector<std::string>{"gone (not found)"});
}

TEST(ShellWindowRules, DamagedTableOpensFromTheBackupWith020) {
  ProjectSandbox box;
  const std::string project = box.MakeProject("demo");
  box.root.Write(project.substr(box.root.path().size()) + "Web.xml", "<DATAPACKET broken");
  // Built with the program's own path rules, so the good table lies where the recovery looks for
  // it.
  const std::string backup = ProjectBackupFolder(BackupRootOf(""), "demo", box.Projects());
  EnsureFolder(backup);
  box.root.Write(backup.substr(box.root.path().size()) + "Web.xml", ProjectSandbox::FixtureTable());
  box.app.DEFADMIN = "demo";
  box.app.SELECT_PROJECT_ONSTART = false;
  SplashRecorder splash;
  EXPECT_EQ(OpenFirstProject(splash), FirstShowingOutcome::kProjectOpen);
  EXPECT_TRUE(box.messages.Contains("Database error [020]"));
  // The damaged table is kept under another name with its bytes unchanged, so nothing is lost by
  // opening the backup.
  EXPECT_EQ(box.root.Read(project.substr(box.root.path().size()) + "corrupted_Web.xml"), "<DATAPACKET broken");
  CloseProject();
}

// No backup is planted here, so the damaged table cannot be replaced. The user is told to choose
// another project, the start dialog appears once, and closing it puts the program into the closing
// stage.
TEST(ShellWindowRules, NothingOpensAfterTheSecondChanceLeavesAnEmptyRunList) {
  ProjectSandbox box;
  const std::string project = box.MakeProject("demo");
  box.root.Write(project.substr(box.root.path().size()) + "Web.xml", "<DATAPACKET broken");
  box.app.DEFADMIN = "demo";
  box.app.SELECT_PROJECT_ONSTART = false;
  ScriptedStartDialog dialog({"NILCLOSE"});
  SplashRecorder splash;
  EXPECT_EQ(OpenFirstProject(splash), FirstShowingOutcome::kCloseProgram);
  EXPECT_TRUE(box.messages.Contains("Select another Project or create new!"));
  EXPECT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(ProjectStage(), kStageClosing);
  // Existence is settled first, so the empty text below means a list that was written with no
  // entries.
  ASSERT_TRUE(IsFile(ProgramBackupFolder() + "backup.txt"));
  EXPECT_EQ(box.root.Read("app/backup/backup.txt"), "");
}

TEST(ShellWindowRules, RecentEntriesMenusAndPlacement) {
  // The list is stored oldest first. Its last entry, the one used most recently, is left out and
  // the rest come back in reverse: A, B, C gives B, then A. A list with one entry therefore gives
  // nothing. An entry may be a full path, and its last part becomes the title.
  const std::vector<RecentEntry> recent = RecentEntries("A|/srv/sites/B|C|");
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].title, "B");
  EXPECT_EQ(recent[0].reference, "/srv/sites/B");
  EXPECT_EQ(recent[1].title, "A");
  EXPECT_TRUE(RecentEntries("C|").empty());
  // A bare name belongs to the default folder passed in; a reference with a path keeps its own
  // folder.
  EXPECT_EQ(SplitProjectReference("Shop", "/p/").folder, "/p/");
  EXPECT_EQ(SplitProjectReference("/srv/sites/B", "/p/").folder, "/srv/sites/");

  EXPECT_EQ(RibbonPagesHeight(96), kRibbonPagesHeight);
  // The height grows with the screen's dots per inch: 144 is 1.5 times 96, and 138 is 1.5 times
  // 92.
  EXPECT_EQ(RibbonPagesHeight(144), 138);
  EXPECT_TRUE(UseCompactRibbon(1199));
  EXPECT_FALSE(UseCompactRibbon(1200));

  EXPECT_TRUE(MenuItemVisible(90, 9));
  // Item 1020 is hidden with 9 and shown with 0, while 90 is shown with 9, so the answer depends
  // on both arguments.
  EXPECT_FALSE(MenuItemVisible(1020, 9));
  EXPECT_TRUE(MenuItemVisible(1020, 0));

  // Each screen is left, top, width and height, so the second starts where the first ends and the
  // desktop reaches to 3200. A stored position of 5000, 4000 is on neither, and the window is
  // centred on the first screen with its size kept: (1920 - 1000) / 2 = 460 and (1050 - 700) / 2 =
  // 175. Missing or unreadable sizes become 800 by 600, and an unreadable position becomes 0, 0.
  const std::vector<ScreenArea> screens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
  struct Case {
    const char* name;
    const char* mainPos;
    MainWindowPlacement expected;
  };
  const Case cases[] = {
      {"maximised", "MAX|", {true, 0, 0, 800, 600}},
      {"empty", "", {true, 0, 0, 800, 600}},
      {"stored", "|10|20|1000|700|", {false, 10, 20, 1000, 700}},
      {"default size", "|10|20|||", {false, 10, 20, 800, 600}},
      {"second screen", "|2000|30|800|600|", {false, 2000, 30, 800, 600}},
      {"off every screen", "|5000|4000|1000|700|", {false, 460, 175, 1000, 700}},
      {"malformed", "|x|y|z|w|", {false, 0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    const MainWindowPlacement placed = DecidePlacement(ParseMainPos(c.mainPos), screens);
    // Placements are compared in their stored text form, so a field that FormatMainPos does not
    // write is not checked here.
    EXPECT_EQ(FormatMainPos(placed), FormatMainPos(c.expected)) << c.name;
  }
}

TEST(ShellWindowRules, EditingGateRaisesTheUploadWindowOrSwitchesToEditMode) {
  ProjectSandbox box;
  UploadWindowFake upload;
  ModeWindow window;
  upload.visible = true;
  EXPECT_FALSE(IsReadyForEditing());
  EXPECT_EQ(upload.raised, 1);
  upload.visible = false;
  SetAppState(kProjectBound);
  window.mode = 1;
  // Outside mode 0 the first call switches the window and still answers false; the user has to
  // repeat the action, and the next call passes.
  EXPECT_FALSE(IsReadyForEditing());
  EXPECT_EQ(window.modes, std::vector<int>{0});
  EXPECT_TRUE(IsReadyForEditing());

  // A project command switches and goes on at once.
  window.mode = 3;
  EXPECT_TRUE(IsReadyForProjectCommand());
  // The second 0 comes from the project command: it made the same switch but answered true in the
  // same call.
  EXPECT_EQ(window.modes, (std::vector<int>{0, 0}));
  upload.visible = true;
  EXPECT_FALSE(IsReadyForProjectCommand());
  EXPECT_EQ(upload.raised, 2);
  // No project was really opened, so the shared state is set back by hand for the tests that
  // follow.
  SetAppState(kNoProjectBound);
}

TEST(ShellWindowRules, CloseIsRefusedWhileBuildingOrUploadingThenStoresThePlacement) {
  ProjectSandbox box;
  box.MakeProject("demo");
  ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  UploadWindowFake upload;
  FixedPlacement host;
  upload.uploading = true;
  EXPECT_FALSE(RunCloseSteps(host));
  // An upload stops the closing before the pop-up watch is removed.
  EXPECT_EQ(host.watchRemoved, 0);
  upload.uploading = false;
  Project()->webModule->buildGuard = true;
  EXPECT_FALSE(RunCloseSteps(host));
  // A running build is found later, after the watch has gone, but still before the project is
  // closed, so the project stays bound and the user can carry on.
  EXPECT_EQ(host.watchRemoved, 1);
  EXPECT_EQ(AppState(), kProjectBound);
  Project()->webModule->buildGuard = false;
  EXPECT_TRUE(RunCloseSteps(host));
  EXPECT_EQ(Project(), nullptr);
  EXPECT_EQ(AppState(), kNoProjectBound);
  EXPECT_EQ(ProjectStage(), kStageClosing);
  // The placement given by the host, written in the form that ParseMainPos reads at the next
  // start.
  EXPECT_EQ(box.app.MAINPOS, "|10|20|1000|700|");
}

TEST(ShellWindowRules, ExitMakesTheBackupSavesSettingsAndStartsThePendingUnpacker) {
  ProjectSandbox box;
  testing::RecordingProcessStarter starter;
  box.MakeProject("demo");
  ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  // The project is already closed when the exit steps run, and its backup is still expected: one
  // zip in demo's backup folder.
  CloseProject();
  box.app.DOBACKUP = true;
  box.app.UPDATE_VERSIONNR = "4.1.0.99";
  // The three files are empty, so just their names and presence can affect which program is
  // started.
  box.root.Write("app/vlupdate.ini", "");
  box.root.Write("app/VlUpdate", "");  // an older install's unpacker, no vltools beside it
  box.root.Write("app/VlmUtils", "");
  RunExitSteps(false);
  std::vector<std::string> zips;
  FindFilesRecursive(zips, ProjectBackupFolder(BackupRootOf(""), "demo", box.Projects()), "*.zip");
  EXPECT_EQ(zips.size(), 1u);
  EXPECT_NE(box.root.Read("app/data/vlm.ini").find("UPDATE_VERSIONNR 4.1.0.99"), std::string::npos);
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].program, box.App() + "VlUpdate");
  EXPECT_TRUE(starter.started[0].arguments.empty());

  // The downloader is a separate start from the unpacker: it runs VlmUtils and passes the
  // program's file version, while the unpacker got no arguments.
  StartUpdateDownloader();
  ASSERT_EQ(starter.started.size(), 2u);
  EXPECT_EQ(starter.started[1].program, box.App() + "VlmUtils");
  EXPECT_EQ(starter.started[1].arguments, std::vector<std::string>{build::kFileVersion});
}

TEST(ShellWindowRules, AFailedSettingsSaveIsReportedAndTheExitGoesOn) {
  ProjectSandbox box;
  // A plain file where the path needs a folder makes saving fail without touching any access
  // rights.
  box.root.Write("app/blocker", "a file where a folder should be");
  TVLMIni unwritable(box.App() + "blocker/vlm.ini");
  TVLMIni* previous = SetVlmIni(&unwritable);
  // Leaves the backup out of the exit, so the message can be put down to the settings. The local
  // settings object is replaced by the previous one before it goes out of scope.
  unwritable.DOBACKUP = false;
  RunExitSteps(false);
  SetVlmIni(previous);
  EXPECT_TRUE(box.messages.Contains("The program settings could not be saved"));
}

TEST(ShellWindowRules, RecentProjectOpensAnotherProjectAndFallsBackWhenItFails) {
  ProjectSandbox box;
  box.MakeProject("A");
  box.MakeProject("B");
  ASSERT_EQ(OpenProject(box.Projects(), "A", false, false), 127);
  EXPECT_EQ(OpenRecentProject("A"), 127);  // the open project: nothing happens
  EXPECT_EQ(OpenRecentProject("B"), 127);
  EXPECT_EQ(Project()->name, "B");
  EXPECT_EQ(ProjectStage(), kStageNormal);
  // The newly opened project goes to the end, so the menu, which skips the last entry, offers A.
  EXPECT_EQ(box.app.LASTUSED, "A|B|");
  EXPECT_EQ(RecentEntries(box.app.LASTUSED).front().title, "A");

  // Returns 1 although a project is open afterwards: the failed opening falls back to B. A result
  // other than 127 therefore does not mean that no project is bound.
  EXPECT_EQ(OpenRecentProject("Gone"), 1);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "B");  // the previous project is open again
  EXPECT_EQ(ProjectStage(), kStageNormal);
  CloseProject();
}

TEST(ShellWindowRules, OnlineUpdateCleansDownloadsAndWithShiftResetsTheInstalledList) {
  ProjectSandbox box;
  box.root.Write("app/downloads/core.zip", "old package");
  box.root.Write("app/downloads/sub/list.ini", "kept");
  box.root.Write("app/data/currentVersion4.ini", "vlm.zip|4.0.0.1|100|\r\nvltools.zip|4.0.0.1|200|\r\n");
  // Without Shift the old package is removed, the list in the subfolder stays, and the installed
  // list still names vlm.zip.
  PrepareOnlineUpdate(false);
  EXPECT_FALSE(box.root.Exists("app/downloads/core.zip"));
  EXPECT_TRUE(box.root.Exists("app/downloads/sub/list.ini"));
  EXPECT_NE(box.root.Read("app/data/currentVersion4.ini").find("vlm.zip"), std::string::npos);
  PrepareOnlineUpdate(true);
  EXPECT_EQ(box.root.Read("app/data/currentVersion4.ini"), "vltools.zip|4.1.0.97|260042|\r\n");
}

}  // namespace
}  // namespace vlm
