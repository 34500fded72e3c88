/*
 * Supplies the contents of the settings panels as one constant table, from which the panel builder
 * makes labels, edits, choices and buttons. A row's object name is the thread through the dialog:
 * it names the widget, ties it to the settings model and lets the dialog connect buttons or hide
 * fields. The table holds no values and no behaviour, so renaming a row here means renaming it
 * wherever that name is looked up. A panel number without rows gives an empty page that other code
 * fills.
 */
#include "publishing/gui/settings/settings_layout.h"

#include "shell/core/ribbon/project_url.h"

namespace vlm {
namespace {

using K = RowKind;

// Rows of one panel appear in table order. Captions may repeat, as "Password" and "Browse" do, but
// a non-empty object name should occur once, since a lookup by name returns a single widget. Fixed
// texts that nobody looks up have an empty name. The order of choice items matters where the index
// is used: "ftpServerType" must list its items in the same order as the mirror panel's server
// type, because a mirror switch passes the index between them. For "uploadToFolder" the second
// item, index 1, is the one that means on.
constexpr SettingsRow kRows[] = {
    {1, K::kEdit, "projectUrl", "Project URL"},
    {1, K::kNote, "urlWarning", kProjectUrlWarning},
    {1, K::kEdit, "altProjectUrl", "Alternative Project Url "},
    {1, K::kNote, "",
     "Set Alternative Url if you use upload to local folder to upload test version of site to localhost."},
    {1, K::kBoolChoice, "uploadToFolder", "", "FTP ACCOUNT|UPLOAD TO LOCAL FOLDER"},
    {1, K::kEdit, "uploadFolder", "Folder"},
    {1, K::kButton, "btnBrowseFolder", "Browse"},
    {1, K::kButton, "btnReuploadLocal", "Re-upload database"},
    {1, K::kEdit, "ftpHost", "Host Name or IP Address"},
    {1, K::kEdit, "ftpRemoteFolder", "Remote Folder (Subfolder)"},
    {1, K::kEdit, "ftpUser", "User Name"},
    {1, K::kPassword, "ftpPassword", "Password"},
    {1, K::kCheck, "ftpPassive", "Passive Mode"},
    {1, K::kCombo, "ftpServerType", "Server Type", "FTP|FTPES TLS|FTPES SSL|FTPS"},
    {1, K::kCheck, "ftpPbsz", "Pbsz"},
    {1, K::kEdit, "ftpCaFile", "Trusted certificate (PEM file)"},
    {1, K::kCheck, "ftpCompress", "Compress"},
    {1, K::kButton, "btnReuploadFtp", "Re-upload database"},
    {1, K::kButton, "btnTestUpload", "TEST UPLOAD SETTINGS"},

    {2, K::kEdit, "adminUser", "Username"},
    {2, K::kPassword, "adminPassword", "Password"},
    {2, K::kEdit, "adminNickname", "Nickname/Author (name used to tag blogs, caledars etc)"},
    {2, K::kEdit, "adminEmail", "Admin E-mail"},
    {2, K::kNote, "avatarPicture", "Avatar"},
    {2, K::kButton, "btnAvatar", "Browse"},
    {2, K::kNote, "adminNote", "Username or Password is changed. \r\nUpload is required to apply changes online!."},
    {2, K::kButton, "btnOpenAdmin", "Go to Online Administration Panel"},
    {2, K::kHeading, "", "When enabled:"},
    {2, K::kCheck, "hideProtectedJs", "Javascript Menu's handling"},
    {2, K::kCheck, "hideProtectedMenus", "Hide Menu's where all pages are protected"},
    {2, K::kNote, "", "1. Protected Pages in menu will be hidden (when user is not logged)"},
    {2, K::kNote, "", "2. Categories from online pages will be visible in all menu's"},
    {2, K::kCheck, "analyticsPlugin", "Google Analytics Plugin"},
    {2, K::kNote, "", "Google Analytics account required.  This option is only available in CA full screen mode"},

    {3, K::kCheck, "httpRedirect", "Use Http Redirect "},
    {3, K::kHeading, "", "PHP FOLDERS"},
    {3, K::kEdit, "sessionSavePath", "Session Save Path"},
    {3, K::kEdit, "chmod", "Chmod"},
    {3, K::kEdit, "chmodUpload", "Chmod Upload Folders"},
    {3, K::kCheck, "useHostName", "Use Host Name To Build Absolute Url's"},
    {3, K::kEdit, "dataPath",
     "Data Path (path where vlm data files are stored)  Notice: if you change this path, you still have to copy "
     "data files manually to this path from vlm_data folder!"},
    {3, K::kEdit, "phpTimezone", "Default Timezone (only needed if server is configured for wrong time-zone)"},
    {3, K::kButton, "btnTimeZones", "Click to see Supported Time Zones"},
    {3, K::kCheck, "debugMode", "Enable Debug Mode (enable only when asked by support) "},

    {4, K::kEdit, "mysqlHost", "Host Name or IP Address"},
    {4, K::kNote, "",
     "Most servers take localhost as the host name; enter another one only when your hosting requires it."},
    {4, K::kEdit, "mysqlUser", "User Name"},
    {4, K::kPassword, "mysqlPassword", "Password"},
    {4, K::kEdit, "mysqlDatabase", "Database Name"},
    {4, K::kEdit, "mysqlPrefix", "PROJECT DATABASES PREFIX "},
    {4, K::kNote, "",
     "optional but recommended: specify unique prefix if you use single MYSQL database in multiple projects"},
    {4, K::kNote, "", "NOTICE: change this only in new project "},
    {4, K::kCheck, "mysqlEnabled", "Use MYSQL for ALL LIVE Pages"},
    {4, K::kEdit, "mysqlTimezone", "Default Timezone (only needed if MYSQL server is configured for wrong time-zone)"},
    {4, K::kCheck, "mysqlCharset", "SET CHARACTER SET"},
    {4, K::kButton, "btnTestMySql", "TEST MYSQL SETTINGS"},

    {5, K::kEdit, "backupFolder", "Backup Folder"},
    {5, K::kButton, "btnBackupFolder", "Change Backup Folder"},
    {5, K::kCombo, "backupType", "Backup Type", "Fast Backup (database backup only)|Full Backup (large and slow)"},
    {5, K::kNumber, "fullBackupDays", "Make Full Backup every  (days)"},

    {6, K::kHeading, "", "Cookies Message"},
    {6, K::kCheck, "cookies", "Ask visitors to accept cookies"},
    {6, K::kCheck, "cookiesMobile", "Enable On Mobile"},
    {6, K::kEdit, "cookiesTitle", "Title"},
    {6, K::kEdit, "cookiesMessage", "Message"},
    {6, K::kEdit, "cookiesClose", "Close "},
    {6, K::kEdit, "playerLicense", "JWPLAYER LICENSE KEY"},
    {6, K::kCheck, "indexInEachFolder", "Include dummy (index.html) page in each directory"},

    {8, K::kCheck, "optimizationDialog", "Display Optimization dialog on upload"},
    {8, K::kCheck, "optimizationOn", "Enable optimization"},
    {8, K::kFolderList, "optimizationExclude", "Exclude project folders from optimization"},

    {9, K::kCombo, "editorChoice", "Editor", "INNOVA LIVE|TINY_MCE|NONE"},
    {9, K::kButton, "btnEditorLanguages", "Install Additonal Languages"},
    {9, K::kEditCombo, "editorSkin", "Skin"},
    {9, K::kCheck, "compactEditor", "Show Compact Editor "},
    {9, K::kCheck, "flickr", "Enable Flickr "},
    {9, K::kEdit, "flickrId", "Flickr ID"},
    {9, K::kCheck, "bootstrap", "Enable Bootstrap"},
    {9, K::kEdit, "assetSize", "Scaling Size"},
    {9, K::kCheck, "newAssets", "New Assets Manager"},
    {9, K::kCheck, "baseEncode", "Base Encode Data On Post"},
    {9, K::kCheck, "fullBlocks", "Use Full Content Builder blocks set  (adds 16mb to project upload) "},

    {10, K::kCheck, "smtpMail", "Use SMTP to send PHP mail"},
    {10, K::kEdit, "smtpHost", "Host"},
    {10, K::kEdit, "smtpPort", "Port"},
    {10, K::kEdit, "smtpHello", "Hello"},
    {10, K::kCombo, "smtpSecure", "Secure Connection", "No|ssl|tls"},
    {10, K::kCheck, "smtpAuth", "Authentication"},
    {10, K::kEdit, "smtpUser", "Username"},
    {10, K::kPassword, "smtpPassword", "Password"},
    {10, K::kEdit, "returnPath", "Return Path (sendmail -f parameter)"},
    {10, K::kEdit, "sendmailFrom", "Sendmail from"},
    {10, K::kCheck, "mbEncoding", "Use MB Encoding"},
    {10, K::kCheck, "batchAsBcc", "Send Batch As BCC"},
};

}  // namespace

// Returns a view of the table without copying it. The table and the literals behind its string
// views last as long as the program, so callers may keep the span. It covers all panels at once,
// and a caller that wants one panel filters by number, as BuildSettingsPanel does.
std::span<const SettingsRow> SettingsLayout() { return kRows; }

}  // namespace vlm
