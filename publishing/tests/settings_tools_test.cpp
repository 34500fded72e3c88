// The settings dialog's tools that act on files: the mirror editor, the
// history resets and the page scripts and headers.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/settings/history_reset.h"
#include "publishing/core/settings/mirror_editor.h"
#include "publishing/core/settings/script_blocks.h"
#include "publishing/core/settings/test_pages.h"
#include "platform/testing/command_output.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// Exercises the settings dialog's tools on real text and files: adding and removing mirrors in the
// ini text, resetting upload histories, saving page scripts and headers, and filling the test
// pages and the MySQL script. The mirror tools work on a string the caller keeps, while the
// history and script tools change files in the sandbox project. Many checks compare whole texts,
// so line breaks and the order of blocks count as part of the result.
TEST(SettingsToolsTest, AddMirrorNormalisesTheNameAndRefusesUsedOnes) {
  SettingsSandbox box;
  std::string text = "[MIRRORS]\r\n[END]";
  // Capitals become small letters, and the blank and the exclamation mark each become an
  // underscore.
  EXPECT_EQ(AddMirror(text, "Backup Server!"), "backup_server_");
  EXPECT_EQ(MirrorNames(text), std::vector<std::string>{"backup_server_"});
  const std::string block = MirrorBlock(text, "backup_server_");
  EXPECT_EQ(block, "\r\nFTPHOST=\r\nFTPHOSTSUBDIR=\r\nFTPPASSIVE=TRUE\r\nFTPUSERID=\r\nFTPUSERPWD=\r\nFTPINCLUDE=\r\n");
  const std::string before = text;
  // The second answer turns into backup_server_ as well and so counts as used. MIRRORS and end
  // would clash with the ini's own [MIRRORS] and [END] marks. A refusal returns an empty name and
  // must leave the text untouched.
  for (const char* answer : {"Backup Server!", "backup?server#", "", "MIRRORS", "end"}) {
    EXPECT_EQ(AddMirror(text, answer), "") << answer;
    EXPECT_EQ(text, before) << answer;
  }
  EXPECT_TRUE(box.messages.Contains("mirror name already used!"));
  EXPECT_EQ(AddMirror(text, "ba%2"), "ba%2");
  EXPECT_EQ(MirrorNames(text), (std::vector<std::string>{"backup_server_", "ba%2"}));
}

TEST(SettingsToolsTest, RemoveMirrorKeepsNamesThatContainIt) {
  std::string text = "[MIRRORS]\r\n[END]";
  // "a" is part of both other names, so a removal that searched for the bare letter would damage
  // them.
  for (const char* name : {"ba", "a", "ab"}) AddMirror(text, name);
  // The key is given in small letters but must fill the existing FTPHOST line.
  text = SetMirrorValue(text, "ba", "ftphost", "ftp.ba.test");
  text = SetMirrorValue(text, "a", "SITEURL", "http://a.test/");
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "ba"), "FTPHOST"), "ftp.ba.test");
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "a"), "SITEURL"), "http://a.test/");
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "a"), "FTPHOST"), "");
  RemoveMirror(text, "a");
  EXPECT_EQ(MirrorNames(text), (std::vector<std::string>{"ba", "ab"}));
  EXPECT_EQ(MirrorBlock(text, "a"), "");
  EXPECT_EQ(MirrorValue(MirrorBlock(text, "ba"), "FTPHOST"), "ftp.ba.test");
  EXPECT_NE(MirrorBlock(text, "ab"), "");
  // Removing a block must not leave an empty line behind, or repeated edits would make the file
  // grow.
  EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << text;
}

