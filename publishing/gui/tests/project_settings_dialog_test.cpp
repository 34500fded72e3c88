// The project settings dialog over the fixture site: panels bound to the
// settings by object name, OK's checks, and the connection and database
// tests against a local FTP server with PHP serving its files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <fstream>
#include <initializer_list>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/program_home.h"
#include "foundation/testing/test_archives.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/php_server.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/settings/settings_test_browser.h"
#include "publishing/tests/publish_site.h"
#include "site/core/backup/backup.h"
#include "site/testing/recording_build_services.h"
#include "site/core/table/tdm.h"
#include "site/core/project/addresses/project_paths.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::PublishSite;
using testing::ReadFileBytes;

// The fixture site with the shipped test pages in its program folder.
class SettingsSite : public PublishSite {
 public:
  // The browser engine is prepared before the application object is requested, as Qt WebEngine
  // needs its process-wide setup early.
  SettingsSite() {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    const std::string shipped = testing::BuiltProgramFolder() + "webtemplates/___shared/";
    // The pages are copied into the fixture's program folder, so the tests work on copies and not
    // on the built program's own files.
    for (const char* file : {"images/i.html", "images/i2.html", "mysql.php"})
      box.root.Write("app/webtemplates/___shared/" + std::string(file), ReadFileBytes(shipped + file));
  }
  std::string Shared(const std::string& file) const { return box.App() + "webtemplates/___shared/" + file; }
};

// setText emits textChanged but not textEdited. That is enough for fields read at OK, but the
// mirror fields listen to textEdited and need real key clicks.
void Type(ProjectSettingsDialog& dialog, const char* field, const std::string& text) {
  dialog.findChild<QLineEdit*>(field)->setText(QString::fromStdString(text));
}
std::string Text(ProjectSettingsDialog& dialog, const char* field) {
  return dialog.findChild<QLineEdit*>(field)->text().toStdString();
}

// Runs events until the condition holds or 20 s passed.
bool WaitFor(const std::function<bool()>& condition) {
  // qWait keeps the event loop running between checks, which page loads and signals depend on. The
  // condition is tried once more after the loop, so its last state decides the result.
  for (int waited = 0; waited < 20000 && !condition(); waited += 50) QTest::qWait(50);
  return condition();
}

// The settings are changed before the dialog is made, and the first check shows that it picks them
// up when it opens.
TEST(ProjectSettingsDialog, PanelsShowTheSettingsAndOkSavesThemThroughTheModel) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  WebIni()->FTPHOST = "ftp.example.com";
  WebIni()->CHMOD = "755";
  testing::ScriptedPrompter prompter;
  ProjectSettingsDialog dialog;
  dialog.show();
  EXPECT_EQ(Text(dialog, "ftpHost"), "ftp.example.com");

  dialog.ShowPanel(0);
  EXPECT_EQ(dialog.findChild<QLabel*>("panelTitle")->text(), "UPLOAD SETTINGS");
  // Walks every panel number, including 7 and 11, which have no layout rows, and checks that each
  // one draws something. The title checked after the loop is therefore that of panel 11.
  for (int panel = 1; panel <= 11; ++panel) {
    dialog.ShowPanel(panel);
    const QImage picture = dialog.grab().toImage();
    testing::SaveTestScreen(picture, QString("project_settings_panel%1").arg(panel));
    EXPECT_TRUE(testing::LooksDrawn(picture)) << "panel " << panel;
  }
  EXPECT_EQ(dialog.findChild<QLabel*>("panelTitle")->text(), "SCRIPTS AND HEADERS");

  Type(dialog, "projectUrl", "example.com");
  // Panel 11 is still in front, so no field of another panel is visible. isHidden asks about the
  // label's own flag and works regardless of the panel shown.
  EXPECT_FALSE(dialog.findChild<QLabel*>("urlWarning")->isHidden());
  // The two modes test both outcomes: "400" must not reach web.ini, which keeps 755 from above,
  // while "644" is written.
  Type(dialog, "chmod", "400");
  Type(dialog, "chmodUpload", "644");
  Type(dialog, "ftpPassword", "pl41n-s3cret");
  dialog.Confirm();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const std::string ini = site.Read("web.ini");
  // The address was typed as "example.com" and is saved with the scheme and a closing slash added.
  EXPECT_NE(ini.find("COMPANYURL=http://example.com/"), std::string::npos);
  EXPECT_NE(ini.find("CHMOD=755"), std::string::npos);
  EXPECT_NE(ini.find("CHMOD_UPLOAD=644"), std::string::npos);
  // The typed password must be absent from the whole file, not just from its own key; the next
  // check finds the protected form in its place.
  EXPECT_EQ(ini.find("pl41n-s3cret"), std::string::npos);
  EXPECT_NE(ini.find("FTPUSERPWD=ENC1:"), std::string::npos);
  EXPECT_NE(site.Read("history.txt").find("|backup path|"), std::string::npos);
}

