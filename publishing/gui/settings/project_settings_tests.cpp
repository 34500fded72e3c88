// The settings dialog's connection and database tests: a stamped test page
// or a filled database script placed on the server (or into the local
// folder) and opened through the site's address in the dialog's browser.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/encoding/md5_hex.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "publishing/core/ftp/ftp_account_check.h"
#include "publishing/core/settings/test_pages.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/settings/settings_test_browser.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string SharedFile(const std::string& name) { return ProgramFolder() + "webtemplates/___shared/" + name; }
std::string TempFile(const std::string& name) { return ProgramFolder() + "temp/" + name; }

// Writes a page into the program's temp folder; "" when it cannot.
std::string WriteTempFile(const std::string& name, const std::string& text) {
  const std::string path = TempFile(name);
  try {
    // The temp folder may not exist yet. Callers take the empty result as "already reported" and
    // just stop.
    EnsureFileFolder(path);
    SaveTextFile(path, text);
    return path;
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return "";
  }
}

// Milliseconds since the epoch, used to make each test's address differ from the last, so that a
// cached page does not answer for the new one.
std::string NowNumber() { return std::to_string(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace

bool ProjectSettingsDialog::HasWebPrefix(const QString& text) {
  return text.startsWith("http://", Qt::CaseInsensitive) || text.startsWith("https://", Qt::CaseInsensitive);
}

// Combines the account fields as they are now with expectedFolder_ and testedFolder_, so callers
// must set testedFolder_ first. They add localFile and databaseTest themselves.
FtpAccountCheck ProjectSettingsDialog::AccountCheck() const {
  FtpAccountCheck check;
  check.firstFolder = expectedFolder_;
  check.host = Trim(Field<QLineEdit>("ftpHost")->text().toStdString());
  check.remoteFolder = testedFolder_;
  check.user = Field<QLineEdit>("ftpUser")->text().toStdString();
  check.password = Trim(Field<QLineEdit>("ftpPassword")->text().toStdString());
  check.caFile = Field<QLineEdit>("ftpCaFile")->text().toStdString();
  check.passive = Field<QCheckBox>("ftpPassive")->isChecked();
  check.pbsz = Field<QCheckBox>("ftpPbsz")->isChecked();
  check.sslType = Field<QComboBox>("ftpServerType")->currentIndex();
  return check;
}

void ProjectSettingsDialog::ShowBrowser() {
  // Created on the first test and reused afterwards. Its callbacks drive the rest of the test:
  // navigation may refuse a link, and loaded leads to the check of the page.
  if (!browser_) {
    browser_ = new SettingsTestBrowser(this);
    browser_->setMinimumHeight(260);
    browserHost_->addWidget(browser_);
    browser_->navigation = [this](const std::string& url) { return AllowTestNavigation(url); };
    browser_->loaded = [this](bool) { TestPageLoaded(); };
  }
  browser_->show();
}

// Reports the first missing field and stops, so the user sees one message at a time.
bool ProjectSettingsDialog::UploadTestFieldsReady() {
  const QString url = Field<QLineEdit>("projectUrl")->text();
  if (url.trimmed().isEmpty() || !HasWebPrefix(url)) {
    ShowMessage("Please define project URL first!");
    return false;
  }
  if (Field<QLineEdit>("ftpHost")->text().trimmed().isEmpty()) {
    ShowMessage("Please define host!");
    return false;
  }
  if (Field<QLineEdit>("ftpUser")->text().trimmed().isEmpty() ||
      Field<QLineEdit>("ftpPassword")->text().trimmed().isEmpty()) {
    ShowMessage("Please define username and password!");
    return false;
  }
  return true;
}

void ProjectSettingsDialog::RunUploadTest() {
  if (!UploadTestFieldsReady()) return;
  // Worked out once per test from the project address; folders tried later from the result page go
  // directly to PlaceTestPage and keep it.
  expectedFolder_ = ExpectedFirstFolder(Field<QLineEdit>("projectUrl")->text().toStdString());
  PlaceTestPage(Trim(Field<QLineEdit>("ftpRemoteFolder")->text().toStdString()), "<br><br><br>");
}

// Uploads a page carrying a fresh time stamp, then opens it through the project address.
// TestPageLoaded looks for the stamp in the title to tell whether that address leads to the tested
// folder.
void ProjectSettingsDialog::PlaceTestPage(const std::string& folder, const std::string& remote) {
  // Must come before AccountCheck, which reads it as the remote folder.
  testedFolder_ = folder;
  testStamp_ = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
  FtpAccountCheck check = AccountCheck();
  try {
    check.localFile =
        WriteTempFile("i.html", StampTestPage(LoadTextFile(SharedFile("images/i.html")), testStamp_, remote));
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return;
  }
  if (check.localFile.empty()) return;
  const FtpAccountCheckResult result = TestFtpAccount(check);
  testLog_ = result.log;
  // Shown before the error check because ShowTestError loads its page into this browser.
  ShowBrowser();
  if (!result.error.empty()) {
    ShowTestError(result.error, false);
    return;
  }
  // Set just before loading the placed page, so that a local error page is not itself checked for
  // the stamp.
  testPageShown_ = true;
  browser_->Load(NormalizeFolderUrl(Field<QLineEdit>("projectUrl")->text().trimmed().toStdString(), true) +
                 "i.html?id=" + NowNumber());
}

void ProjectSettingsDialog::TestPageLoaded() {
  if (!testPageShown_) {
    // The database script has done its work once its page is loaded, so it is taken off the server
    // or out of the folder right away.
    if (browser_->Url().find("mysql.php?test=") != std::string::npos) ForgetMySqlScript();
    return;
  }
  // Cleared before the check, as ShowTestError may load another page and bring control back here.
  testPageShown_ = false;
  const std::string title = browser_->Title();
  // The address showed a page, but not the one just placed: the site's
  // address does not lead to the folder that was tested.
  if (!title.empty() && title.find(testStamp_) == std::string::npos && title.find("FTP error") == std::string::npos)
    ShowTestError("", true);
}

// Needs browser_ to exist; both callers reach it with the browser already created. The log of the
// last FTP test goes into the page.
void ProjectSettingsDialog::ShowTestError(const std::string& text, bool folderRemark) {
  try {
    const std::string page = WriteTempFile(
        "i2b.html", TestErrorPage(LoadTextFile(SharedFile("images/i2.html")), text, folderRemark, testLog_));
    if (!page.empty()) browser_->Load(LocalFileUrl(page));
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
  }
}

// Links in the test pages serve as commands: an address containing one of these markers is acted
// on and refused, and any other is let through.
bool ProjectSettingsDialog::AllowTestNavigation(const std::string& url) {
  if (url.find("?save=") != std::string::npos || url.find("?close=") != std::string::npos) {
    // Until this point a folder tried from the page leaves the field untouched; now the last one
    // tested is taken over.
    Field<QLineEdit>("ftpRemoteFolder")->setText(QString::fromStdString(testedFolder_));
    // Hidden from the event loop, after the browser has finished the navigation it is asking
    // about.
    QTimer::singleShot(0, this, [this] { browser_->hide(); });
    return false;
  }
  if (const size_t at = url.find("?folder="); at != std::string::npos) {
    // "?folder=" is 8 characters long, so for "i.html?folder=www" the marker is at 6 and the text
    // from 14 on gives "www".
    const std::string folder = UrlDecode(url.substr(at + 8));
    // The test runs after the browser has refused this navigation.
    QTimer::singleShot(0, this, [this, folder] {
      PlaceTestPage(folder, SuggestedFolderRemark(folder, Field<QLineEdit>("ftpRemoteFolder")->text().toStdString()));
    });
    return false;
  }
  return true;
}

// Checks the fields, places a script filled with the database settings, and opens it through the
// site's address. The checks form one chain, so only the first problem is reported; a local test
// accepts either of the two addresses.
void ProjectSettingsDialog::RunMySqlTest() {
  const bool local = Field<QComboBox>("uploadToFolder")->currentIndex() == 1;
  const std::string url = Trim(Field<QLineEdit>("projectUrl")->text().toStdString());
  const std::string alternative = Trim(Field<QLineEdit>("altProjectUrl")->text().toStdString());
  const auto field = [this](const char* name) { return Trim(Field<QLineEdit>(name)->text().toStdString()); };
  std::string missing;
  if (!local && url.empty())
    missing = "Please define project url (upload settings)!";
  else if (local && url.empty() && alternative.empty())
    missing = "Please define alternative project url (upload settings)!";
  else if (field("mysqlHost").empty())
    missing = "Please define host first!";
  else if (field("mysqlDatabase").empty())
    missing = "Please define database name!";
  else if (field("mysqlUser").empty())
    missing = "Please define username and password!";
  if (!missing.empty()) {
    ShowMessage(missing);
    return;
  }
  // Only one place is remembered in mySqlOnServer_, so an earlier script has to be removed before
  // the new one takes its entry.
  ForgetMySqlScript();
  // The script is given the MD5 of this id while the address below passes the id itself, so both
  // must come from the same value.
  const std::string id = NowNumber() + WebIni()->PROJECTID;
  std::string script;
  try {
    script = WriteTempFile("mysql.php", FillMySqlScript(LoadTextFile(SharedFile("mysql.php")),
                                                        {field("mysqlHost"), field("mysqlDatabase"), field("mysqlUser"),
                                                         field("mysqlPassword"), MD5Hex(id)}));
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
  }
  if (script.empty()) return;
  if (local) {
    const std::string placed = IncludeTrailingSlash(ToSlashPath(field("uploadFolder"))) + "vlm_data/mysql.php";
    EnsureFileFolder(placed);
    // Remembered only if the copy succeeded, so there is no later attempt to delete a file that
    // was not placed.
    if (CopyFileOver(script, placed)) mySqlOnServer_ = placed;
    mySqlOverFtp_ = false;
  } else {
    testedFolder_ = field("ftpRemoteFolder");
    FtpAccountCheck check = AccountCheck();
    check.databaseTest = true;
    check.localFile = script;
    testLog_ = TestFtpAccount(check).log;  // its error is not shown: the page tells
    // Recorded even when the upload reported an error, so the removal is tried in that case too.
    mySqlOnServer_ = testedFolder_;
    mySqlOverFtp_ = true;
  }
  // The temporary copy contains the database login, so it is deleted as soon as the script has
  // been placed.
  std::remove(script.c_str());
  ShowBrowser();
  // Makes TestPageLoaded treat the next page as the database script's and not look for a stamp.
  testPageShown_ = false;
  // The alternative address is used only for a local test, and there it wins over the project
  // address when both are given.
  const std::string site = local && !alternative.empty() ? alternative : url;
  browser_->Load(NormalizeFolderUrl(site, true) + "vlm_data/mysql.php?test=" + id);
}

// Called before a new database test, after its page has loaded and when the dialog closes. An
// empty mySqlOnServer_ means nothing is placed, and clearing it at the end makes repeated calls do
// nothing.
void ProjectSettingsDialog::ForgetMySqlScript() {
  if (mySqlOnServer_.empty()) return;
  if (mySqlOverFtp_) {
    // An upload test may have changed testedFolder_ since the script was placed, so it is set back
    // for AccountCheck. The account itself is read from the fields as they stand now.
    testedFolder_ = mySqlOnServer_;
    FtpAccountCheck check = AccountCheck();
    check.databaseTest = true;
    RemoveTestFile(check);
  } else {
    std::remove(mySqlOnServer_.c_str());
  }
  mySqlOnServer_.clear();
}

}  // namespace vlm
