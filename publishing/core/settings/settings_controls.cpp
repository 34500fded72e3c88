/*
 * Holds the project settings dialog as two constant tables, one of controls and one of panels,
 * with small lookup functions over them. The settings model walks the whole control table to load
 * and save, and looks up single rows by object name to decide whether a field exists. Panels are
 * found by their number, which is also their position in the table. Both tables live as long as
 * the program, so the span, pointer and references handed out stay valid.
 */
#include "publishing/core/settings/settings_controls.h"

#include <algorithm>
#include <array>

namespace vlm {
namespace {

using R = FieldRule;

// Each row gives panel, object name, web.ini key, rule and, where set, the flag that a change
// needs the project prepared again. Object names must be unique, since the model keeps one value
// per name and the lookup stops at the first match. The settings model also asks for some by name,
// such as "ftpHost", "uploadFolder" and "mysqlPrefix"; renaming one here alone would make those
// checks read an empty text. A key that the settings do not know loads as empty and is skipped on
// saving. Panels 7 and 11 have no rows, as their script blocks are saved separately.
constexpr SettingsControl kControls[] = {
    {1, "projectUrl", "COMPANYURL", R::kUrl},
    {1, "altProjectUrl", "ALTSITEURL", R::kUrl},
    {1, "uploadToFolder", "UPLOADTODIR", R::kAsStored},
    {1, "uploadFolder", "UPLOADTODIR_DIR", R::kLocalFolder},
    {1, "ftpHost", "FTPHOST", R::kTrimmed},
    {1, "ftpRemoteFolder", "FTPHOSTSUBDIR", R::kTrimmed},
    {1, "ftpUser", "FTPUSERID", R::kTrimmed},
    {1, "ftpPassword", "FTPUSERPWD", R::kPassword},
    {1, "ftpPassive", "FTPPASSIVE", R::kAsStored},
    {1, "ftpServerType", "FTPSSL", R::kIndex},
    {1, "ftpPbsz", "FTPPBSZ", R::kAsStored},
    {1, "ftpCaFile", "FTPCAFILE", R::kTrimmed},
    {1, "ftpCompress", "FTPMODEZ", R::kAsStored},
    {2, "adminUser", "CA_USERNAME", R::kSaveTrimmed},
    {2, "adminPassword", "CA_PASSWORD", R::kPassword},
    {2, "adminNickname", "CA_NICKNAME", R::kEscaped},
    {2, "adminEmail", "CA_EMAIL", R::kSaveTrimmed},
    {2, "hideProtectedJs", "CA_HIDDING_PROTECTED", R::kAsStored, true},
    {2, "hideProtectedMenus", "CA_HIDDING_PROTECTED_MENUS", R::kAsStored, true},
    {2, "analyticsPlugin", "GA_PLUGIN", R::kAsStored},
    {3, "httpRedirect", "PHP_USEHTTPREDIRECT", R::kAsStored},
    {3, "sessionSavePath", "SESSIONS_SAVE_PATH", R::kSessionPath},
    {3, "chmod", "CHMOD", R::kChmod},
    {3, "chmodUpload", "CHMOD_UPLOAD", R::kChmod},
    {3, "useHostName", "PHP_USE_HOSTNAME", R::kAsStored},
    {3, "dataPath", "PHP_DATASAVE_PATH", R::kSaveTrimmed},
    {3, "phpTimezone", "PHP_TIMEZONE", R::kSaveTrimmed},
    {3, "debugMode", "DEBUG_ON", R::kAsStored},
    {4, "mysqlHost", "MYSQLHOST", R::kTrimmed},
    {4, "mysqlUser", "MYSQLUSERNAME", R::kTrimmed},
    {4, "mysqlPassword", "MYSQLPWD", R::kPassword},
    {4, "mysqlDatabase", "MYSQLDBNAME", R::kTrimmed},
    {4, "mysqlPrefix", "MYSQLPROJECTID", R::kTrimmed},
    {4, "mysqlEnabled", "MYSQL_ENABLED", R::kAsStored, true},
    {4, "mysqlTimezone", "MYSQL_TIMEZONE", R::kSaveTrimmed},
    {4, "mysqlCharset", "MYSQL_SETCHRSET", R::kAsStored},
    {5, "backupFolder", "BACKUPDIR", R::kBackupFolder},
    {5, "backupType", "BACKUPDBONLY2", R::kFirstItem},
    {5, "fullBackupDays", "FULLBACKUPDAYS", R::kAsStored},
    {6, "cookies", "UKCOOKIE", R::kAsStored, true},
    {6, "cookiesMobile", "UKCOOKIE_MOBILE", R::kAsStored},
    {6, "cookiesTitle", "UKCOOKIETITLE", R::kEscaped, true},
    {6, "cookiesMessage", "UKCOOKIEMSG", R::kEscaped},
    {6, "cookiesClose", "UKCOOKIECLOSE", R::kEscaped},
    {6, "playerLicense", "JPWAPLYER_LICENSE", R::kAsStored},
    {6, "indexInEachFolder", "INCLUDEINDEXINEACHDIR", R::kAsStored},
    {8, "optimizationDialog", "OPTIMIZATION_DIALOG", R::kAsStored},
    {8, "optimizationOn", "OPTIMIZATION_ON", R::kAsStored},
    {8, "optimizationExclude", "OPTIMIZATION_EXCLUDE", R::kAsStored},
    {9, "editorSkin", "TINY4_SKIN", R::kAsStored},
    {9, "compactEditor", "TINY_COMPACT", R::kAsStored},
    {9, "flickr", "INNOVA_FLICKR", R::kAsStored},
    {9, "flickrId", "FLICKR_ID", R::kAsStored},
    {9, "bootstrap", "INNOVA_BOOTSTRAP", R::kAsStored},
    {9, "assetSize", "ASSET_DEF_SIZE", R::kAsStored},
    {9, "newAssets", "NEW_ASSETS", R::kAsStored},
    {9, "baseEncode", "BASE_ENCODE", R::kAsStored},
    {9, "fullBlocks", "CONTENTBUILDER_FULL", R::kAsStored},
    {10, "smtpMail", "PHPMAIL_USE_SMTP", R::kAsStored},
    {10, "smtpHost", "SMTP_HOST", R::kSaveTrimmed},
    {10, "smtpPort", "SMTP_PORT", R::kSaveTrimmed},
    {10, "smtpHello", "SMTP_HELLO", R::kSaveTrimmed},
    {10, "smtpSecure", "SMTP_SECURE", R::kAsStored},
    {10, "smtpAuth", "SMTP_AUTH", R::kAsStored},
    {10, "smtpUser", "SMTP_AUTH_USR", R::kSaveTrimmed},
    {10, "smtpPassword", "SMTP_AUTH_PWD", R::kPassword},
    {10, "returnPath", "PHPMAIL_RETURNPATH", R::kAsStored},
    {10, "sendmailFrom", "PHPMAIL_SENDMAILFROM", R::kAsStored},
    {10, "mbEncoding", "PHPMAIL_USE_MB", R::kAsStored},
    {10, "batchAsBcc", "PHPMAIL_USE_BCC", R::kAsStored},
};

// Entry 0 is the fallback for numbers out of range, and entries 1 to 11 sit at their panel number,
// so their order must not change. The columns are list title, title, description and help entry. A
// further panel needs a larger array size here and a higher upper bound in ProjectSettingsPanel,
// which would otherwise still answer with the fallback.
constexpr std::array<SettingsPanel, 12> kPanels{{
    {"", "", "", 1362141622},
    {"UPLOAD SETTINGS", "UPLOAD SETTINGS",
     "To publish your page on the internet you need an account with a web-site hosting company. These settings "
     "allow Vellomar to log into a web-site host and upload your website.",
     1362141517},
    {"ONLINE ADMINISTRATION", "ONLINE ADMINISTRATION",
     "You can configure Live PHP based web-pages to be edited and populated with content interactively online. "
     "This page sets the password and method to gain editing access to these pages.",
     1362141539},
    {"ADVANCED PHP ", "ADVANCED PHP SETTINGS",
     "These settings are only required on some servers. Do not touch them if you are not sure.", 1362141560},
    {"MYSQL DATABASE", "MYSQL DATABASE SETTINGS ",
     "MySQL is a database system used by Vellomar Live Pages to store online data. If your server does not "
     "support MYSQL, leave these settings empty.",
     1362141581},
    {"BACKUP", "PROJECT BACKUP SETTINGS", "", 1362141602},
    {"ADVANCED SETTINGS", "ADVANCED SETTINGS", "Apply to all pages in project.", 1362141622},
    {"SCRIPTS AND HEADERS", "SCRIPTS AND HEADERS", "Apply to all pages in project.", 1362141622},
    {"PROJECT OPTIMIZATION", "PROJECT OPTIMIZATION",
     "Project optimization is process of cleaning unused files and folder in project before upload.", 1362141622},
    {"ONLINE EDITOR", "ONLINE HTML EDITOR", "Online HTML Editor is used to input data in online pages", 1362141622},
    {"E-MAIL SETTINGS", "E-Mail Settings", "Php Email settings. These settings are only required on some servers.",
     1362141622},
    {"SCRIPTS AND HEADERS (mobile)", "SCRIPTS AND HEADERS", "Apply to all mobile pages in project.", 1362141622},
}};

}  // namespace

// Rows come in table order, which is the order in which the model loads and stores the fields.
std::span<const SettingsControl> ProjectSettingsControls() { return kControls; }

// Scans the table from the start and compares names exactly, including case: "ftpHost" finds its
// row, "FtpHost" gives null. The model's SetText relies on that null to ignore unknown names, so
// callers must test the result before using it.
const SettingsControl* FindSettingsControl(std::string_view objectName) {
  auto found = std::find_if(std::begin(kControls), std::end(kControls),
                            [objectName](const SettingsControl& c) { return c.objectName == objectName; });
  return found == std::end(kControls) ? nullptr : &*found;
}

const SettingsPanel& ProjectSettingsPanel(int number) {
  // The range is tested while the number is still signed, so a negative one reaches the fallback
  // instead of turning into a huge index. Panel 11 gives the last entry, while 0, 12 and -1 all
  // give entry 0.
  return number >= 1 && number <= 11 ? kPanels[static_cast<size_t>(number)] : kPanels[0];
}

}  // namespace vlm