// A link placed among the backups stands for an entry that is listed but must survive the
// deletion.
TEST(ProjectSettingsDialog, BackupsAreListedNewestFirstAndOnlyCheckedPlainFilesAreDeleted) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  const std::string folder = ProjectBackupFolder(ProgramBackupFolder(), "Site", ParentFolderOf(site.Folder()));
  fs::create_directories(folder);
  // The names are deliberately out of date order, so the listing has to sort them. The date and
  // time come from the name: "_20240301-0915_fullbackup.zip" is shown as "2024-03-01 09:15 (Full
  // Backup)".
  for (const char* zip : {"_20240102-1000.zip", "_20240301-0915_fullbackup.zip", "_20231231-2359.zip"})
    std::ofstream(folder + zip) << "zip";
  const std::string outside = site.target.Write("outside.zip", "keep me");
  fs::create_symlink(outside, folder + "_20240201-0800.zip");
  // One scripted yes is enough, as the four checked entries lead to a single question.
  testing::ScriptedPrompter prompter({mrYes});
  ProjectSettingsDialog dialog;
  dialog.show();
  dialog.ShowPanel(5);
  auto& list = *dialog.findChild<QListWidget*>("backupList");
  // The three archives and the link are all listed.
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.item(0)->text(), "2024-03-01 09:15 (Full Backup)");
  EXPECT_EQ(list.item(3)->text(), "2023-12-31 23:59");
  for (int i = 0; i < list.count(); ++i) list.item(i)->setCheckState(Qt::Checked);
  dialog.DeleteCheckedBackups();
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Delete checked backups?");
  for (const char* zip : {"_20240102-1000.zip", "_20240301-0915_fullbackup.zip", "_20231231-2359.zip"})
    EXPECT_FALSE(fs::exists(folder + zip)) << zip;
  // Both the link and the file it points to must remain, and the list then holds that one entry.
  EXPECT_TRUE(fs::is_symlink(folder + "_20240201-0800.zip"));
  EXPECT_EQ(ReadFileBytes(outside), "keep me");
  EXPECT_EQ(list.count(), 1);
}

