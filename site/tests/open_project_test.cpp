// Opening projects: result codes, the folder set, the recent list, the page
// table load with its repair chain, and switching with a return to the old project.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_writable.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/testing/project_sandbox.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/open/project_binder.h"
#include "site/core/ports/project_ports.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// Counts the lines that contain the part, so a line holding it twice counts once.
int CountLines(const std::string& text, const std::string& part) {
  int count = 0;
  for (const std::string& line : SplitTextLines(text)) count += line.find(part) != std::string::npos;
  return count;
}

TEST(OpenProjectTest, ResultCodes) {
  ProjectSandbox box;
  EXPECT_EQ(OpenProject(box.Projects(), "Missing", false, false), kOpenNotFound);
  // A failed attempt must not create the folder it was looking for.
  EXPECT_FALSE(IsFolder(box.Projects() + "Missing"));

  EnsureFolder(box.Projects() + "Empty/");
  EXPECT_EQ(OpenProject(box.Projects(), "Empty", false, false), kOpenNoTableFile);
  const std::string history = LoadTextFile(box.Projects() + "Empty/history.txt");
  // Even an open that fails for lack of a table logs one start and one stop in the project's
  // history.
  EXPECT_EQ(CountLines(history, "|start||"), 1);
  EXPECT_EQ(CountLines(history, "|stop||"), 1);
  EXPECT_EQ(Project(), nullptr);
}

TEST(OpenProjectTest, ReadOnlyFolderIsRefused) {
  ProjectSandbox box;
  const std::string folder = box.MakeProject("Shop");
  // Refuses this one folder and allows all others. Slashes are stripped on both sides, so it does
  // not matter in which form the path is asked.
  SetFolderWritableTest([&](const std::string& f) { return ExcludeTrailingSlash(f) != ExcludeTrailingSlash(folder); });
  EXPECT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenReadOnly);
  // The hook outlives the test and its lambda refers to a local variable, so it has to be removed
  // here.
  SetFolderWritableTest(nullptr);
  EXPECT_EQ(Project(), nullptr);
}

TEST(OpenProjectTest, OpensBindsAndRemembers) {
  // Both spellings of the table's file name must open, and the backup copy keeps the spelling of
  // the original.
  for (const std::string tableName : {"Web.xml", "web.xml"}) {
    ProjectSandbox box;
    const std::string folder = box.MakeProject("Shop", tableName);
    // Eleven entries: adding Shop pushes out the oldest, "a", at the front, so the list still has
    // eleven.
    box.app.LASTUSED = "a|b|c|d|e|f|g|h|i|j|k|";
    ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk) << tableName;
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(AppState(), kProjectBound);
    EXPECT_EQ(box.data.tabWeb.RecordCount(), 5);
    for (const char* sub :
         {"web/", "images/", "web/images/", "web/documents/", "web/extimages/", "temp/", "web/extdocs/", "tempimages/",
          "tempdoc/", "randomizer/", "tempmenus/", "template_user/", "template_user/images/", "template_user/presets/"})
      EXPECT_TRUE(IsFolder(folder + sub)) << sub;
    EXPECT_EQ(box.app.LASTUSED, "b|c|d|e|f|g|h|i|j|k|Shop|");
    EXPECT_EQ(box.app.DEFADMIN, "Shop");
    // The copy in the backup folder is relied on only after this call, so it comes before the
    // check.
    FinishTableCopy();
    EXPECT_TRUE(PathExists(box.App() + "backup/Shop/" + tableName)) << "copy of the last good table";
    EXPECT_NE(LoadTextFile(box.App() + "backup/backup.txt").find("Shop|" + box.Projects() + "|"), std::string::npos);

    // Opening it again moves it to the end without doubling it.
    box.app.LASTUSED = "Shop|x|";
    ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
    EXPECT_EQ(box.app.LASTUSED, "x|Shop|");
  }
}

TEST(OpenProjectTest, ClosingSavesTableAndCompactCopy) {
  ProjectSandbox box;
  const std::string folder = box.MakeProject("Shop");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  Dataset& table = box.data.tabWeb;
  ASSERT_TRUE(table.Locate("W_ID", Value(25)));
  table.Edit();
  table.FieldByName("W_CATEGORY").SetString("Edited");
  table.Post();
  EXPECT_TRUE(PathExists(box.App() + "backup/Shop/25.rvf")) << "posts keep page copies while bound";
  ASSERT_NE(MainWebTree(), nullptr);
  EXPECT_NE(MainWebTree()->FindNodeById(25), nullptr);
  // The stage is set before closing because the test is about the close made at program exit.
  SetProjectStage(kStageClosing);  // as at program exit
  CloseProject();
  // Closing also drops the main tree, so node pointers taken earlier must not be used after it.
  EXPECT_FALSE(table.Active());
  EXPECT_EQ(MainWebTree(), nullptr);
  for (const char* file : {"Web.xml", "Web.cds"}) {
    // Each file is read into a new dataset, so the edit is proved on disk and not from memory.
    Dataset reread;
    LoadDataSetFile(reread, folder + file);
    ASSERT_TRUE(reread.Locate("W_ID", Value(25))) << file;
    EXPECT_EQ(reread.FieldByName("W_CATEGORY").AsString(), "Edited") << file;
  }
}

