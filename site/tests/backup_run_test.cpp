// Page copies, the zip backups at the end of a run, and restoring a project
// from a backup zip.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/test_archives.h"
#include "platform/zip/archive_reader.h"
#include "site/testing/project_sandbox.h"
#include "site/core/backup/backup.h"
#include "site/core/project/open/open_result.h"
#include "site/core/ports/project_ports.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::ProjectSandbox;

// Follows project data into the backups and back out of them: copies of single pages, the zip made
// for a project that was opened, and the repair of a project folder from a zip. A project is
// backed up after it was opened and closed, because opening puts it in the run's list, which the
// backup then works off. The sandbox clock stands still at 2024-03-01 10:15, so the tests can name
// each zip exactly. The helpers read zips and folders back so that results are compared by
// content.
std::vector<std::string> ZipEntries(const std::string& archive) {
  std::vector<std::string> names;
  std::string error;
  auto reader = zip::ArchiveReader::Open(archive, &error);
  EXPECT_TRUE(reader) << archive << ": " << error;
  // A failed expectation does not end the function, so a null reader must be skipped here; the
  // list is then empty.
  if (reader)
    for (const zip::EntryInfo& entry : reader->entries()) names.push_back(entry.name);
  return names;
}

// Matches by the start of the name and by case, so "web/" finds "web/index.html" but neither
// "web.ini" nor "Web.xml".
bool HasEntry(const std::vector<std::string>& names, const std::string& prefix) {
  for (const std::string& name : names)
    if (name.starts_with(prefix)) return true;
  return false;
}

// Every file below a folder with its bytes, to compare a folder before and after.
std::map<std::string, std::string> FolderSnapshot(const std::string& folder) {
  // Keyed by the path below the folder, which must be passed with its closing slash. Folders are
  // not entered, so a new empty one would go unnoticed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().string().substr(folder.size())] = testing::ReadFileBytes(entry.path().string());
  return files;
}

TEST(BackupPageTest, KeepsFiveDifferentVersions) {
  ProjectSandbox box;
  const std::string copies = box.App() + "backup/Shop/";
  TBackup::BackupPage("v1", box.App(), 7, "Shop");
  // The same content again adds no second copy.
  TBackup::BackupPage("v1", box.App(), 7, "Shop");
  EXPECT_EQ(testing::EntryCount(copies), 1);
  for (const char* version : {"v2", "v3", "v4", "v5", "v6"}) TBackup::BackupPage(version, box.App(), 7, "Shop");
  // Six different versions were saved and five remain: v6 has the plain name, higher numbers are
  // older, and v1 has dropped out.
  EXPECT_EQ(testing::EntryCount(copies), 5);
  const std::map<std::string, std::string> expected = {
      {"7.rvf", "v6"}, {"7.rvf1", "v5"}, {"7.rvf2", "v4"}, {"7.rvf3", "v3"}, {"7.rvf4", "v2"}};
  for (const auto& [name, bytes] : expected) EXPECT_EQ(testing::ReadFileBytes(copies + name), bytes) << name;
}

// Shared steps for the backup tests: build a project with files in each folder that matters, open
// and close it so that it is listed, and edit it in between.
class BackupRunTest : public ::testing::Test {
 protected:
  // Opens the project (which lists it for this run) and closes it again.
  std::string OpenAndClose(const std::string& parent, const std::string& name) {
    EXPECT_EQ(OpenProject(parent, name, false, false), kOpenOk);
    CloseProject();
    return parent + name + "/";
  }
  // A full backup was made today, so the next one is fast unless asked for.
  std::string MakeShop(const std::string& parent = "", const std::string& webIni = "LASTBACKUP=45352\r\n") {
    // An empty parent means the sandbox's projects folder; another one makes the project an
    // external one.
    const std::string folder = box.MakeProject("Shop", "Web.xml", parent);
    // Replaces the settings MakeProject wrote. The default 45352 is the day number of the fixed
    // clock, so the last full backup counts as made today.
    box.root.Write(folder.substr(box.root.path().size()) + "web.ini", ProjectSandbox::FixtureSettings() + webIni);
    for (const char* file : {"template/styles.css", "template/images/b.png", "web/index.html", "forms/f.txt"})
      box.root.Write(folder.substr(box.root.path().size()) + file, file);
    return folder;
  }
  // Posts a new category for one page of the open project.
  void EditCategory(int id, const std::string& category) {
    Dataset& table = box.data.tabWeb;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(table.Locate("W_ID", Value(id)));
    table.Edit();
    table.FieldByName("W_CATEGORY").SetString(category);
    table.Post();
  }
  ProjectSandbox box;
  testing::FakeKeys keys;
};

