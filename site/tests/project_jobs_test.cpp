// The project manager's jobs on projects other than the open one: what they
// refuse, what they leave alone, and where backups and renames land.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/manage/project_jobs.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::ProjectSandbox;
using testing::ReadFileBytes;

// Runs the project manager's jobs on real folders in a sandbox and checks both the returned text
// and what is left on disk. The jobs return an empty string on success and a message on refusal,
// so the tests check for emptiness as well as exact texts. WriteZip makes the backup archives with
// libzip from pairs of entry name and bytes. Each test has its own sandbox, and jobs that need an
// existing project come before the one that renames or deletes it.
void WriteZip(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // A failed ASSERT leaves this helper but not the test that called it, which then goes on without
  // the archive.
  ASSERT_NE(zip, nullptr);
  // With 0 as its last argument zip_source_buffer neither copies nor frees the bytes. They are
  // read in zip_close, so the entries have to live until then; the loop binds references to them,
  // not copies.
  for (const auto& [name, bytes] : entries)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_OVERWRITE);
  ASSERT_EQ(zip_close(zip), 0);
}

// Each refusal is followed by a look at the disk, since a message alone would not show that
// nothing was deleted.
TEST(ProjectJobsTest, DeleteRefusesWhatIsNoProject) {
  ProjectSandbox box;
  const std::string shop = box.MakeProject("Shop");
  box.root.Write("app/data/Plain/readme.txt", "mine");
  // The link leads to a real project, so deleting through it would show as a missing Web.xml in
  // Shop.
  fs::create_directory_symlink(ExcludeTrailingSlash(shop), box.Projects() + "Link");
  for (const std::string& reference : std::vector<std::string>{"Plain", "Link", ExcludeTrailingSlash(box.Projects()),
                                                               std::string("/"), std::string("Missing")})
    EXPECT_FALSE(DeleteProject(reference).empty()) << reference;
  EXPECT_TRUE(PathExists(box.Projects() + "Plain/readme.txt"));
  EXPECT_TRUE(PathExists(shop + "Web.xml"));

  // The same project is refused while open and deleted once closed, so being open is the reason
  // for the refusal.
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  EXPECT_FALSE(DeleteProject("Shop").empty()) << "the open project";
  CloseProject();
  EXPECT_EQ(DeleteProject("Shop"), "");
  EXPECT_FALSE(PathExists(box.Projects() + "Shop"));
}

TEST(ProjectJobsTest, BackupDeletionSparesForeignFiles) {
  ProjectSandbox box;
  box.MakeProject("Shop");
  const std::string backups = ProjectBackupFolderOf("Shop");
  // rfind from position 0 finds a match at the start or none, which makes this a prefix test.
  EXPECT_EQ(backups.rfind(box.App() + "backup/", 0), 0u) << backups;
  // Write takes a path relative to the sandbox root, so the root is cut off the front. The names
  // mix backup files with two that merely resemble them or are unrelated.
  for (const char* name : {"_2024.zip", "25.rvf", "25.rvf4", "Web.xml", "web.ini", "notes.txt", "x.rvf"})
    box.root.Write(backups.substr(box.root.path().size()) + name, "x");
  DeleteProjectBackups(backups);
  std::vector<std::string> left;
  for (const FolderEntry& entry : ListFolderEntries(backups)) left.push_back(entry.name);
  std::sort(left.begin(), left.end());
  // "25.rvf" goes but "x.rvf" stays, so the extension alone does not mark a file as a backup.
  EXPECT_EQ(left, (std::vector<std::string>{"notes.txt", "x.rvf"}));

  // With the two foreign files gone, nothing remains after the next deletion and the folder itself
  // is removed too.
  for (const char* name : {"notes.txt", "x.rvf"}) fs::remove(backups + name);
  box.root.Write(backups.substr(box.root.path().size()) + "_1.zip", "x");
  DeleteProjectBackups(backups);
  EXPECT_FALSE(PathExists(ExcludeTrailingSlash(backups)));
}

TEST(ProjectJobsTest, RenameAndDuplicateRefuseEscapesAndUsedNames) {
  ProjectSandbox box;
  const std::string shop = box.MakeProject("Shop");
  box.MakeProject("Used");
  // Two names that lead out of the folder, one in use, one empty and one blank; both jobs must
  // refuse them all.
  for (const char* name : {"../x", "..", "Used", "", " "}) {
    EXPECT_FALSE(RenameProject("Shop", name).empty()) << name;
    EXPECT_FALSE(DuplicateProject("Shop", name).empty()) << name;
  }
  EXPECT_TRUE(PathExists(shop + "Web.xml"));
  EXPECT_FALSE(PathExists(box.App() + "x"));
  EXPECT_FALSE(PathExists(box.Projects() + "_.._x/Web.xml") && PathExists(box.Projects() + "Shop"));

  // Duplicated first, while Shop still has its old name to copy from.
  EXPECT_EQ(DuplicateProject("Shop", "Copy"), "");
  EXPECT_EQ(ReadFileBytes(box.Projects() + "Copy/Web.xml"), ReadFileBytes(shop + "Web.xml"));
  EXPECT_EQ(RenameProject("Shop", "Renamed"), "");
  EXPECT_FALSE(PathExists(box.Projects() + "Shop"));
  EXPECT_TRUE(PathExists(box.Projects() + "Renamed/Web.xml"));
}