TEST(SettingsToolsTest, HistoryResets) {
  SettingsSandbox box;
  const std::string project = box.Project();
  // Three pairs of lists: the main account's without a prefix, the mirror's with its name in
  // front, and the local folder's ending in _dir. Each has one line under vlm_data/ and one
  // outside it.
  for (const char* name :
       {"onserver.txt", "webupload.txt", "m1onserver.txt", "m1webupload.txt", "onserver_dir.txt", "webupload_dir.txt"})
    box.root.Write(std::string("app/data/Site/") + name, "index.html|1|\r\nvlm_data/page.VLM.php|2|\r\n");
  // Called with false, this strips the vlm_data/ lines from the main account's lists and leaves
  // the local folder's as they were.
  DropDataUploadHistory(project, false);
  EXPECT_EQ(box.root.Read("app/data/Site/webupload.txt"), "index.html|1|\r\n");
  EXPECT_EQ(box.root.Read("app/data/Site/onserver.txt"), "index.html|1|\r\n");
  EXPECT_EQ(box.root.Read("app/data/Site/webupload_dir.txt"), "index.html|1|\r\nvlm_data/page.VLM.php|2|\r\n");
  // A list that does not exist is passed over and not created empty.
  DropDataLines(project + "missing.txt");
  EXPECT_FALSE(IsFile(project + "missing.txt"));

  // The kinds are deleted one after another, each followed by a check that a later kind's file is
  // still there, so the order of these calls matters.
  DeleteUploadHistory(project, HistoryKind::kMirror, "m1");
  EXPECT_FALSE(IsFile(project + "m1webupload.txt"));
  EXPECT_FALSE(IsFile(project + "m1onserver.txt"));
  EXPECT_TRUE(IsFile(project + "webupload.txt"));
  DeleteUploadHistory(project, HistoryKind::kMainAccount);
  EXPECT_FALSE(IsFile(project + "webupload.txt"));
  EXPECT_FALSE(IsFile(project + "onserver.txt"));
  EXPECT_TRUE(IsFile(project + "webupload_dir.txt"));
  DeleteUploadHistory(project, HistoryKind::kLocalFolder);
  EXPECT_FALSE(IsFile(project + "webupload_dir.txt"));
  EXPECT_FALSE(IsFile(project + "onserver_dir.txt"));
}

TEST(SettingsToolsTest, ScriptBlockNames) {
  // The mobile flag puts MOBILE_ in front of the block name. Global scripts have no mobile form
  // and an unknown tab has no block, so both give an empty name. The doubled backslash is a C++
  // escape: the name ends in a single one.
  const struct {
    const char* tab;
    bool mobile;
    const char* block;
  } cases[] = {{"META", false, "META"},          {"META", true, "MOBILE_META"},
               {"<HEAD>...", false, "HEAD_TOP"}, {"</HEAD>", true, "MOBILE_HEAD_BOTTOM"},
               {"...</BODY>", false, "/BODY"},   {"<BODY>...", true, "MOBILE_BODY\\"},
               {"DOC_TOP", false, "DOC_TOP"},    {"GLOBAL SCRIPTS", false, "GLOBAL_JS"},
               {"GLOBAL SCRIPTS", true, ""},     {"other", false, ""}};
  for (const auto& c : cases) EXPECT_EQ(ScriptBlockName(c.tab, c.mobile), c.block) << c.tab << c.mobile;
}

TEST(SettingsToolsTest, MetaBlockIsSavedAndAnEmptyOneRemovesTheFile) {
  SettingsSandbox box;
  box.WriteWebIni("");
  auto settings = box.Open();
  const std::string siteIni = box.Project() + "site.ini";
  // The text is trimmed before it is stored, so the trimmed form saved again further down counts
  // as unchanged and returns false.
  EXPECT_TRUE(SaveScriptBlock(*settings, "META", "  <meta name=\"robots\" content=\"all\">\r\n"));
  EXPECT_EQ(box.root.Read("app/data/Site/site.ini"), "\r\n[META]<meta name=\"robots\" content=\"all\">[END]\r\n");
  EXPECT_EQ(ReadScriptBlock(*settings, "META"), "<meta name=\"robots\" content=\"all\">");
  EXPECT_FALSE(SaveScriptBlock(*settings, "META", "<meta name=\"robots\" content=\"all\">"));  // unchanged

  EXPECT_TRUE(SaveScriptBlock(*settings, "DOC_TOP", "<!-- top -->"));
  // Replacing one block must keep the other in the same file.
  EXPECT_TRUE(SaveScriptBlock(*settings, "META", "<meta name=\"x\">"));
  const std::string both = box.root.Read("app/data/Site/site.ini");
  EXPECT_EQ(GetTextSection(both, "META", false), "<meta name=\"x\">");
  EXPECT_EQ(GetTextSection(both, "DOC_TOP", false), "<!-- top -->");

  EXPECT_TRUE(SaveScriptBlock(*settings, "META", ""));
  EXPECT_EQ(GetTextSection(box.root.Read("app/data/Site/site.ini"), "META", false), "");
  // DOC_TOP is the last block left, and emptying it deletes site.ini instead of leaving an empty
  // file.
  EXPECT_TRUE(SaveScriptBlock(*settings, "DOC_TOP", ""));
  EXPECT_FALSE(IsFile(siteIni));
}