// The table's copy in the backup folder is a file of its own: a program
// that writes the table in place (or a write cut short) leaves the copy
// holding the table as it was opened.
TEST(OpenProjectTest, TheTableCopyMadeAtOpenOutlivesAWriteIntoTheTable) {
  ProjectSandbox box;
  const std::string table = box.MakeProject("Shop") + "Web.xml", copy = box.App() + "backup/Shop/Web.xml";
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  FinishTableCopy();
  // Read after opening, so the copy is compared with the table as it was opened.
  const std::string opened = testing::ReadFileBytes(table);
  ASSERT_EQ(testing::ReadFileBytes(copy), opened);
  struct stat tableFile {
  }, copyFile{};
  ASSERT_EQ(::stat(table.c_str(), &tableFile), 0);
  ASSERT_EQ(::stat(copy.c_str(), &copyFile), 0);
  // A hard link would show the same inode number, and a write into the table would then reach the
  // copy too.
  EXPECT_NE(copyFile.st_ino, tableFile.st_ino);

  // Opening for both reading and writing does not empty the file, so "cut" replaces its first
  // three bytes in place. The temporary stream closes at the end of the statement, before the file
  // is shortened.
  std::fstream(table, std::ios::in | std::ios::out | std::ios::binary) << "cut";
  std::filesystem::resize_file(table, opened.size() / 3);
  EXPECT_EQ(testing::ReadFileBytes(copy), opened);
}

TEST(OpenProjectTest, NewPagesTakeTheIdAfterTheLargerOfTheSettingsAndTheTable) {
  // With 3 stored, the table's 26 wins and the next page is 27; with 900 stored, the setting wins
  // and the next is 901.
  const struct { int storedId, boundId; } cases[] = {{3, 26}, {26, 26}, {900, 900}};  // the table's highest W_ID is 26
  for (const auto& c : cases) {
    ProjectSandbox box;
    box.MakeProject("Shop");
    // Replaces the settings file before the project is opened, since WebID is settled during
    // opening.
    box.root.Write("app/data/Shop/web.ini",
                   "SITELANGUAGES=English|\r\nFOOTERS=22|\r\nWebID=" + std::to_string(c.storedId) + "\r\n");
    ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk) << c.storedId;
    EXPECT_EQ(Project()->settings->WebID, c.boundId) << c.storedId;
    Dataset& table = box.data.tabWeb;
    // The id is given as soon as the row is appended, so the test can read it and cancel without
    // storing a page.
    table.Append();
    EXPECT_EQ(table.FieldByName("W_ID").AsInteger(), c.boundId + 1) << c.storedId;
    table.Cancel();
  }
}

// Answers the start dialog from a script and records how it was asked.
class ScriptedStart final : public StartDialogPort, public NewProjectPort {
 public:
  // Puts this object into both ports. The two port members are declared last, so the answers exist
  // before the ports are set and outlive them.
  ScriptedStart() : dialog_(setStartDialog, *this), command_(setNewProjectCommand, *this) {}
  std::string Run(const std::string&, const std::string&, const std::string& name, bool notFound) override {
    asked.push_back(name + (notFound ? " (not found)" : ""));
    return answer;
  }
  bool RunNewProject() override { return created; }
  // With this default the dialog counts as closed, and opening ends as cancelled.
  std::string answer = "NILCLOSE";
  bool created = false;
  std::vector<std::string> asked;

 private:
  ScopedPort<StartDialogPort> dialog_;
  ScopedPort<NewProjectPort> command_;
};

TEST(OpenProjectTest, StartDialogAnswers) {
  ProjectSandbox box;
  ScriptedStart start;
  box.app.SELECT_PROJECT_ONSTART = false;
  EXPECT_EQ(OpenProject(box.Projects(), "NIL999", false, false), kOpenCancelled) << "NIL999 always asks";
  // The third argument lets a missing project bring up the dialog; ResultCodes passes false and
  // gets kOpenNotFound instead.
  EXPECT_EQ(OpenProject(box.Projects(), "Gone", true, false), kOpenCancelled);
  EXPECT_EQ(start.asked, (std::vector<std::string>{"NIL999", "Gone (not found)"}));

  // This answer leads to the new project command, whose result decides the code: false gives
  // kOpenCancelled, true gives kOpenNewProject.
  start.answer = "NIL999";
  EXPECT_EQ(OpenProject(box.Projects(), "NIL999", true, false), kOpenCancelled);
  EXPECT_EQ(LoadTextFile(box.App() + "backup/backup.txt"), "OK\r\n");
  start.created = true;
  EXPECT_EQ(OpenProject(box.Projects(), "NIL999", true, false), kOpenNewProject);

  const std::string sites = box.root.path() + "sites/";
  box.MakeProject("Shop", "Web.xml", sites);
  // The answer is a full path outside the usual projects folder. Its parent becomes DEFADMINDIR,
  // and the recent list keeps the whole path, where a project in the usual folder is listed by
  // name alone.
  start.answer = sites + "Shop";
  EXPECT_EQ(OpenProject(box.Projects(), "NIL999", true, false), kOpenOk);
  EXPECT_EQ(Project()->folder, sites + "Shop/");
  EXPECT_EQ(box.app.DEFADMINDIR, sites);
  EXPECT_EQ(box.app.LASTUSED, sites + "Shop|");
}

