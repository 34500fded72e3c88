/*
 * Checks how web.ini text becomes settings and how settings become text again: defaults,
 * corrections at load, the saved form, and the values taken from the template's files. Each case
 * writes its files into a fresh SettingsSandbox, opens the project and compares one or more
 * fields. Where saving matters, the project is saved and opened a second time, so the value must
 * have passed through the file. The template tests also follow the copy from the program's folder
 * into the project, since the settings are read from there.
 */
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// The lookup result is dereferenced at once, so the key must be one the program knows, spelled in
// its exact case.
std::string ValueOf(const TWebIni& ini, const std::string& key) { return WebIniValueText(ini, *FindWebIniKey(key)); }

// Each row is one rule between the file's text and the loaded value. SPLITTER_WEB=50 is replaced
// by 194 while 250 stands. Folder values get forward slashes and a closing one, so tmp\sessions
// becomes tmp/sessions/. Of two lines with the same key the first wins, and flickr_id does not
// count as FLICKR_ID.
TEST(WebIniValuesTest, FormsAndLoadCorrections) {
  const struct {
    // Can hold several lines, for keys that depend on each other: an empty CA_NICKNAME takes
    // CA_USERNAME, and HIDEFIRSTCATEGORYPAGE_MOBILE follows HIDEFIRSTCATEGORYPAGE unless it has a
    // line of its own.
    const char* lines;
    // Need not occur in the lines: TEMPLATE_LOGIN_TYPE=1 is checked through
    // TEMPLATE_LOGIN_TEMPLATE, which must then be top.
    const char* key;
    // The value as text, so yes and 1 both show as TRUE for a flag. For the number POLL_ID, 12abc
    // falls back to 1000, TRUE counts as 1 and the spaces around 7 are dropped.
    const char* expected;
  } cases[] = {
      {"", "SPLITTER_WEB", "194"},
      {"SPLITTER_WEB=50", "SPLITTER_WEB", "194"},
      {"SPLITTER_WEB=250", "SPLITTER_WEB", "250"},
      {"ASSET_DEF_SIZE=150", "ASSET_DEF_SIZE", "600"},
      {"ASSET_DEF_SIZE=", "ASSET_DEF_SIZE", "600"},
      {"CHMOD=", "CHMOD", "666"},
      {"CHMOD_UPLOAD=", "CHMOD_UPLOAD", "777"},
      {"COMPANYURL=example.com", "COMPANYURL", "http://example.com/"},
      {"COMPANYURL=site\\sub", "COMPANYURL", "http://site/sub/"},
      {"COMPANYURL=http://", "COMPANYURL", ""},
      {"EDITOR_BG=none", "EDITOR_BG", ""},
      {"EDITOR_TYPE=", "EDITOR_TYPE", "LIVE"},
      {"SEARCH_DIRS=a;b", "SEARCH_DIRS", ""},
      {"SEARCH_DIRS=a", "SEARCH_DIRS", "a"},
      {"POLL_ID=12abc", "POLL_ID", "1000"},
      {"POLL_ID=-5", "POLL_ID", "-5"},
      {"POLL_ID=TRUE", "POLL_ID", "1"},
      {"POLL_ID= 7 ", "POLL_ID", "7"},
      {"CONTENTBUILDER=yes", "CONTENTBUILDER", "TRUE"},
      {"CONTENTBUILDER=1", "CONTENTBUILDER", "TRUE"},
      {"CONTENTBUILDER=no", "CONTENTBUILDER", "FALSE"},
      {"BF_GIFBITS=", "BF_GIFBITS", "8"},
      {"WEBDEFTEMPLATE=a=b", "WEBDEFTEMPLATE", "a=b"},
      {"FLICKR_ID=one\nFLICKR_ID=two", "FLICKR_ID", "one"},
      {"flickr_id=x", "FLICKR_ID", "vellomar"},
      {"HIDEFIRSTCATEGORYPAGE=TRUE", "HIDEFIRSTCATEGORYPAGE_MOBILE", "TRUE"},
      {"HIDEFIRSTCATEGORYPAGE=TRUE\nHIDEFIRSTCATEGORYPAGE_MOBILE=FALSE", "HIDEFIRSTCATEGORYPAGE_MOBILE", "FALSE"},
      {"CA_USERNAME=boss\nCA_NICKNAME=", "CA_NICKNAME", "boss"},
      {"WEBDEFTEMPLATE=mine", "BF_TEMPLATE", "mine"},
      {"BACKUPDIR=\\srv\\Backups", "BACKUPDIR", "/srv/Backups/"},
      {"FLASHDIR=/media/flash", "FLASHDIR", "/media/flash/"},
      {"SESSION_SAVE_PATH=tmp\\sessions", "SESSION_SAVE_PATH", "tmp/sessions/"},
      {"TINY4_SKIN=dark%2Ezip", "TINY4_SKIN", "dark.zip"},
      {"SESSIONS_SAVE_PATH=%SESSIONS_SAVE_PATH%", "SESSIONS_SAVE_PATH", ""},
      {"HDID=vlm-sample-site-2", "HDID", ""},
      {"TEMPLATE_LOGIN_TYPE=1", "TEMPLATE_LOGIN_TEMPLATE", "top"},
      {"TEMPLATE_LOGIN_TYPE=3", "TEMPLATE_LOGIN_TEMPLATE", "left"},
      {"TEMPLATE_RESPONSIVE=TRUE", "TEMPLATE_RESPONSIVE", "TRUE"},
      {"TEMPLATE_RESPONSIVE=TRUE\nWEBTEMPLATE_ART_V4_RESP=TRUE", "TEMPLATE_RESPONSIVE", "FALSE"},
      {"HTML_OUTPUT=", "HTML_OUTPUT", "HTML5"},
      {"FOOTERS=", "FOOTERS", "22|"},
      {"DEFAULINDEXNAME=  ", "DEFAULINDEXNAME", "index.html"},
      {"CSS_USEFTTYPE3=FALSE", "CSS_USEFTTYPE3", "TRUE"},
      {"PROJECTID=abc", "PROJECTID", "abc"},
      {"PROJECTID=", "PROJECTID", "453524270833333"},  // the clock's day count, "." removed
  };
  for (const auto& c : cases) {
    SettingsSandbox box;
    // The fixed first line keeps the file from being empty in the row without lines, so that row
    // shows a default and not a recovery.
    box.WriteWebIni(std::string("WEBDEFTEMPLATESTYLE=v4\n") + c.lines + "\n");
    EXPECT_EQ(ValueOf(*box.Open(), c.key), c.expected) << c.lines;
  }
}