// Follows a mirror from its name to the file: the panel keeps each edit in memory, and only OK
// writes mirrors.ini.
TEST(ProjectSettingsDialog, MirrorFieldsAsTypedReachMirrorsIniOnOkWithThePasswordProtected) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  testing::ScriptedPrompter prompter;
  ProjectSettingsDialog dialog;
  dialog.show();
  // Called directly, which skips the name prompt behind the Add button. The name is lowered, and
  // the space and the "!" each become an underscore.
  dialog.AddMirror("Backup Server!");
  EXPECT_EQ(dialog.findChild<QComboBox*>("mirrorChoice")->currentText(), "backup_server_");
  // Key clicks emit textEdited, the signal that passes mirror fields on; setText would change the
  // screen and leave the mirrors text alone.
  QTest::keyClicks(dialog.findChild<QLineEdit*>("mirrorHost"), "ftp.mirror.example");
  QTest::keyClicks(dialog.findChild<QLineEdit*>("mirrorPassword"), "m1rr0r-secret");
  EXPECT_FALSE(fs::exists(site.Folder() + "mirrors.ini"));
  dialog.Confirm();
  const std::string mirrors = site.Read("mirrors.ini");
  EXPECT_NE(mirrors.find("backup_server_"), std::string::npos);
  EXPECT_NE(mirrors.find("FTPHOST=ftp.mirror.example"), std::string::npos) << mirrors;
  EXPECT_NE(mirrors.find("FTPUSERPWD=ENC1:"), std::string::npos) << mirrors;
  EXPECT_EQ(mirrors.find("m1rr0r-secret"), std::string::npos);
}

// Save writes the block to site.ini straight away, while the build work it calls for waits for OK.
// The recording services count that work.
TEST(ProjectSettingsDialog, ScriptTabsSaveTheirBlocksAndAMobileSaveRendersMobilePagesOnOk) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  testing::RecordingBuildServices services;
  ProjectSettingsDialog dialog;
  dialog.show();
  dialog.ShowPanel(7);
  auto& tabs = *dialog.findChild<QTabBar*>("scriptTabs");
  tabs.setCurrentIndex(0);
  // Makes sure index 0 really is META, since the block checked below depends on the chosen tab.
  ASSERT_EQ(tabs.tabText(0), "META");
  dialog.findChild<QPlainTextEdit*>("scriptEditor")->setPlainText("<meta name=\"x\" content=\"y\">");
  dialog.findChild<QPushButton*>("btnScriptSave")->click();
  EXPECT_NE(site.Read("site.ini").find("[META]<meta name=\"x\" content=\"y\">[END]"), std::string::npos);

  // Leaving without OK keeps the META save's request for a preparation from adding to the counts
  // checked at the end.
  dialog.reject();

  // A mobile block alone needs the mobile pages, not a preparation.
  WebIni()->REFRESHALL = false;  // else every OK builds the site
  ProjectSettingsDialog mobile;
  mobile.show();
  mobile.ShowPanel(11);
  auto& mobileTabs = *mobile.findChild<QTabBar*>("mobileScriptTabs");
  // Of the seven captions, GLOBAL SCRIPTS has no mobile block.
  EXPECT_EQ(mobileTabs.count(), 6) << "the mobile panel has no global scripts";
  // Index 1 is DOC_TOP, which on the mobile panel is stored as MOBILE_DOC_TOP.
  mobileTabs.setCurrentIndex(1);
  mobile.findChild<QPlainTextEdit*>("mobileScriptEditor")->setPlainText("<!-- top -->");
  mobile.findChild<QPushButton*>("btnMobileScriptSave")->click();
  EXPECT_NE(site.Read("site.ini").find("[MOBILE_DOC_TOP]<!-- top -->[END]"), std::string::npos);
  mobile.Confirm();
  // One rendering of the mobile pages and no first build stage show that the mobile save set only
  // its own flag.
  EXPECT_EQ(services.mobilePages, 1);
  EXPECT_EQ(services.stageOne, 0);
}

