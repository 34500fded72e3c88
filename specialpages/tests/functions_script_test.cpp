/*
 * Checks how the shared functions.php template is filled from a site's settings. A test writes a
 * template holding just the placeholders or assignments it is about into a temporary program
 * folder, builds an AdminSite from settings text, and compares the string FillFunctionsScript
 * returns. The settings object and the program folder go in together through AdminFolders, so
 * shared texts come from the program while markup of a project's own template comes from the site.
 */
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/functions_script.h"
#include "specialpages/tests/admin_site.h"

namespace vlm {
namespace {

using testing::AdminSite;

// A program folder whose shared functions template holds the lines under test.
struct FunctionsCase {
  testing::TempFolder program;
  // The site.ini is written even when no text is given, so the filler finds an empty file rather
  // than none.
  explicit FunctionsCase(const std::string& templateText, const std::string& siteIni = "") {
    program.Write("webtemplates/___shared/functions.php", templateText);
    program.Write("webtemplates/___shared/site.ini", siteIni);
  }
  // The filled text without the line end the template file got.
  std::string Fill(AdminSite& site) const {
    std::string text = FillFunctionsScript(*site.ini, AdminFolders::Of(*site.ini, program.path()), {});
    // Exactly one line end is dropped. A filled value may end in a line end of its own, as the sub
    // menu markup does, and that one has to survive the comparison.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
  }
};

// Rows cover placeholders as well as plain assignments that are found and rewritten in the
// template. The like ranking row shows that two uses of one placeholder can get different values:
// the first becomes false, the second true. The own data folder row shows that the assignment is
// matched in any letter case, since $F_DB_FOLDER comes out as $f_db_folder='store/'.
TEST(FunctionsScriptTest, SwitchesAndPlaceholdersFollowTheSettings) {
  const struct {
    const char* name;
    std::string settings, templateText, expected;
  } cases[] = {
      {"internal id from the project id", "INTERNALUSE=TRUE\r\nPROJECTID=7\r\n", "$f->internal_id=1;",
       "$f->internal_id=20750;"},
      {"like ranking: average off at the first, on at the second", "RANKING_PRESET=RANKING_LIKE\r\n",
       "%RANKING_AVERAGE%|%RANKING_AVERAGE%|%RANKING_SCRIPT%",
       "false|true|$(document).ready(function(){$(\".ranking\").ranking({vote:true});});"},
      {"default ranking shows numbers", "", "%RANKING_AVERAGE%|%RANKING_SCRIPT%",
       "true|$(document).ready(function(){$(\".ranking\").ranking({numbers:true});});"},
      {"standard data folder", "PHP_DATASAVE_PATH=vlm_data/\r\n", "$f_db_folder='vlm_data/';%DB_FOLDER%",
       "$f_db_folder='vlm_data/';vlm_data/"},
      {"own data folder", "PHP_DATASAVE_PATH=store/\r\n", "$F_DB_FOLDER='vlm_data/';%DB_FOLDER%",
       "$f_db_folder='store/';store/"},
      {"counter off", "USECOUNTER=FALSE\r\n", "%USECOUNTER%", "false"},
      {"full screen layout", "CA_LAYOUT=Fullscreen Light\r\n", "%FULLSCREEN%", "true"},
      {"tiny editor everywhere", "EDITOR_TYPE=TINY\r\n", "%EDITOR%,%EDITOR%", "true,true"},
      {"xm3 topic classes", "TEMPLATEXM3=TRUE\r\n", "$f_atbg_class=\"topic_bg\";%ATBG_CLASS%",
       "$f_atbg_class=\"t1\";t1"},
      {"intro page off", "INDEX_DISABLED=TRUE\r\n", "'%INTRO_PAGE%'", "''"},
      {"free texts stay inside their literal", "PHP_TIMEZONE=Europe/x'y\r\n", "'%PHP_TIMEZONE%'", "'Europe/x\\'y'"},
      {"smtp", "PHPMAIL_USE_SMTP=TRUE\r\nSMTP_AUTH=TRUE\r\n",
       "$mail_type = \"mail\";%MAILTYPE%|%SMTP_AUTH%|%SMTP_SECURE%", "$mail_type = \"smtp\";smtp|TRUE|no"},
      {"plain mail", "", "$mail_type = \"mail\";%MAILTYPE%", "$mail_type = \"mail\";mail"},
      {"utf-8 flag", "", "%UTF-8%", "TRUE"},
      {"background from the background tag", "BACKGROUNDTAG=color:red;background: #fff url(a.png);x:y;\r\n", "%BG_TAG%",
       "background: #fff url(a.png);"},
  };
  for (const auto& c : cases) {
    // Each row gets a fresh site and program folder, so no setting carries over to the next one.
    AdminSite site(c.settings);
    EXPECT_EQ(FunctionsCase(c.templateText).Fill(site), c.expected) << c.name;
  }
}

TEST(FunctionsScriptTest, ProjectNamedLikeTheCounterSiteCountsAlways) {
  AdminSite site("USECOUNTER=FALSE\r\n");
  // Reopens the same project under another name. Its settings still say USECOUNTER=FALSE, so the
  // expected true comes from the name.
  site.ini = std::make_unique<TWebIni>(site.box.Project(), false, "My TallowMere Site");
  EXPECT_EQ(FunctionsCase("%USECOUNTER%").Fill(site), "true");
}

// The site.ini sections are adapted to the settings, not copied: lightgray.zip becomes the skin
// "lightgray" behind the theme line, the PreInit line goes, switching Flickr off puts in
// enableFlickr=false, and the Snippets button leaves the list together with its comma.
TEST(FunctionsScriptTest, EditorTextsOfTinyMce4) {
  const std::string siteIni =
      "[EDITOR-JS-TINY4]\r\ntheme: \"modern\",\r\ned.on(\"PreInit\",function(e) {toggle_menu(ed.id);});\r\n"
      "styles: "
      "%styles%\r\n[END]\r\n[EDITOR-TINY4]\r\noEdit1.flickrUser=\"vellomar\";\r\nbtns=[\"A\",\"Snippets\"]\r\n[END]"
      "\r\n";
  AdminSite site("EDITOR_TYPE=TINY4\r\nTINY4_SKIN=lightgray.zip\r\nINNOVA_FLICKR=FALSE\r\nUSEEDITOR=FALSE\r\n");
  const std::string text = FunctionsCase("%XEDITOR_JS%|%XEDITOR%", siteIni).Fill(site);
  EXPECT_NE(text.find("theme: \"modern\",skin: \"lightgray\" ,"), std::string::npos) << text;
  EXPECT_EQ(text.find("PreInit"), std::string::npos);
  EXPECT_NE(text.find("oEdit1.enableFlickr=false;"), std::string::npos);
  EXPECT_NE(text.find("btns=[\"A\"]"), std::string::npos);
  // The settings text says FALSE, yet the object reads true after the fill, so code using the same
  // settings later sees the editor as on.
  EXPECT_TRUE(site.ini->USEEDITOR);
}

// Only the sub menu markup is defined. Its target attribute is removed, and %SSMENU% reuses the
// result with two non-breaking spaces before the item text.
TEST(FunctionsScriptTest, SubMenuMarkupFallsBackToTheIndentedSubMenu) {
  AdminSite site("");
  site.WriteProjectFile(
      "template/site.ini",
      "[X-SUBMENU-TAG-TEXT]\r\n<a href=\"%MenuItemLink%\" target=\"%MenuItemTarget%\">%MenuItemText%</a>\r\n[END]\r\n");
  const std::string text = FunctionsCase("%SMENU%|%SSMENU%").Fill(site);
  EXPECT_EQ(text,
            "\r\n<a href=\"%MenuItemLink%\">%MenuItemText%</a>\r\n|"
            "\r\n<a href=\"%MenuItemLink%\">&nbsp;&nbsp;%MenuItemText%</a>\r\n");
}

}  // namespace
}  // namespace vlm