TEST(WebIniValuesTest, EmptyBackupFolderIsTheProgramBackupFolder) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=t\nBACKUPDIR=\n");
  // The expected path contains the sandbox's own folder, known only at run time, so this case
  // cannot be a row of the table above.
  EXPECT_EQ(box.Open()->BACKUPDIR, box.App() + "backup/");
}

TEST(WebIniValuesTest, SaveWritesCanonicalFormsAndDropsUnknownKeys) {
  SettingsSandbox box;
  box.WriteWebIni(
      "WEBDEFTEMPLATE=t\nCONTENTBUILDER=yes\nSEARCH_CSS_BUTTON=TRUE\nTINY4_STYLES=a b\nFOO=1\nRVE_DROP_ID=9\n");
  box.Open()->SaveSettings();
  std::string saved = box.ReadWebIni();
  // The line breaks on both sides make this match a whole line; without them a longer key with the
  // same ending would pass too.
  EXPECT_NE(saved.find("\r\nCONTENTBUILDER=TRUE\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nSEARCH_CSS_BUTTON=FALSE\r\n"), std::string::npos) << "only with WEBTEMPLATE_ART";
  // The space is percent-encoded in the file, and the second open at the end shows that it is
  // decoded again.
  EXPECT_NE(saved.find("\r\nTINY4_STYLES=a%20b\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nRVE_DROP_ID=0\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("FOO="), std::string::npos);
  EXPECT_EQ(box.Open()->TINY4_STYLES, "a b");
}

TEST(WebIniValuesTest, OutputValuesFollowTheLoadedProject) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=t\nHTML_OUTPUT=XHTML\nHTML5_P2=p\nSMART_PRINT=FALSE\nTEXTSIZE_EM_BASE=16\n");
  auto ini = box.Open();
  EXPECT_TRUE(ini->IsXhtml());
  // Takes no project: this is shared state filled by the open above, so read it before another
  // project is opened.
  const ProjectOutputValues& out = projectOutputValues();
  EXPECT_EQ(out.tagEnd, " />");
  EXPECT_EQ(out.htmlOutput, "XHTML");
  EXPECT_EQ(out.html5ParagraphTag, "p");
  EXPECT_FALSE(out.printCss);
  EXPECT_EQ(out.textSizeEmBase, 16);
}

TEST(WebIniValuesTest, WebIdIsReadBack) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=t\nWebID=57\n");
  auto ini = box.Open();
  EXPECT_EQ(ini->WebID, 57);
  ini->WebID = 58;
  // The next open reads the file again, so 58 can only come from this save.
  ini->SaveSettings();
  EXPECT_EQ(box.Open()->WebID, 58);
}