// The project lies outside the projects folder, so it is known by its full path and the list entry
// has to change with the folder.
TEST(ProjectJobsTest, ExternalRenameKeepsTheListCurrent) {
  ProjectSandbox box;
  box.MakeProject("Ext", "Web.xml", box.root.path() + "elsewhere/");
  const std::string old = box.root.path() + "elsewhere/Ext";
  AddToProjectList(old);
  EXPECT_EQ(RenameProject(old, "Moved"), "");
  const std::string list = LoadTextFile(ProjectListFile());
  // The line break is part of the search, so a longer path that merely starts with the old one
  // would not match.
  EXPECT_EQ(list.find(old + "\r\n"), std::string::npos);
  EXPECT_NE(list.find(box.root.path() + "elsewhere/Moved\r\n"), std::string::npos);
}

TEST(ProjectJobsTest, ProjectFromBackup) {
  ProjectSandbox box;
  const std::string table = ProjectSandbox::FixtureTable();
  const std::string zips = box.root.path();

  // Web.xml at the top of the archive: its files go straight into the new project folder.
  WriteZip(zips + "flat.zip", {{"Web.xml", table}, {"web.ini", "FOOTERS=22|\r\n"}});
  EXPECT_EQ(CreateProjectFromBackup(zips + "flat.zip", "Flat"), "");
  EXPECT_EQ(ReadFileBytes(box.Projects() + "Flat/Web.xml"), table);
  EXPECT_FALSE(CreateProjectFromBackup(zips + "flat.zip", "Flat").empty()) << "a used name";

  // The folder holding Web.xml becomes the project, so "site/sub/images/a.txt" lands in
  // "Nested/images/a.txt" and no "site" folder remains.
  WriteZip(zips + "nested.zip", {{"site/sub/Web.xml", table}, {"site/sub/images/a.txt", "a"}, {"site/x.txt", "x"}});
  EXPECT_EQ(CreateProjectFromBackup(zips + "nested.zip", "Nested"), "");
  EXPECT_EQ(FindTableFile(box.Projects() + "Nested/"), box.Projects() + "Nested/Web.xml");
  EXPECT_TRUE(PathExists(box.Projects() + "Nested/images/a.txt"));
  EXPECT_FALSE(PathExists(box.Projects() + "Nested/site"));

  WriteZip(zips + "none.zip", {{"readme.txt", "no project"}});
  EXPECT_EQ(CreateProjectFromBackup(zips + "none.zip", "None"), "This backup does not contain vellomar project!");
  // A failed attempt must leave no folder behind, or the name would be taken on the next try.
  EXPECT_FALSE(PathExists(box.Projects() + "None"));

  // One entry leading out of the folder refuses the whole archive. The good Web.xml before it must
  // not leave a half-made project.
  WriteZip(zips + "escape.zip", {{"Web.xml", table}, {"../escape.txt", "out"}});
  EXPECT_FALSE(CreateProjectFromBackup(zips + "escape.zip", "Escape").empty());
  EXPECT_FALSE(PathExists(box.Projects() + "escape.txt"));
  EXPECT_FALSE(PathExists(box.Projects() + "Escape"));
}

TEST(ProjectJobsTest, InfoAndSaveAsTarget) {
  ProjectSandbox box;
  const std::string shop = box.MakeProject("Shop");
  // Replaces the sandbox project's settings, so the values expected below come from here.
  box.root.Write("app/data/Shop/web.ini",
                 "WEBDEFTEMPLATE=vandel21\r\nWEBDEFTEMPLATESTYLE=v5\r\nTESTSITEURL=http://test.example\r\n");
  const ProjectInfo info = ReadProjectInfo("Shop", "index.html");
  EXPECT_EQ(info.templateText, "vandel21/v5");
  EXPECT_EQ(info.url, "http://test.example");
  EXPECT_EQ(info.offlineUrl, shop + "web/index.html");
  EXPECT_EQ(info.notesFile, shop + "notes.rtf");

  // Shared by all cases: it starts empty and must still be empty after each refusal.
  std::string target;
  const struct {
    // The name ".." is reported as empty, like a missing one.
    std::string folder, name, message;
  } cases[] = {
      {"", "New", "Can not create project in this directory!"},
      {box.root.path() + "out", "", "Project name is empty!"},
      {box.root.path() + "out", "..", "Project name is empty!"},
      {ExcludeTrailingSlash(shop), "New", "Can not save project in another project!"},
      {ExcludeTrailingSlash(box.Projects()), "Shop", "Project with same name already exists in this directory!"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSaveAsTarget(c.folder, c.name, target), c.message) << c.folder << "|" << c.name;
    EXPECT_EQ(target, "");
  }
  // Neither "out" nor "deeper" was made by this test, yet the accepted target exists as a folder
  // afterwards. The colon in "a:b" becomes an underscore.
  EXPECT_EQ(CheckSaveAsTarget(box.root.path() + "out/deeper", "a:b", target), "");
  EXPECT_EQ(target, box.root.path() + "out/deeper/a_b");
  EXPECT_TRUE(IsFolder(target));
}

}  // namespace
}  // namespace vlm
