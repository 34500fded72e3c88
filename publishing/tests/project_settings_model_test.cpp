// The settings dialog's values: loading, the save rules of the fields and
// what OK sets off.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/settings/mirror_editor.h"
#include "publishing/core/settings/project_settings_model.h"
#include "publishing/core/settings/settings_controls.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// Drives the settings dialog's values without a window. Load copies a TWebIni into named text
// fields, a test edits the fields, and Save checks them, writes them back and returns the effects
// the caller has to act on. The fixture puts both upload histories in place first, so a test can
// see whether a save deleted them. Tests that reopen the settings prove what reached the disk, not
// just what is in memory.
constexpr const char* kWebIni =
    "FTPHOST=ftp.example.test\r\nFTPHOSTSUBDIR=/www\r\nFTPUSERID=bob\r\nCOMPANYURL=http://example.test/\r\n"
    "UKCOOKIETITLE=Cookies%20here\r\nUKCOOKIEMSG=We%20use%20them\r\nCHMOD=666\r\n";

class ProjectSettingsModelTest : public ::testing::Test {
 protected:
  // web.ini must be written before Open reads it, and the model loaded before a test edits a
  // field; otherwise Save would compare against nothing.
  void SetUp() override {
    box.WriteWebIni(kWebIni);
    for (const char* name : {"webupload.txt", "onserver.txt"})
      box.root.Write(std::string("app/data/Site/") + name, "index.html|1|\r\n");
    settings = box.Open();
    model.Load(*settings);
  }
  // True only while both files exist. A false result could mean that just one is gone, so the
  // deletion test checks each file by itself.
  bool HistoryKept() const { return IsFile(box.Project() + "webupload.txt") && IsFile(box.Project() + "onserver.txt"); }

  // Declared before settings so that it is destroyed after them, as they are opened from its
  // folder.
  SettingsSandbox box;
  std::unique_ptr<TWebIni> settings;
  ProjectSettingsModel model;
};

TEST_F(ProjectSettingsModelTest, LoadsFieldsAndAnUnchangedSaveKeepsHistories) {
  EXPECT_EQ(model.Text("ftpHost"), "ftp.example.test");
  EXPECT_EQ(model.Text("cookiesTitle"), "Cookies here");
  EXPECT_EQ(model.Text("chmod"), "666");
  // web.ini has no BACKUPDIR, so the field shows the default folder. The check on BACKUPDIR below
  // makes sure that saving does not write this default into the settings.
  EXPECT_EQ(model.Text("backupFolder"), box.App() + "backup/");
  EXPECT_EQ(model.mirrorsText, kEmptyMirrors);
  const SettingsSaveEffects effects = model.Save(*settings);
  EXPECT_TRUE(effects.saved);
  EXPECT_FALSE(effects.prepareProject);
  EXPECT_FALSE(effects.mainHistoryDeleted);
  EXPECT_TRUE(HistoryKept());
  EXPECT_EQ(settings->BACKUPDIR, "");
  EXPECT_EQ(settings->UKCOOKIETITLE, "Cookies%20here");
}

TEST_F(ProjectSettingsModelTest, ChangedRemoteFolderDeletesHistoriesUnlessAMirrorSwitched) {
  model.SetText("ftpRemoteFolder", " /html ");
  // A mirror switch exchanges the history lists along with the accounts, so they already fit the
  // new remote folder and must outlive the change.
  model.mirrorSwitched = true;
  EXPECT_TRUE(model.Save(*settings).saved);
  EXPECT_TRUE(HistoryKept());
  EXPECT_EQ(settings->FTPHOSTSUBDIR, "/html");

  // Without the flag the same kind of change deletes both lists, since they describe files in the
  // old folder.
  model.mirrorSwitched = false;
  model.SetText("ftpRemoteFolder", "/public");
  const SettingsSaveEffects effects = model.Save(*settings);
  EXPECT_TRUE(effects.mainHistoryDeleted);
  EXPECT_FALSE(IsFile(box.Project() + "webupload.txt"));
  EXPECT_FALSE(IsFile(box.Project() + "onserver.txt"));
}

