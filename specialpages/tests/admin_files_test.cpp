/*
 * Feeds web.ini settings to the list builders and installers of the admin back-end and checks the
 * exact text returned or the files that appear in the project's web folder. AdminSite writes the
 * settings to a scratch project and opens them, so the code under test reads them as TWebIni
 * fields. The installer tests also fill a temporary program folder with tiny scripts or archives,
 * which shows which source was picked. That folder has to be filled before the installer runs, and
 * its path goes to AdminFolders, TCentralAdmin or AdminSite itself.
 */
#include <gtest/gtest.h>

#include "foundation/testing/test_archives.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/admin_lists.h"
#include "specialpages/core/admin/admin_packages.h"
#include "specialpages/core/admin/poll_script.h"
#include "specialpages/tests/admin_site.h"

namespace vlm {
namespace {

using testing::AdminSite;

TEST(AdminListsTest, ListsOfFormsPollsAndCharsets) {
  // A bar ends an entry and an at sign splits it in two, so 12@0||15| holds three entries, the
  // middle one empty, and the closing bar does not start a fourth.
  AdminSite site(
      "LOGIN_FORMS=12@0||15|\r\nEAREA_MACROS=3@one|4|\r\nREQUEST_MACROS=contact@5|bad'name@6|\r\n"
      "POLL_USEDIDS=1||3|\r\nUNICODE2=FALSE\r\nLANG_CHARSETS=0|204|x|\r\n");
  TWebIni& s = *site.ini;
  EXPECT_EQ(GetLoginPageIds(s), "'12','','15'");
  // Here the part after the at sign counts: 3@one gives one, while 4 has no such part and still
  // keeps its place as an empty string.
  EXPECT_EQ(GetEditableAreaMacros(s), "'one',''");
  EXPECT_EQ(GetRequestFormIds(s), "'contact'=>'5','bad\\'name'=>'6'");
  EXPECT_EQ(GetNewsletterFormIds(s), "");
  // Unlike the login list, this one drops the empty entry, and a comma comes before the first name
  // too, so the text can follow other array items.
  EXPECT_EQ(GetPollTemplateList(s), ",'poll_1','poll_3'");
  // The x is no number and gets the same charset as 0, which keeps the list at one entry per
  // language.
  EXPECT_EQ(GetSiteCharsets(s), "\"iso-8859-1\",\"Windows-1251\",\"iso-8859-1\"");
  s.UNICODE2 = true;
  EXPECT_EQ(GetSiteCharsets(s), "\"UTF-8\",\"UTF-8\",\"UTF-8\"");
}

TEST(AdminListsTest, PollArrayFromThePollsOfTheLastBuild) {
  const std::string polls =
      "[1]\r\n<title>A</title><rev>2</rev><data>x\r\ny</data><lang>en</lang>"
      "<css>.p1{}</css>[END]\r\n[3]\r\n<title>C</title>[END]\r\n";
  // Poll 9 has no record and is skipped. The comma depends on the place in the id list: poll 1 is
  // followed by 9 and keeps its comma, poll 3 stands last and has none. The line break inside the
  // data becomes a bar.
  const struct {
    const char *ids, *array;
  } cases[] = {
      {"1|9|", R"~(array("1"=>array("title"=>"A","rev"=>"2","data"=>"x|y","lang"=>"en"),))~"},
      {"9|3|", R"~(array("3"=>array("title"=>"C","rev"=>"","data"=>"","lang"=>"")))~"},
      {"8|9|", "array()"},
  };
  for (const auto& c : cases) {
    AdminSite site(std::string("POLL_USEDIDS=") + c.ids + "\r\n");
    std::string css;
    EXPECT_EQ(PollArray(*site.ini, polls, css), c.array) << c.ids;
  }
  AdminSite site("POLL_USEDIDS=1|\r\n");
  // The style text is appended to what the caller already holds, under a heading with the poll's
  // number.
  std::string css = "base";
  PollArray(*site.ini, polls, css);
  EXPECT_EQ(css, "base\r\n/*poll_1*/\r\n.p1{}");
}

TEST(AdminPackagesTest, MailerHelpersFollowTheMailerSize) {
  // The two sizes sit on either side of the limit: 100000 bytes still brings the pop3 and smtp
  // helpers, one byte more brings the html2text helper instead.
  for (const size_t size : {size_t{100000}, size_t{100001}}) {
    testing::TempFolder program;
    program.Write("webtemplates/___shared/class.phpmailer.php", std::string(size, 'x'));
    for (const char* helper :
         {"class-pop3.php", "class-smtp.php", "class.pop3.php", "class.smtp.php", "class.html2text.php", "mail5.php"})
      program.Write(std::string("webtemplates/___shared/") + helper, helper);
    AdminSite site("");
    InstallMailer(*site.ini, AdminFolders::Of(*site.ini, program.path()));
    const bool small = size == 100000;
    EXPECT_EQ(site.Has("vlm_data/class-pop3.php"), small) << size;
    EXPECT_EQ(site.Has("vlm_data/class-smtp.php"), small) << size;
    EXPECT_EQ(site.Has("vlm_data/class.html2text.php"), !small) << size;
    EXPECT_TRUE(site.Has("vlm_data/mail5.php"));
    // The installer notes the size of the mailer it found in the settings object.
    EXPECT_EQ(site.ini->CURRENTMIMESIZE, static_cast<int>(size));
  }
}

TEST(AdminPackagesTest, EditorLanguagesAreUnpackedOnceEachWhenMissing) {
  testing::TempFolder program;
  program.Write("webtemplates/___shared/.keep", "");
  const std::string shared = program.path() + "webtemplates/___shared/";
  for (const char* language : {"english", "german", "danish"})
    ASSERT_TRUE(testing::BuildArchive(shared + "innova_" + language + ".zip",
                                      {{std::string("innovaeditor/scripts/language/") + language + "/lang.js", "x"}}));
  // Number 0 is listed twice and 5 once. The danish archive lies ready in the program folder but
  // is not chosen, so its folder must not appear.
  AdminSite site("EDITOR_TYPE=INNOVA\r\nLANG_INNOVA=0|5|0|\r\n");
  InstallEditorFiles(*site.ini, AdminFolders::Of(*site.ini, program.path()));
  EXPECT_TRUE(site.Has("innovaeditor/scripts/language/english/lang.js"));
  EXPECT_TRUE(site.Has("innovaeditor/scripts/language/german/lang.js"));
  EXPECT_FALSE(site.Has("innovaeditor/scripts/language/danish"));
}

TEST(AdminPackagesTest, NoEditorFilesWithoutAnEditor) {
  testing::TempFolder program;
  program.Write("webtemplates/___shared/.keep", "");
  ASSERT_TRUE(testing::BuildArchive(program.path() + "webtemplates/___shared/live.zip",
                                    {{"innovaeditor/scripts/moz/editor.js", "x"}}));
  // The editor type decides: NONE keeps the editor out although USEEDITOR is on, even through the
  // full WriteScripts run.
  AdminSite none("EDITOR_TYPE=NONE\r\nUSEEDITOR=TRUE\r\n");
  TCentralAdmin(*none.ini, program.path(), {}, nullptr).WriteScripts();
  EXPECT_FALSE(none.Has("innovaeditor"));

  // The same archive does get unpacked for LIVE, which proves that the missing folder above came
  // from the type and not from a missing source.
  AdminSite live("EDITOR_TYPE=LIVE\r\n");
  InstallEditorFiles(*live.ini, AdminFolders::Of(*live.ini, program.path()));
  EXPECT_TRUE(live.Has("innovaeditor/scripts/moz/editor.js"));
  EXPECT_GT(live.ini->INNOVASIZE, 0);
}

// A database project gets the database edition of a script where one ships
// and the common script, with its data files, where none does; the store's
// connection goes to vlm_data/vlm_db.php as PHP literals, and only there.
TEST(AdminPackagesTest, MySqlSitesGetTheirScriptsAndTheStoresConnection) {
  testing::TempFolder program;
  const std::string shared = "webtemplates/___shared/";
  program.Write(shared + "centraladmin_mysql.php",
                "<?php $u='%USERNAME%'; $p='%PASSWORD%'; $l=array(%LOGINPAGEIDS%);\n");
  program.Write(shared + "counter.php", "<?php $id=%ID%;\n");
  program.Write(shared + "mysql.php", "<?php $this->debug_active=false;\n");
  program.Write(shared + "data.php", "<?php\n");
  program.Write(shared + "request.ini", "[x]\n");
  // Passwords go in scrambled, as the settings keep them. This one holds a quote and a backslash,
  // the two characters that need escaping in a single-quoted PHP string.
  AdminSite site(
      "MYSQL_ENABLED=TRUE\r\nDEBUG_ON=TRUE\r\nCA_USERNAME=boss\r\nCA_PASSWORD=" + testing::StoredPassword("pw") +
          "\r\nLOGIN_FORMS=1@0|\r\nMYSQLHOST=db.example:3307\r\n"
          "MYSQLDBNAME=shop\r\nMYSQLUSERNAME=web\r\nMYSQLPWD=" +
          testing::StoredPassword("it's \\ secret") + "\r\nMYSQLPROJECTID=v1_\r\n",
      program.path());
  site.Install();
  const std::string admin = site.Read("documents/centraladmin.php");
  EXPECT_NE(admin.find("$u='boss'"), std::string::npos);
  EXPECT_EQ(admin.find("%PASSWORD%"), std::string::npos);
  EXPECT_NE(admin.find("%LOGINPAGEIDS%"), std::string::npos) << "left to the MySQL functions script";
  EXPECT_FALSE(site.Has("vlm_data/centraladmin.vlm.php"));
  EXPECT_NE(site.Read("documents/counter.php").find("$id="), std::string::npos) << "the common counter";
  EXPECT_TRUE(site.Has("vlm_data/counter_db.vlm.php"));
  // DEBUG_ON=TRUE turns the false of the template into true on the way to the web folder.
  EXPECT_NE(site.Read("vlm_data/mysql.php").find("$this->debug_active=true;"), std::string::npos);
  EXPECT_TRUE(site.Has("vlm_data/data.php"));
  EXPECT_TRUE(site.Has("vlm_data/request.inc"));

  const std::string connection = site.Web("vlm_data/vlm_db.php");
  // PHP itself loads the file and joins the five values, so the comparison sees the password after
  // PHP has read the literal, not its escaped spelling.
  const std::string php = "php -r 'include $argv[1]; echo implode(\"|\", $vlm_db);' '" + connection + "'";
  EXPECT_EQ(testing::CommandOutput(php), "db.example:3307|shop|web|it's \\ secret|v1_");
  EXPECT_EQ(admin.find("secret"), std::string::npos);
  // The second run goes into the same web folder, so the connection file of the first run has to
  // be deleted, not just left unwritten.
  site.ini->MYSQL_ENABLED = false;
  site.Install();
  EXPECT_FALSE(site.Has("vlm_data/vlm_db.php")) << "flat files again";
}

}  // namespace
}  // namespace vlm
