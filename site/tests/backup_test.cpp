/*
 * Checks when a full backup falls due, which zip files a backup listing shows, and how a project
 * entry turns into a backup folder name. The tests call the static TBackup functions directly,
 * except one that goes through opening and saving the settings, where the due flag has to last.
 * Files live under the sandbox root, and dates count in whole days.
 */
#include "site/core/backup/backup.h"

#include <gtest/gtest.h>

#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

TEST(BackupTest, FullBackupDue) {
  SettingsSandbox box;  // today is day 45352
  // With an interval of 10, 45341 lies 11 days back and is due, while 45342 lies exactly 10 back
  // and is not. When disabled, a future date moves to 45340, 12 days before today, instead of to
  // today.
  const struct {
    int interval;
    bool enabled;
    int last;
    bool due;
    int lastAfter;
  } cases[] = {
      {10, true, 45341, true, 45352},   {10, true, 45342, false, 45342},
      {10, false, 45000, false, 45000}, {10, true, 45400, true, 45352},  // a date in the future makes it due at once
      {10, false, 45400, false, 45340},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a call that never writes the flag fails.
    bool due = !c.due;
    int last = c.last;
    TBackup::IsBackupDue(c.interval, c.enabled, due, last);
    EXPECT_EQ(due, c.due) << c.last;
    EXPECT_EQ(last, c.lastAfter) << c.last;
  }
}

TEST(BackupTest, DueFullBackupSurvivesLaterSaves) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nLASTBACKUP=45000\n");
  auto ini = box.Open();
  ini->SaveSettings();
  // By now LASTBACKUP can already be today, so nothing is newly due; the flag must stay set all
  // the same.
  ini->SaveSettings();
  EXPECT_TRUE(ini->DO_FULLBACKUP);
  EXPECT_EQ(ini->LASTBACKUP, 45352);
  EXPECT_TRUE(box.Open()->DO_FULLBACKUP);
}

TEST(BackupTest, ZipListIsNewestFirstWithoutScriptBackups) {
  SettingsSandbox box;
  for (const char* name : {"_20240105-0930.zip", "_20240106-1000_fullbackup.zip", "_20240106-1000.zip",
                           "_20240107-0800_PHP_data.zip", "web.zip", "_20231231-2359_old.zip"})
    box.root.Write(std::string("b/") + name, "x");
  // Descending name order: at the same minute "_fullbackup" precedes ".zip", as an underscore
  // sorts after a dot. Names without the date prefix and those with _PHP_ are left out.
  EXPECT_EQ(TBackup::ListBackupZips(box.root.path() + "b/"),
            "_20240106-1000_fullbackup.zip\r\n_20240106-1000.zip\r\n_20240105-0930.zip\r\n_20231231-2359_old.zip\r\n");
  EXPECT_EQ(TBackup::ListBackupZips(box.root.path() + "missing/"), "");
}

TEST(BackupTest, BackupFolderNames) {
  SettingsSandbox box;
  const struct {
    std::string entry, expected;
  } cases[] = {
      {"Shop|" + box.App() + "data/|", "Shop"},       {"Shop||", "Shop"},
      {"Shop|/srv/sites/|", "_srv_sites_Shop"},       {"Shop|D:\\Sites\\|", "D__Sites_Shop"},
      {"Shop|/srv/sites/|1234.5", "_srv_sites_Shop"},
  };
  for (const auto& c : cases) EXPECT_EQ(TBackup::GetBackupFolderName(c.entry), c.expected) << c.entry;
  EXPECT_EQ(ProjectBackupFolder("/b/", "Shop", "/srv/sites/"), "/b/_srv_sites_Shop/");
  SetProjectsFolder("/srv/sites");
  EXPECT_EQ(TBackup::GetBackupFolderName("Shop|/srv/sites/|"), "Shop");
  // The projects folder is set outside the sandbox object, so it is put back to empty here.
  SetProjectsFolder("");
}

}  // namespace
}  // namespace vlm