TEST_F(ProjectSettingsModelTest, FieldRules) {
  // The rows run in order on one model, and a refused value leaves what an earlier row stored:
  // "400" and "7a7" both end as the 644 of the first row, and the empty uploadFolder keeps
  // /srv/www/. Moving a row can therefore break the ones after it. In cookiesClose each quote
  // first gets a backslash and is then percent-encoded, so ' becomes %5C%27.
  const struct {
    const char* field;
    const char* typed;
    const char* key;
    const char* stored;
  } cases[] = {
      {"chmod", "644", "CHMOD", "644"},
      {"chmod", "400", "CHMOD", "644"},
      {"chmod", "7a7", "CHMOD", "644"},
      {"chmodUpload", "755", "CHMOD_UPLOAD", "755"},
      {"projectUrl", " example.com ", "COMPANYURL", "http://example.com/"},
      {"projectUrl", "https://a.test/x", "COMPANYURL", "https://a.test/x/"},
      {"altProjectUrl", "", "ALTSITEURL", ""},
      {"ftpUser", "  alice ", "FTPUSERID", "alice"},
      {"cookiesClose", "Don't \"close\"", "UKCOOKIECLOSE", "Don%5C%27t%20%5C%22close%5C%22"},
      {"backupType", "1", "BACKUPDBONLY2", "FALSE"},
      {"ftpServerType", "2", "FTPSSL", "2"},
      {"uploadFolder", " /srv/www ", "UPLOADTODIR_DIR", "/srv/www/"},
      {"uploadFolder", "", "UPLOADTODIR_DIR", "/srv/www/"},
      {"returnPath", " -f a@b.test ", "PHPMAIL_RETURNPATH", " -f a@b.test "},
  };
  for (const auto& c : cases) {
    model.SetText(c.field, c.typed);
    ASSERT_TRUE(model.Save(*settings).saved) << c.field;
    EXPECT_EQ(WebIniValueText(*settings, *FindWebIniKey(c.key)), c.stored) << c.field << " " << c.typed;
  }
  // Read again from disk, the text must lose both the percent codes and the backslashes.
  settings = box.Open();
  model.Load(*settings);
  EXPECT_EQ(model.Text("cookiesClose"), "Don't \"close\"");
}

TEST_F(ProjectSettingsModelTest, CookieTitleChangePreparesTheProjectMessageDoesNot) {
  // The default title is stored unescaped; saving it escaped is no change.
  settings->UKCOOKIETITLE = "Cookies on %SITENAME1%.";
  // Load has to follow the direct edit of the settings, or the model would still hold the title
  // from SetUp.
  model.Load(*settings);
  SettingsSaveEffects effects = model.Save(*settings);
  EXPECT_FALSE(effects.prepareProject);
  model.SetText("cookiesMessage", "Other message");
  effects = model.Save(*settings);
  EXPECT_FALSE(effects.prepareProject);
  EXPECT_TRUE(effects.buildSite);  // REFRESHALL is on by default
  model.SetText("cookiesTitle", "New title");
  effects = model.Save(*settings);
  EXPECT_TRUE(effects.prepareProject);
  // A changed title asks for preparing the project in place of the plain site build that a changed
  // message sets off.
  EXPECT_FALSE(effects.buildSite);
}

TEST_F(ProjectSettingsModelTest, LocalTargetWithoutFolderSavesNothing) {
  const std::string before = box.ReadWebIni();
  model.SetChecked("uploadToFolder", true);
  // Blanks alone count as no folder.
  model.SetText("uploadFolder", "  ");
  // A valid change beside the bad one: comparing the file's bytes below shows that the save is
  // refused as a whole.
  model.SetText("ftpHost", "changed.test");
  // Starts at 0 so that the 1 checked below can only come from Validate.
  int panel = 0;
  EXPECT_EQ(model.Validate(panel), "Upload to directory is enabled, but upload directory is not defined!");
  EXPECT_EQ(panel, 1);
  EXPECT_FALSE(model.Save(*settings).saved);
  EXPECT_EQ(box.ReadWebIni(), before);
  EXPECT_TRUE(HistoryKept());
  EXPECT_TRUE(box.messages.Contains("upload directory is not defined"));
}