// OK must refuse a local upload without a folder, and web.ini must stay unchanged byte for byte.
TEST(ProjectSettingsDialog, OkWithTheLocalFolderChosenAndNoFolderKeepsTheDialogAndWebIni) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  WebIni()->UPLOADTODIR_DIR = "";
  // Saving first makes the snapshot match the settings in memory, so a difference later could only
  // come from OK.
  ASSERT_TRUE(WebIni()->TrySaveSettings());
  const std::string before = site.Read("web.ini");
  testing::RecordingSink messages;
  ProjectSettingsDialog dialog;
  dialog.show();
  // Starts on another panel, so that the jump to panel 1, where the folder is missing, can be
  // seen.
  dialog.ShowPanel(4);
  const auto enabled = [&dialog](std::initializer_list<const char*> names) {
    std::vector<bool> states;
    for (const char* name : names) states.push_back(dialog.findChild<QWidget*>(name)->isEnabled());
    return states;
  };
  const std::initializer_list<const char*> account{"ftpHost", "ftpUser", "ftpPassword", "ftpServerType",
                                                   "btnTestUpload"};
  // Index 0 is the FTP account and index 1 the local folder. Setting 0 first gives a known start
  // whatever the fixture has chosen.
  dialog.findChild<QComboBox*>("uploadToFolder")->setCurrentIndex(0);
  EXPECT_EQ(enabled(account), std::vector<bool>(5, true));
  dialog.findChild<QComboBox*>("uploadToFolder")->setCurrentIndex(1);
  // The account's fields have no say over an upload to a folder.
  EXPECT_EQ(enabled(account), std::vector<bool>(5, false));
  EXPECT_EQ(enabled({"uploadFolder", "btnBrowseFolder"}), std::vector<bool>(2, true));
  // Spaces alone must count as no folder.
  Type(dialog, "uploadFolder", "  ");
  dialog.Confirm();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.PanelShown(), 1);
  EXPECT_TRUE(messages.Contains("Upload to directory is enabled, but upload directory is not defined!"));
  EXPECT_EQ(site.Read("web.ini"), before);
}

// The archive's stylesheet is the only file that differs from the open project, so its new text
// proves that the files were restored.
TEST(ProjectSettingsDialog, RecoveringFromABackupRestoresTheProjectAndReopensItsPages) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  const std::string folder = ProjectBackupFolder(ProgramBackupFolder(), "Site", ParentFolderOf(site.Folder()));
  fs::create_directories(folder);
  // Web.xml and web.ini are taken from the project itself, which leaves a restored project that
  // can be opened again.
  ASSERT_TRUE(testing::BuildArchive(
      folder + "_20240301-0915_fullbackup.zip",
      {{"Web.xml", site.Read("Web.xml")}, {"web.ini", site.Read("web.ini")}, {"template/styles.css", "restored css"}}));
  testing::ScriptedPrompter prompter({mrYes});
  testing::RecordingSink messages;
  ProjectSettingsDialog dialog;
  dialog.show();
  dialog.ShowPanel(5);
  dialog.RecoverFromBackup();
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Recover from backup?");
  EXPECT_EQ(site.Read("template/styles.css"), "restored css");
  // The page table must be open again after the restore, and the dialog closes itself.
  EXPECT_TRUE(dm().tabWeb.Active());
  EXPECT_NE(site.Read("history.txt").find("|restore|"), std::string::npos);
  EXPECT_FALSE(dialog.isVisible());
}

// The FTP server's root served by PHP, so the project URL shows what the test stored.
struct TestServers {
  // The PHP server takes the FTP server's root folder, so a file uploaded to site/www can be
  // fetched under /site/www/. The FTP server must outlive this object's use.
  explicit TestServers(const testing::FtpServer& ftp) : php(ftp.Root()) {}
  testing::PhpServer php;
};

