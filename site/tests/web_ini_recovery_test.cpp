/*
 * Checks what opening a project does with its web.ini: a file with a template is copied to the
 * backup folder, while an empty or missing one is made good from that copy, from a backup zip or
 * from defaults. Each test puts its files into a SettingsSandbox first, because recovery runs
 * during the open. It then compares the loaded fields with the files on disk, as a value can be
 * recovered in memory while web.ini stays as it was.
 */
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "platform/zip/archive_writer.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// A backup zip holding the given files (name → content).
void WriteZip(const SettingsSandbox& box, const std::string& zipPath,
              std::initializer_list<std::pair<std::string, std::string>> files) {
  std::string error;
  auto writer = zip::ArchiveWriter::Open(zipPath, &error);
  // ASSERT macros return from the function they stand in, so a fatal failure ends this helper but
  // not the test that called it.
  ASSERT_TRUE(writer) << error;
  int n = 0;
  for (const auto& [name, content] : files) {
    // The running number gives each source a file of its own, so entry names with folders in them
    // cannot collide under zipsrc.
    std::string source = box.root.Write("zipsrc/" + std::to_string(n++), content);
    ASSERT_TRUE(writer->AddFile(source, name, &error)) << error;
  }
  ASSERT_TRUE(writer->Commit(nullptr, &error)) << error;
}

TEST(WebIniRecoveryTest, GoodFileIsCopiedToTheBackupFolder) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  box.Open();
  EXPECT_EQ(box.root.Read("app/backup/Site/web.ini"), "WEBDEFTEMPLATE=tpl\n");
}

TEST(WebIniRecoveryTest, EmptyFileIsRestoredFromTheBackupCopy) {
  SettingsSandbox box;
  box.root.Write("app/backup/Site/web.ini", "WEBDEFTEMPLATE=saved\r\nSITELANGUAGES=Dansk|\r\n");
  box.WriteWebIni("");
  auto ini = box.Open();
  EXPECT_EQ(ini->WEBDEFTEMPLATE, "saved");
  EXPECT_EQ(ini->SITELANGUAGES, "Dansk|");
  // Compared byte for byte, CRLF included: the backup text itself comes back, not a fresh save of
  // the parsed settings.
  EXPECT_EQ(box.ReadWebIni(), "WEBDEFTEMPLATE=saved\r\nSITELANGUAGES=Dansk|\r\n");
  EXPECT_EQ(box.root.Read("app/backup/Site/web.ini"), "WEBDEFTEMPLATE=saved\r\nSITELANGUAGES=Dansk|\r\n");
  EXPECT_TRUE(box.messages.messages.empty());
}

TEST(WebIniRecoveryTest, NewestZipBackupHoldingSettingsIsUsedWithoutWritingTheFile) {
  SettingsSandbox box;
  // Makes the Site backup folder exist without a plain web.ini copy, which leaves the zips as the
  // only source.
  box.root.Write("app/backup/Site/.keep", "");
  WriteZip(box, box.App() + "backup/Site/_20240105-0930.zip",
           {{"web.ini", "WEBDEFTEMPLATE=fromzip\r\nSITELANGUAGES=Suomi|\r\n"}, {"Web.xml", "<x/>"}});
  // Newer than the first archive but without a web.ini, so the search has to go on to an older
  // one.
  WriteZip(box, box.App() + "backup/Site/_20240106-1000.zip", {{"Web.xml", "<x/>"}});
  // The latest date of the three and it does hold a web.ini, yet a _php_ archive must be passed
  // over.
  WriteZip(box, box.App() + "backup/Site/_20240107-1000_php_.zip", {{"web.ini", "WEBDEFTEMPLATE=php\r\n"}});
  box.WriteWebIni("");

  auto ini = box.Open();
  EXPECT_EQ(ini->WEBDEFTEMPLATE, "fromzip");
  EXPECT_EQ(ini->SITELANGUAGES, "Suomi|");
  EXPECT_EQ(box.ReadWebIni(), "") << "reaches the file at the next save";
  EXPECT_TRUE(IsFolder(box.App() + "backup/temp_restore/"));
  EXPECT_TRUE(ListFolderEntries(box.App() + "backup/temp_restore/").empty());
  ini->SaveSettings();
  EXPECT_NE(box.ReadWebIni().find("WEBDEFTEMPLATE=fromzip\r\n"), std::string::npos);
}

TEST(WebIniRecoveryTest, NothingToRecoverGivesOneEnglishLanguage) {
  SettingsSandbox box;
  auto ini = box.Open();
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, "Missing web.ini. Web.ini recreated with default settings!");
  EXPECT_EQ(ini->SITELANGUAGES, "English|");
  EXPECT_EQ(ini->FOOTERS, "22|");
  EXPECT_EQ(ini->WEBDEFTEMPLATE, "vandel21");
  EXPECT_FALSE(box.root.Exists("app/data/Site/web.ini"));
}

TEST(WebIniRecoveryTest, FileWithoutTemplateKeysKeepsItsOwnValues) {
  SettingsSandbox box;
  box.WriteWebIni("SITELANGUAGES=English|Norsk|\nFOOTERS=22|30|\n");
  auto ini = box.Open();
  EXPECT_EQ(ini->SITELANGUAGES, "English|Norsk|");
  EXPECT_EQ(ini->FOOTERS, "22|30|");
  EXPECT_TRUE(box.messages.messages.empty());
  EXPECT_FALSE(box.root.Exists("app/backup/Site/web.ini")) << "only good files are copied";
}

TEST(WebIniRecoveryTest, UnreadableFileStopsTheOpen) {
  SettingsSandbox box;
  // Writing a file below web.ini/ turns web.ini into a folder: the path exists but cannot be read
  // as text.
  box.root.Write("app/data/Site/web.ini/inside", "a folder where the file should be");
  box.root.Write("app/data/Site/backup_web.ini", "WEBDEFTEMPLATE=stale\n");
  EXPECT_THROW(box.Open(), FileError);
}

TEST(WebIniRecoveryTest, ProjectOutsideTheProjectsFolderUsesItsQualifiedBackupFolder) {
  SettingsSandbox box;
  box.root.Write("elsewhere/Shop/web.ini", "WEBDEFTEMPLATE=tpl\n");
  TWebIni ini(box.root.path() + "elsewhere/Shop/", false, "Shop");
  std::string qualified = box.root.path() + "elsewhere/";
  // With a root of /tmp/x/ the folder becomes _tmp_x_elsewhere_Shop, so two projects named Shop in
  // different places keep separate backups.
  for (char& c : qualified)
    if (c == '/') c = '_';
  EXPECT_TRUE(box.root.Exists("app/backup/" + qualified + "Shop/web.ini"));
}

}  // namespace
}  // namespace vlm