TEST(OpenProjectTest, SaveAsCopiesTheOpenProject) {
  ProjectSandbox box;
  box.MakeProject("Shop");
  // A file beside the table, to show that the whole project is copied and not just its pages.
  box.root.Write("app/data/Shop/template/styles.css", "css");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  const std::string sites = box.root.path() + "sites/";
  // The last argument asks for a copy of the project now open, so the open above has to succeed
  // first.
  ASSERT_EQ(OpenProject(sites, "Copy", false, true), kOpenOk);
  EXPECT_EQ(Project()->folder, sites + "Copy/");
  EXPECT_EQ(testing::ReadFileBytes(sites + "Copy/template/styles.css"), "css");
  EXPECT_EQ(box.data.tabWeb.RecordCount(), 5);
}

// Starts each test with a project whose page table cannot be read. The backups hold 3 or 4 rows
// where the fixture's table has 5, so the row count tells which file the repair used.
class RepairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = box.MakeProject("Shop");
    // Write takes a path relative to the sandbox root, so the root is cut from the front of the
    // folder.
    box.root.Write(folder.substr(box.root.path().size()) + "Web.xml", "garbage, no packet");
  }
  ProjectSandbox box;
  std::string folder;
  testing::RecordingSink& sink = box.messages;
};

TEST_F(RepairTest, FromBackupFolderCompactCopy) {
  EnsureFolder(box.App() + "backup/Shop/");
  ProjectSandbox::WriteTable(box.App() + "backup/Shop/Web.cds", 3);
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  EXPECT_EQ(box.data.tabWeb.RecordCount(), 3);
  // The damaged table is kept under another name before the repaired one takes its place.
  EXPECT_EQ(testing::ReadFileBytes(folder + "corrupted_Web.xml"), "garbage, no packet");
  EXPECT_TRUE(sink.Contains("Database error [020]"));
  Dataset reread;
  LoadDataSetFile(reread, folder + "Web.xml");
  EXPECT_EQ(reread.RecordCount(), 3) << "the repaired rows are the table again";
}

TEST_F(RepairTest, FromYesterdaysTableBackup) {
  ProjectSandbox::WriteTable(folder + "web.bup", 4);
  // Sets the file's time back 30 hours, so the backup is more than a day old.
  std::filesystem::last_write_time(folder + "web.bup",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(30));
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  EXPECT_EQ(box.data.tabWeb.RecordCount(), 4);
  EXPECT_TRUE(sink.Contains("Database error [020]"));
}

// Both the table and its backup are damaged, so the repair chain runs out: error 021 is reported
// instead of 020, and no project stays bound.
TEST_F(RepairTest, NothingGoodLeavesNoProject) {
  EnsureFolder(box.App() + "backup/Shop/");
  box.root.Write("app/backup/Shop/Web.xml", "also garbage");
  EXPECT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenTableUnreadable);
  EXPECT_EQ(Project(), nullptr);
  EXPECT_EQ(AppState(), kNoProjectBound);
  EXPECT_TRUE(sink.Contains("Database error [021]"));
  EXPECT_EQ(OpenErrorText(kOpenTableUnreadable), "Active database error");
}

TEST(OpenProjectOrRevertTest, MissingProjectRebindsThePreviousOne) {
  ProjectSandbox box;
  box.MakeProject("Shop");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  SetProjectStage(kStageSwitching);
  // The code is that of the project asked for, although the previous one is bound again. A caller
  // cannot conclude from a failure code that no project is open.
  EXPECT_EQ(OpenProjectOrRevert(box.Projects(), "Gone", box.Projects(), "Shop"), kOpenNotFound);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "Shop");
  EXPECT_EQ(AppState(), kProjectBound);
  EXPECT_TRUE(box.data.tabWeb.Active());
  // The switching stage set above must be cleared on the way back as well.
  EXPECT_EQ(ProjectStage(), kStageNormal);
  EXPECT_EQ(OpenProjectOrRevert(box.Projects(), "Shop", box.Projects(), "Shop"), kOpenOk);
}

}  // namespace
}  // namespace vlm