// Runs the upload test through its outcomes in one dialog: a page that arrives, a page that saves
// the folder, a page that names another folder, and a failed upload.
TEST(ProjectSettingsDialog, TheUploadTestPlacesTheStampedPageAndShowsErrorsWithTheLog) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  VLM_START_FTP_SERVER(server);
  TestServers servers(*server);
  fs::create_directories(server->Root() + "site/www");
  testing::AimAt(*server, 0);
  WebIni()->COMPANYURL = servers.php.Url("/site/www/");
  // Kept for the last check, which shows that the stamp went into a copy and the page in the
  // program folder stayed as it was.
  const std::string shipped = ReadFileBytes(site.Shared("images/i.html"));
  testing::ScriptedPrompter prompter;
  testing::RecordingSink messages;
  ProjectSettingsDialog dialog;
  dialog.show();
  dialog.ShowPanel(1);

  dialog.RunUploadTest();
  ASSERT_NE(dialog.TestBrowser(), nullptr) << (messages.messages.empty() ? "" : messages.messages[0].text);
  SettingsTestBrowser& browser = *dialog.TestBrowser();
  const std::string placed = ReadFileBytes(server->Root() + "site/www/i.html");
  // Skips the 7 characters of "<title>", so the stamp is the text between the tags.
  const size_t title = placed.find("<title>") + 7;
  const std::string stamp = placed.substr(title, placed.find("</title>") - title);
  EXPECT_NE(stamp, "upload test");
  // The browser showing the same stamp proves that the project address leads to the file just
  // uploaded, and not to an older copy.
  EXPECT_TRUE(WaitFor([&] { return browser.Title() == stamp; })) << browser.Title();
  EXPECT_NE(browser.Url().find("/site/www/i.html?id="), std::string::npos);
  // Leaves time for a late redirect to the error page, which a check made at once would miss.
  QTest::qWait(300);
  EXPECT_EQ(browser.Url().find("i2b.html"), std::string::npos) << "the placed page was taken for a wrong folder";

  // A different folder is typed first, so the value read back must have come from the save link
  // and not from the field. The link also hides the browser.
  Type(dialog, "ftpRemoteFolder", "typed/elsewhere");
  browser.Load(servers.php.Url("/site/www/i.html?save=1"));
  EXPECT_TRUE(WaitFor([&] { return !browser.isVisible(); }));
  EXPECT_EQ(Text(dialog, "ftpRemoteFolder"), "/site/www");

  // A page may name the folder the test should use instead.
  Type(dialog, "ftpRemoteFolder", "elsewhere");
  browser.Load(servers.php.Url("/site/www/i.html?folder=/site/www"));
  // The proof is on the server: the test ran again and placed a page that names the folder from
  // the link.
  EXPECT_TRUE(WaitFor([&] {
    return ReadFileBytes(server->Root() + "site/www/i.html").find("Please define \"/site/www\" as remote folder!") !=
           std::string::npos;
  }));

  // The angle brackets check the escaping: the error page must show them as &lt; and &gt;. The
  // error names "/missing<x>", the first part of the path that does not exist.
  Type(dialog, "ftpRemoteFolder", "/missing<x>/www");
  dialog.RunUploadTest();
  ASSERT_TRUE(WaitFor([&] { return browser.Url().find("i2b.html") != std::string::npos; }));
  const std::string errorPage = ReadFileBytes(site.box.App() + "temp/i2b.html");
  EXPECT_NE(errorPage.find("No such directory: /missing&lt;x&gt;"), std::string::npos) << errorPage;
  // The server log is part of the page, so the USER command must be there while the password must
  // not.
  EXPECT_NE(errorPage.find("USER "), std::string::npos);
  EXPECT_EQ(errorPage.find(server->password()), std::string::npos);
  EXPECT_EQ(ReadFileBytes(site.Shared("images/i.html")), shipped);
}

