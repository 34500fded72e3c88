// Application options: the default folders as stored, and moving every
// project's backups to a new folder.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "site/core/backup/backup.h"
#include "site/core/dialogs/app_options_model.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// Checks how the application options store folders and how a new backup folder reaches the
// projects. Each test works in its own sandbox and judges by return values and by the text of the
// settings files on disk. Moving the backups is tested with one project open as well, since its
// settings live both in memory and in its file.
TEST(AppOptionsTest, ProjectsFolderIsStoredSlashEndedAndTheDataFolderAsEmpty) {
  ProjectSandbox box;
  const std::pair<std::string, std::string> rows[] = {{"", ""},
                                                      {"  ", ""},
                                                      {"/srv/sites", "/srv/sites/"},
                                                      {"/srv/sites/", "/srv/sites/"},
                                                      {box.App() + "data", ""},
                                                      {box.App() + "data/", ""},
                                                      {"C:\\Sites", "C:/Sites/"}};
  for (const auto& [typed, stored] : rows) EXPECT_EQ(NormaliseProjectsPath(typed), stored) << typed;

  AppOptionsModel model;
  model.Load(box.app);
  // Set after Load, which would otherwise fill the field from the settings again.
  model.projectsFolder = box.App() + "data/";
  model.autoUpdate = false;
  ASSERT_TRUE(model.Save(box.app));
  EXPECT_EQ(box.app.PROJECTS_PATH, "");
  EXPECT_NE(box.root.Read("app/data/vlm.ini").find("AUTOUPDATE FALSE"), std::string::npos);
}

TEST(AppOptionsTest, ApplyToAllProjectsMovesEveryProjectToTheDefaultFolder) {
  ProjectSandbox box;
  const std::string elsewhere = box.root.path() + "elsewhere/";
  for (const char* name : {"alpha", "beta", "gamma"}) {
    const std::string project = box.MakeProject(name);
    box.root.Write(project.substr(box.root.path().size()) + "web.ini",
                   ProjectSandbox::FixtureSettings() + "BACKUPDIR=" + elsewhere + "\r\nCOMPANYNAME=x\r\n");
    box.root.Write("elsewhere/" + std::string(name) + "/_backup.zip", name);
  }
  box.MakeProject("nosettings");
  // This fourth project has no settings file, so it must not be counted: the call below returns 3,
  // not 4.
  DeleteFiles(box.Projects() + "nosettings/web.ini");

  // beta is open with the old folder already read into memory, besides the line in its file.
  auto open = std::make_unique<TWebIni>(box.Projects() + "beta/", false, "beta");
  TWebIni* before = SetWebIni(open.get());
  EXPECT_EQ(ApplyBackupDirToAllProjects(""), 3);
  for (const char* name : {"alpha", "beta", "gamma"}) {
    const std::string text = box.root.Read("app/data/" + std::string(name) + "/web.ini");
    // The line breaks on both sides prove that the whole line is empty after the equals sign, not
    // just that it starts so.
    EXPECT_NE(text.find("\r\nBACKUPDIR=\r\n"), std::string::npos) << name;
    EXPECT_EQ(box.root.Read("app/backup/" + std::string(name) + "/_backup.zip"), name);
    EXPECT_TRUE(IsFile(elsewhere + name + "/_backup.zip")) << "the old backups stay";
  }
  EXPECT_NE(box.root.Read("app/data/alpha/web.ini").find("COMPANYNAME=x"), std::string::npos)
      << "only the line changes";

  // The open project writes the new folder when it is saved at its close.
  open->SaveSettings();
  // Had the open settings kept the old folder, this save would have written it back over the
  // changed line.
  EXPECT_NE(box.root.Read("app/data/beta/web.ini").find("\r\nBACKUPDIR=\r\n"), std::string::npos);

  // Nothing is left to move.
  EXPECT_EQ(ApplyBackupDirToAllProjects(""), 0);
  // The default folder written out in full counts as the same as the empty value, so again no
  // project changes.
  EXPECT_EQ(ApplyBackupDirToAllProjects(box.App() + "backup/"), 0);
  // Must come before the end of the test, where the settings object is destroyed while it would
  // still be the current one.
  SetWebIni(before);
}

TEST(AppOptionsTest, AProjectWithoutTheLineGetsOne) {
  ProjectSandbox box;
  box.MakeProject("solo");
  const std::string target = box.root.path() + "safe";
  EXPECT_EQ(ApplyBackupDirToAllProjects(target), 1);
  // The folder was given without a closing slash and is stored with one.
  EXPECT_NE(box.root.Read("app/data/solo/web.ini").find("BACKUPDIR=" + target + "/\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vlm