TEST(WebIniValuesTest, TemplateIsCopiedIntoTheProjectAndReadFromThere) {
  SettingsSandbox box;
  box.root.Write("app/webtemplates/tpl/blue/site.ini", "VERSION=7\n");
  // The nav element is what switches WEBTEMPLATE_NAV on here, as web.ini has no line for it.
  box.root.Write("app/webtemplates/tpl/blue/noframes.html", "<body><nav>menu</nav></body>");
  box.root.Write("app/webtemplates/tpl/blue/styles.css", "#xm1 { color:red; background: #fff url(a.png); }");
  box.root.Write("app/webtemplates/tpl/blue/textstyles.css", "body { background:#000; }");
  box.root.Write("app/webtemplates/tpl/blue/images/b.png", "png");
  // The user's sheet takes the place of the template's own textstyles.css in the project and is
  // then gone from template_user, so it is moved rather than copied.
  box.root.Write("app/data/Site/template_user/textstyles.css", "body { color:blue; }");
  box.root.Write("app/webtemplates/___shared/float/top.ini", "[LOGIN_TYPE]1[END]");
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nWEBDEFTEMPLATESTYLE=blue\nTEMPLATE_LOGIN_TEMPLATE=top\n");

  auto ini = box.Open();
  EXPECT_EQ(ini->templateSourceFolder, box.App() + "webtemplates/tpl/blue/");
  EXPECT_EQ(ini->projectTemplateFolder, box.Project() + "template/");
  EXPECT_TRUE(box.root.Exists("app/data/Site/template/images/b.png"));
  EXPECT_EQ(box.root.Read("app/data/Site/template/styles.def"), box.root.Read("app/data/Site/template/styles.css"));
  EXPECT_EQ(box.root.Read("app/data/Site/template/textstyles.css"), "body { color:blue; }");
  EXPECT_FALSE(box.root.Exists("app/data/Site/template_user/textstyles.css"));
  EXPECT_EQ(ini->WEBDEFTEMPLATE_VERSION, 7);
  EXPECT_TRUE(ini->WEBTEMPLATE_NAV);
  // The #xm1 rule goes before the body rule's #000, and the repeat it leaves out is written in
  // full.
  EXPECT_EQ(ini->TEMPLATE_BACKGROUNDTAG, "background: #fff url(a.png) repeat;");
  EXPECT_EQ(ini->floatLoginDefinition, "[LOGIN_TYPE]1[END]\r\n");
}

TEST(WebIniValuesTest, BackgroundFallsBackToTheBodyRule) {
  SettingsSandbox box;
  box.root.Write("app/data/Site/template/site.ini", "VERSION=2\n");
  // A main area without a background, which sends the search on to the body rule in
  // textstyles.css.
  box.root.Write("app/data/Site/template/styles.css", "#xm1 { color:red; }");
  box.root.Write("app/data/Site/template/textstyles.css", "body { background-color:#000; }");
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nWEBTEMPLATE_NAV=TRUE\nTEMPLATE_LOGIN_TEMPLATE=../secret\n");
  auto ini = box.Open();
  // The colour is rewritten as the short background property; with no picture there is no repeat
  // either.
  EXPECT_EQ(ini->TEMPLATE_BACKGROUNDTAG, "background: #000;");
  EXPECT_EQ(ini->WEBDEFTEMPLATE_VERSION, 2);
  EXPECT_TRUE(ini->WEBTEMPLATE_NAV) << "a written value wins over the detection";
  EXPECT_EQ(ini->floatLoginDefinition, "") << "a name with a path is not followed";
}

// The template's background is read and written again in the program's own
// order: colour, picture, repeat, attachment, position.
TEST(WebIniValuesTest, TemplateBackgroundIsRewrittenInTheProgramsForm) {
  // Row one swaps position and attachment: "top left fixed" becomes "fixed top left". Row two
  // lower-cases RGBA and writes the alpha 0.5 as 0.50. Row three has only a picture, and repeat is
  // added.
  struct Row {
    const char* mainArea;
    const char* expected;
  };
  for (const Row& r : {
           Row{"#xm1{background: url(images/bg.png) no-repeat top left fixed;}",
               "background: url(images/bg.png) no-repeat fixed top left;"},
           Row{"#xm1{color:red;background: RGBA(0,0,0,0.5) url(x.png) repeat-y right;}",
               "background: rgba(0,0,0,0.50) url(x.png) repeat-y right;"},
           Row{"#xm1{background-image: url(x.png);}", "background: url(x.png) repeat;"},
       }) {
    SettingsSandbox box;
    box.root.Write("app/data/Site/template/site.ini", "VERSION=2\n");
    box.root.Write("app/data/Site/template/styles.css", r.mainArea);
    // The body rule has no background, so the expected text can come only from the #xm1 rule.
    box.root.Write("app/data/Site/template/textstyles.css", "body { color:#000; }");
    box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
    EXPECT_EQ(box.Open()->TEMPLATE_BACKGROUNDTAG, r.expected) << r.mainArea;
  }
}

}  // namespace
}  // namespace vlm