TEST_F(BackupRunTest, FastBackupOfTheRunsProjects) {
  const std::string folder = MakeShop();
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  EditCategory(24, "Last edit");
  CloseProject();
  // Puts two foreign lines in front of the one that opening Shop wrote, to show later that the
  // backup takes out only its own.
  box.root.Write("app/backup/backup.txt",
                 "OK\r\nOld|" + box.Projects() + "|1234.5\r\n" + LoadTextFile(BackupRunListFile(box.App())));

  EXPECT_TRUE(TBackup::BackupProject(box.App(), "Shop", ""));
  const std::string backups = box.App() + "backup/Shop/";
  const auto entries = ZipEntries(backups + "_20240301-1015.zip");
  for (const char* wanted : {"Web.xml", "web.ini", "template/styles.css", "template/images/b.png", "forms/f.txt"})
    EXPECT_TRUE(HasEntry(entries, wanted)) << wanted;
  // The generated pages are what a fast backup leaves out; the full one in the next test has them.
  EXPECT_FALSE(HasEntry(entries, "web/"));
  EXPECT_EQ(LoadTextFile(BackupRunListFile(box.App())), "OK\r\nOld|" + box.Projects() + "|1234.5\r\n");

  // Web.cds is moved, not copied: it is gone from the project and found in the backup folder, with
  // the edit made before the close.
  EXPECT_FALSE(PathExists(folder + "Web.cds"));
  Dataset moved;
  LoadDataSetFile(moved, backups + "Web.cds");
  ASSERT_TRUE(moved.Locate("W_ID", Value(24)));
  EXPECT_EQ(moved.FieldByName("W_CATEGORY").AsString(), "Last edit");

  // The first backup took Shop off the list, so it has to be opened again before a second one.
  OpenAndClose(box.Projects(), "Shop");
  EXPECT_TRUE(TBackup::BackupProject(box.App(), "Shop", ""));
  EXPECT_TRUE(PathExists(backups + "_20240301-1015_old.zip")) << "the same minute keeps the earlier zip";
  EXPECT_TRUE(PathExists(backups + "_20240301-1015.zip"));
}

TEST_F(BackupRunTest, CtrlMakesAFullBackup) {
  MakeShop();
  OpenAndClose(box.Projects(), "Shop");
  // No full backup is due with LASTBACKUP at today, so the held key alone brings it about.
  keys.Hold(VK_CONTROL);
  EXPECT_TRUE(TBackup::BackupProject(box.App(), "Shop", ""));
  const auto entries = ZipEntries(box.App() + "backup/Shop/_20240301-1015_fullbackup.zip");
  EXPECT_TRUE(HasEntry(entries, "web/index.html"));
  EXPECT_TRUE(HasEntry(entries, "Web.xml"));
}

TEST_F(BackupRunTest, DueFullBackupIsMadeOnce) {
  // Day 0 lies far enough back for a full backup to be due without any key.
  const std::string folder = MakeShop("", "LASTBACKUP=0\r\n");
  OpenAndClose(box.Projects(), "Shop");
  EXPECT_TRUE(TBackup::BackupProject(box.App(), "Shop", ""));
  EXPECT_TRUE(HasEntry(ZipEntries(box.App() + "backup/Shop/_20240301-1015_fullbackup.zip"), "web/index.html"));
  const std::string settings = LoadTextFile(folder + "web.ini");
  // The day of the backup is written back, which is what keeps the next run from making a full one
  // again.
  EXPECT_NE(settings.find("LASTBACKUP=45352"), std::string::npos);
  EXPECT_NE(settings.find("DO_FULLBACKUP=FALSE"), std::string::npos);
}