TEST_F(ProjectSettingsModelTest, PasswordsAreStoredProtected) {
  model.SetText("ftpPassword", " Typed-Secret1 ");
  model.SetText("mysqlPassword", "Typed-Secret2");
  model.SetText("adminPassword", "Typed-Secret3");
  // AddMirror returns the name it really used, and later edits need that one. The mirror text
  // stays in the model until Save writes mirrors.ini.
  const std::string mirror = AddMirror(model.mirrorsText, "m");
  model.mirrorsText = SetMirrorValue(model.mirrorsText, mirror, "FTPUSERPWD", ProtectedPassword("Typed-Secret4"));
  ASSERT_TRUE(model.Save(*settings).saved);
  const std::string webIni = box.ReadWebIni();
  const std::string mirrors = box.root.Read("app/data/Site/mirrors.ini");
  // The bare "Secret" also catches a password that was stored only partly changed.
  for (const char* secret : {"Typed-Secret1", "Typed-Secret2", "Typed-Secret3", "Typed-Secret4", "Secret"}) {
    EXPECT_EQ(webIni.find(secret), std::string::npos) << secret;
    EXPECT_EQ(mirrors.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(webIni.find("FTPUSERPWD=ENC1:"), std::string::npos);
  EXPECT_NE(mirrors.find("FTPUSERPWD=ENC1:"), std::string::npos);
  settings = box.Open();
  model.Load(*settings);
  EXPECT_EQ(model.Text("ftpPassword"), "Typed-Secret1");
  // The model was just loaded from these settings, so nothing differs; a new user name alone is
  // then enough to count as a change.
  EXPECT_FALSE(AdminLoginChanged(model, *settings));
  model.SetText("adminUser", "root");
  EXPECT_TRUE(AdminLoginChanged(model, *settings));
}

TEST(ProjectSettingsModelRules, FiltersChecksAndPanels) {
  // A key filter returns the character to insert, or 0 to swallow the key. Backspace has to pass,
  // or the field could not be corrected.
  EXPECT_EQ(ChmodKeyFilter('7'), '7');
  EXPECT_EQ(ChmodKeyFilter('8'), 0);
  EXPECT_EQ(ChmodKeyFilter('\b'), '\b');
  // Several of these are direct neighbours of the allowed ranges: / and : enclose the digits, @
  // and [ the capitals, ` and { the small letters. A limit that is off by one shows up here.
  for (char c : {' ', '-', '!', '/', ':', '@', '[', '^', '`', '{', '\x7f', '\xe9'})
    EXPECT_EQ(DatabasePrefixKeyFilter(c), 0) << c;
  for (char c : {'a', 'Z', '5', '_'}) EXPECT_EQ(DatabasePrefixKeyFilter(c), c);
  EXPECT_EQ(DatabaseNameKeyFilter('Q'), 'q');
  EXPECT_EQ(DatabaseNameKeyFilter('-'), 0);

  ProjectSettingsModel model;
  // The four connection fields are judged before the prefix: with all empty the answer is
  // kMissingSettings, with the four filled kAskPrefix, and with a prefix as well kAllowed.
  EXPECT_EQ(CheckMySqlEnable(model), MySqlEnableCheck::kMissingSettings);
  for (const char* f : {"mysqlHost", "mysqlDatabase", "mysqlUser", "mysqlPassword"}) model.SetText(f, "x");
  EXPECT_EQ(CheckMySqlEnable(model), MySqlEnableCheck::kAskPrefix);
  model.SetText("mysqlPrefix", "p1");
  EXPECT_EQ(CheckMySqlEnable(model), MySqlEnableCheck::kAllowed);

  EXPECT_EQ(EditorChoiceFor("TINY4"), "TINY_MCE");
  EXPECT_EQ(EditorChoiceFor("NONE"), "NONE");
  EXPECT_EQ(EditorChoiceFor("INNOVA"), "INNOVA LIVE");
  EXPECT_EQ(ProjectSettingsPanel(4).helpEntry, 1362141581);
  EXPECT_EQ(ProjectSettingsPanel(0).helpEntry, 1362141622);
  // An index without a panel yields an empty title rather than a failure.
  EXPECT_EQ(ProjectSettingsPanel(12).title, "");
  EXPECT_EQ(ProjectSettingsPanel(11).listTitle, "SCRIPTS AND HEADERS (mobile)");
}

}  // namespace
}  // namespace vlm
