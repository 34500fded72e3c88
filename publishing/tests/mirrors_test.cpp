// The mirror list, the check list's edit and switching the main account with a mirror.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "publishing/core/mirrors/mirror_switch.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "site/core/settings/stored_passwords.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// Exercises reading the mirror list, editing a mirror's include line and exchanging the main
// account with a mirror, all starting from this one ini text. The backup block has a value for
// each exchanged setting, asia_2 has only a host, and ../evil is listed without a block. Tests
// that need files write them below the sandbox root, where app/data/Site/ is the folder Project()
// names.
constexpr const char* kMirrors =
    "[MIRRORS]\r\nbackup\r\n../evil\r\nasia_2\r\n[END]\r\n"
    "[backup]\r\nFTPHOST=ftp.backup.test\r\nFTPHOSTSUBDIR=/www\r\nFTPPASSIVE=FALSE\r\nFTPUSERID=bob\r\n"
    "FTPUSERPWD=ENC1:broken\r\nFTPINCLUDE=TRUE\r\nSITEURL=http://backup.test/\r\nFTPSSL=2\r\n[END]\r\n"
    "[asia_2]\r\nFTPHOST=ftp.asia.test\r\n[END]\r\n";

TEST(MirrorsTest, ListSkipsNamesOutsideTheDialogForm) {
  SettingsSandbox box;
  std::string text = "kept";
  EXPECT_TRUE(ReadMirrorList(box.Project(), text).empty());  // no file: text stays
  EXPECT_EQ(text, "kept");
  box.root.Write("app/data/Site/mirrors.ini", kMirrors);
  EXPECT_EQ(ReadMirrorList(box.Project(), text), (std::vector<std::string>{"backup", "asia_2"}));
  // The caller gets the whole file text, refused name included; only the returned list is
  // filtered.
  EXPECT_EQ(text, kMirrors);
  EXPECT_TRUE(box.messages.Contains("\"../evil\""));
  // A mirror's name becomes the start of file names such as backuponserver.txt, so a slash or dots
  // could lead out of the project folder.
  for (const char* name : {"Backup", "a b", "a/b", "", ".."}) EXPECT_FALSE(IsValidMirrorName(name)) << name;
  EXPECT_TRUE(IsValidMirrorName("m%2_x9"));
}

TEST(MirrorsTest, CheckListWritesTheMirrorsOwnIncludeLine) {
  std::string text = SetMirrorInclude(kMirrors, "backup", false);
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "backup"), "FTPINCLUDE"), "FALSE");
  text = SetMirrorInclude(text, "asia_2", true);
  // asia_2 had no FTPINCLUDE line, so one is added at the end of its block, while backup's
  // existing line was replaced. A block's text runs from behind its heading up to [END], which is
  // why it starts with a line break.
  EXPECT_EQ(MirrorBlock(text, "asia_2"), "\r\nFTPHOST=ftp.asia.test\r\nFTPINCLUDE=TRUE\r\n");
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "backup"), "FTPHOST"), "ftp.backup.test");
}

TEST(MirrorsTest, SwitchExchangesAccountsAndTheirLists) {
  SettingsSandbox box;
  const std::string project = box.Project();
  box.root.Write("app/data/Site/onserver.txt", "main-server\r\n");
  box.root.Write("app/data/Site/webupload.txt", "main-history|1|\r\n");
  box.root.Write("app/data/Site/backuponserver.txt", "backup-server\r\n");
  box.root.Write("app/data/Site/backupwebupload.txt", "backup-history|2|\r\n");
  std::string text = kMirrors;
  // The blanks around the user and the password are deliberate: the checks below expect both to be
  // stored trimmed.
  FtpAccountFields main{"ftp.main.test", "/html", " alice ", " s3cret ", true, 0};
  std::string companyUrl = "http://main.test/";
  ASSERT_TRUE(SwitchMirror(project, text, "backup", main, companyUrl));

  EXPECT_EQ(LoadTextFile(project + "onserver.txt"), "backup-server\r\n");
  EXPECT_EQ(LoadTextFile(project + "backuponserver.txt"), "main-server\r\n");
  EXPECT_EQ(LoadTextFile(project + "webupload.txt"), "backup-history|2|\r\n");
  EXPECT_EQ(LoadTextFile(project + "backupwebupload.txt"), "main-history|1|\r\n");

  const std::string written = LoadTextFile(project + "mirrors.ini");
  EXPECT_EQ(written, text);
  const std::string block = MirrorBlock(written, "backup");
  EXPECT_EQ(MirrorValue(block, "FTPHOST"), "ftp.main.test");
  EXPECT_EQ(MirrorValue(block, "FTPUSERID"), "alice");
  EXPECT_EQ(MirrorValue(block, "SITEURL"), "http://main.test/");
  // The mirror's block is written anew from the main account, so the FTPINCLUDE=TRUE it had is
  // gone.
  EXPECT_EQ(block.find("FTPINCLUDE"), std::string::npos);
  const std::string stored = MirrorValue(block, "FTPUSERPWD");
  EXPECT_TRUE(stored.starts_with("ENC1:")) << stored;
  // Searches the whole file, so a readable copy of the password in another block would fail too.
  EXPECT_EQ(written.find("s3cret"), std::string::npos);
  EXPECT_EQ(RevealPassword(stored, PasswordLegacy::kShifted), "s3cret");

  EXPECT_EQ(main.host, "ftp.backup.test");
  EXPECT_EQ(main.remoteFolder, "/www");
  EXPECT_FALSE(main.passive);
  EXPECT_EQ(main.sslType, 2);
  EXPECT_EQ(main.userId, "bob");
  EXPECT_EQ(companyUrl, "http://backup.test/");
  EXPECT_NE(MirrorBlock(written, "asia_2"), "");  // other mirrors untouched

  // Switching back restores the lists.
  ASSERT_TRUE(SwitchMirror(project, text, "backup", main, companyUrl));
  // After the first switch the backup block holds the old main account, so the same call undoes
  // it. The password survives being stored and revealed, but comes back as "s3cret" without its
  // blanks.
  EXPECT_EQ(LoadTextFile(project + "onserver.txt"), "main-server\r\n");
  EXPECT_EQ(main.password, "s3cret");
  // The first name is refused although [MIRRORS] lists it; the second is well formed but has no
  // block.
  EXPECT_FALSE(SwitchMirror(project, text, "../evil", main, companyUrl));
  EXPECT_FALSE(SwitchMirror(project, text, "nosuch", main, companyUrl));
}

}  // namespace
}  // namespace vlm