TEST_F(BackupRunTest, ExternalProjectUsesTheNamedBackupFolder) {
  const std::string sites = box.root.path() + "sites/";
  MakeShop(sites);
  ASSERT_EQ(OpenProject(sites, "Shop", false, false), kOpenOk);
  EditCategory(24, "Edited");
  CloseProject();
  // The parent folder is passed for a project outside the projects folder; the other tests pass an
  // empty text.
  EXPECT_TRUE(TBackup::BackupProject(box.App(), "Shop", sites));
  const std::string named = ProjectBackupFolder(ProgramBackupFolder(), "Shop", sites);
  // An external Shop gets a folder of its own, so it cannot mix with the backups of a Shop in the
  // projects folder.
  EXPECT_NE(named, box.App() + "backup/Shop/");
  EXPECT_TRUE(PathExists(named + "_20240301-1015.zip"));
  EXPECT_TRUE(PathExists(named + "Web.cds"));
  EXPECT_TRUE(PathExists(named + "Web.xml")) << "the table copy of the load goes to the same folder";
  EXPECT_TRUE(PathExists(named + "24.rvf")) << "page copies too";
  EXPECT_FALSE(PathExists(box.App() + "backup/Shop/"));
}

TEST_F(BackupRunTest, UnreachableRootCancelledKeepsTheLine) {
  box.MakeProject("Site");
  // No folder can be created below /proc, so the backup root stays out of reach on every try.
  box.WriteWebIni(ProjectSandbox::FixtureSettings() + "BACKUPDIR=/proc/no-such-root/\n");
  OpenAndClose(box.Projects(), "Site");
  const std::string listed = LoadTextFile(BackupRunListFile(box.App()));
  testing::ScriptedPrompter prompter({mrRetry, mrCancel});
  EXPECT_FALSE(TBackup::BackupProject(box.App(), "Site", ""));
  // One question after the first failure, answered with retry, and one after the second, answered
  // with cancel.
  EXPECT_EQ(prompter.asked.size(), 2u);
  // The project stays listed, since it has not been backed up.
  EXPECT_EQ(LoadTextFile(BackupRunListFile(box.App())), listed);
}

class RepairFromBackupTest : public ::testing::Test {
 protected:
  // Each file holds "before" and its own name, so a test can tell an untouched file from one that
  // came out of the zip.
  void SetUp() override {
    folder = box.MakeProject("Shop");
    for (const char* file : {"web.ini", "webupload.txt", "template/styles.css", "web/index.html"})
      box.root.Write(folder.substr(box.root.path().size()) + file, std::string("before ") + file);
  }
  ProjectSandbox box;
  std::string folder;
};

TEST_F(RepairFromBackupTest, EscapingZipChangesNothing) {
  const std::string zip = box.root.path() + "evil.zip";
  // The harmless table stands before the escaping entry, so a repair that wrote entries as it met
  // them would already have replaced Web.xml.
  ASSERT_TRUE(testing::BuildArchive(zip, {{"Web.xml", "zip table"}, {"../escape.txt", "out"}}));
  const auto before = FolderSnapshot(folder);
  EXPECT_FALSE(TBackup::RepairFromBackup(folder, zip));
  EXPECT_TRUE(box.messages.Contains("Repair failed"));
  // "../" from the project folder leads to the projects folder, where the file would have landed.
  EXPECT_FALSE(PathExists(box.Projects() + "escape.txt"));
  EXPECT_EQ(FolderSnapshot(folder), before);
  // The temporary folder must be gone after a failed repair too.
  EXPECT_FALSE(PathExists(box.Projects() + "vlm-backup-temp"));
}

TEST_F(RepairFromBackupTest, GoodZipRestoresAndKeepsTheUploadState) {
  const std::string zip = box.root.path() + "good.zip";
  ASSERT_TRUE(testing::BuildArchive(
      zip, {{"Web.xml", "zip table"}, {"webupload.txt", "zip upload"}, {"template/styles.css", "zip css"}}));
  EXPECT_TRUE(TBackup::RepairFromBackup(folder, zip));
  EXPECT_TRUE(box.messages.Contains("Recovery from back-up succeeded"));
  EXPECT_EQ(testing::ReadFileBytes(folder + "Web.xml"), "zip table");
  EXPECT_EQ(testing::ReadFileBytes(folder + "template/styles.css"), "zip css");
  // The zip has its own webupload.txt, yet the project's stays, as it tells of the upload state
  // now and not at the time of the backup.
  EXPECT_EQ(testing::ReadFileBytes(folder + "webupload.txt"), "before webupload.txt");
  EXPECT_FALSE(PathExists(folder + "web.ini")) << "the project's own files come from the zip";
  // The zip holds nothing below web/, and the pages already there are left alone, unlike web.ini.
  EXPECT_EQ(testing::ReadFileBytes(folder + "web/index.html"), "before web/index.html");
  EXPECT_FALSE(PathExists(box.Projects() + "vlm-backup-temp"));
}

}  // namespace
}  // namespace vlm