// Checks the cleanup for both kinds of upload, first to a local folder and then over FTP. The
// script holds the database login, so it must not stay behind.
TEST(ProjectSettingsDialog, TheDatabaseScriptIsGoneOnceItsPageLoaded) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  testing::ScriptedPrompter prompter;
  testing::RecordingSink messages;
  const auto fillDatabase = [](ProjectSettingsDialog& dialog) {
    Type(dialog, "mysqlHost", "localhost");
    Type(dialog, "mysqlDatabase", "db");
    Type(dialog, "mysqlUser", "u");
    // Quotes, backslashes and a dollar sign all have a meaning in PHP strings. Unless they are
    // escaped properly, the script would break or carry another password.
    Type(dialog, "mysqlPassword", "p'a\"s\\s$x");
  };
  {
    fs::create_directories(site.TargetDir());
    testing::PhpServer php(site.TargetDir());
    // For the local upload the page is opened through the alternative address, which here serves
    // the target folder itself.
    WebIni()->ALTSITEURL = php.Url("/");
    ProjectSettingsDialog dialog;
    dialog.show();
    fillDatabase(dialog);
    dialog.RunMySqlTest();
    ASSERT_NE(dialog.TestBrowser(), nullptr) << (messages.messages.empty() ? "" : messages.messages[0].text);
    SettingsTestBrowser& browser = *dialog.TestBrowser();
    ASSERT_TRUE(WaitFor([&] { return browser.Title() == "MySQL test"; })) << browser.Title();
    // The script is removed only after its page has loaded, so the test has to wait instead of
    // checking right after the title appears.
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(site.TargetDir() + "vlm_data/mysql.php"); }));
    EXPECT_FALSE(fs::exists(site.box.App() + "temp/mysql.php"));
  }
  VLM_START_FTP_SERVER(server);
  TestServers servers(*server);
  fs::create_directories(server->Root() + "site/www/vlm_data");
  // From here on the upload goes to the FTP server, and the page is fetched through the main
  // project address.
  testing::AimAt(*server, 0);
  WebIni()->COMPANYURL = servers.php.Url("/site/www/");
  ProjectSettingsDialog dialog;
  dialog.show();
  fillDatabase(dialog);
  dialog.RunMySqlTest();
  ASSERT_NE(dialog.TestBrowser(), nullptr);
  SettingsTestBrowser& browser = *dialog.TestBrowser();
  ASSERT_TRUE(WaitFor([&] { return browser.Title() == "MySQL test"; })) << browser.Title();
  EXPECT_TRUE(WaitFor([&] { return !fs::exists(server->Root() + "site/www/vlm_data/mysql.php"); }));
  // The log shows that the file went away through an FTP delete command.
  EXPECT_NE(server->CommandLog().find("DELE mysql.php"), std::string::npos);
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// Small archives stand in for the real editor, one with the program and one with a language, to
// check where their files land.
TEST(ProjectSettingsDialog, ChoosingTinyMceInstallsTheShippedEditorAndItsLanguages) {
  SettingsSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  std::filesystem::create_directories(site.Shared("tiny_mce"));
  // The leading js/tinymce/ inside the archive is dropped on installing: the file is expected
  // directly under web/tiny_mce.
  ASSERT_TRUE(testing::BuildArchive(site.Shared("tiny_mce/tinymce.zip"), {{"js/tinymce/tinymce.min.js", "tiny"}}));
  ASSERT_TRUE(testing::BuildArchive(site.Shared("tiny_mce/tinymce_languages.zip"), {{"langs/de.js", "de"}}));
  testing::ScriptedPrompter prompter;
  ProjectSettingsDialog dialog;
  dialog.show();
  auto* choice = dialog.findChild<QComboBox*>("editorChoice");
  choice->setCurrentText("TINY_MCE");
  // Changing the text from code does not emit activated, the signal of a user's choice, so the
  // test emits it itself.
  emit choice->activated(choice->currentIndex());
  // The setting keeps its own word, "TINY4", and not the caption "TINY_MCE".
  EXPECT_EQ(WebIni()->EDITOR_TYPE, "TINY4");
  EXPECT_EQ(site.Read("web/tiny_mce/tinymce.min.js"), "tiny");
  EXPECT_EQ(site.Read("web/tiny_mce/langs/de.js"), "de");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "TinyMce is succesfully installed. Do Full Build and upload to apply changes online!");
  // The languages button belongs to a panel that is not necessarily in front, so its own hidden
  // flag is checked instead of its visibility.
  EXPECT_FALSE(dialog.findChild<QPushButton*>("btnEditorLanguages")->isHidden());
}

}  // namespace
}  // namespace vlm