TEST(SettingsToolsTest, GlobalScriptsRewriteScriptsJs) {
  SettingsSandbox box;
  box.WriteWebIni("");
  auto settings = box.Open();
  // The opening mark is in small letters here; it must be found all the same and is written back
  // in capitals.
  box.root.Write("app/data/Site/web/documents/scripts.js",
                 "var a=1;\r\n//[global_js]\r\nold();\r\n//[END]\r\nvar b=2;\r\n");
  EXPECT_TRUE(SaveScriptBlock(*settings, "GLOBAL_JS", "track();"));
  EXPECT_EQ(box.root.Read("app/data/Site/web/documents/scripts.js"),
            "var a=1;\r\n//[GLOBAL_JS]\r\ntrack();\r\n//[END]\r\nvar b=2;\r\n");
  EXPECT_TRUE(settings->USE_GLOBAL_JS);
  EXPECT_EQ(WithGlobalScripts("x();\r\n", "y();"), "x();\r\n//[GLOBAL_JS]\r\ny();\r\n//[END]\r\n");
  // An opening mark without its end mark claims everything after it, so "rest" is dropped.
  EXPECT_EQ(WithGlobalScripts("x();\r\n//[GLOBAL_JS]\r\nrest", "y();"), "x();\r\n//[GLOBAL_JS]\r\ny();\r\n//[END]\r\n");
  // Empty scripts clear the setting but keep both marks, so a later save finds its place between
  // the two variables again.
  EXPECT_TRUE(SaveScriptBlock(*settings, "GLOBAL_JS", ""));
  EXPECT_FALSE(settings->USE_GLOBAL_JS);
  EXPECT_EQ(box.root.Read("app/data/Site/web/documents/scripts.js"),
            "var a=1;\r\n//[GLOBAL_JS]\r\n\r\n//[END]\r\nvar b=2;\r\n");
}

TEST(SettingsToolsTest, TestPagesAreStampedAndServerTextsEscaped) {
  // Only the backslash form of the address yields a folder: the part behind the host, with its
  // closing backslash. Forward slashes or a bare host give an empty text.
  EXPECT_EQ(ExpectedFirstFolder("http:\\\\host.test\\site\\"), "site\\");
  EXPECT_EQ(ExpectedFirstFolder("http://host.test/site/"), "");
  EXPECT_EQ(ExpectedFirstFolder("http:\\\\host.test"), "");
  const std::string page = "<html><head><title>old</title></head><body><!--remote-->x<!--/remote--></body></html>";
  EXPECT_EQ(StampTestPage(page, "14.12.2026 21:00:00", "<br><br><br>"),
            "<html><head><title>14.12.2026 21:00:00</title></head><body><!--remote--><br><br><br><!--/remote-->"
            "</body></html>");
  EXPECT_EQ(SuggestedFolderRemark("www", "www"), "<br><br><br>");
  EXPECT_EQ(SuggestedFolderRemark("public_html", "www"), "<br>Please define \"public_html\" as remote folder!");
  // The log and the error come from the server, so their <, > and & are escaped and line breaks
  // become <br>; the template's own tags stay as they are.
  EXPECT_EQ(TestErrorPage("<p>%ERROR%</p><pre>%LOG%</pre>", "No such directory: <x>", true, "a & b\r\n550 <no>"),
            "<p><b>Remote folder is wrong or not matching Project URL!</b><br>No such directory: &lt;x&gt;</p>"
            "<pre>a &amp; b<br>550 &lt;no&gt;</pre>");
  EXPECT_EQ(BackupItemCaption("b20261214_2105.zip", ""), "2026-12-14 21:05");
  EXPECT_EQ(BackupItemCaption("b20261214_2105_fullbackup.zip", ""), "2026-12-14 21:05 (Full Backup)");
  // This name carries no date, so the caption falls back on the time passed in; the names above
  // supply their own.
  EXPECT_EQ(BackupItemCaption("_fullbackup.zip", "2026-12-01 10:00"), "2026-12-01 10:00 (Full Backup)");
}

TEST(SettingsToolsTest, MySqlScriptKeepsAnyPasswordInsideItsLiteral) {
  testing::TempFolder folder;
  // Holds the characters with a meaning in PHP strings: both quotes, the backslash and the dollar
  // sign.
  const std::string password = "p'a\"s\\s$x";
  const std::string script =
      "<?php\n$server='%SERVER%'; $db='%DATABASE%'; $user='%USER%'; $pw='%PASSWORD%'; $hash='%somehash%';\n";
  const std::string file = folder.Write("mysql.php", FillMySqlScript(script, {"localhost", "db", "u", password, "h"}));
  // php -l only checks the syntax, so a quote that ended the literal early would show here. Needs
  // php on the machine.
  EXPECT_EQ(testing::RunCommand("php -l " + file).exitCode, 0);
  // The second script includes the filled one and prints only $pw, so the output can be compared
  // with the password character by character.
  const std::string printer = folder.Write("print.php", "<?php include '" + file + "'; echo $pw;");
  EXPECT_EQ(testing::CommandOutput("php " + printer), password);
}

}  // namespace
}  // namespace vlm
