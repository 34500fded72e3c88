// The pages the settings dialog's connection and database tests place on the
// server: the stamped test page, the error page with the test's log and the
// filled database script. The shipped originals stay unchanged; the results
// go to the per-user temp folder.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The first folder the site address names when it is written with
// backslashes ("http:\\host\folder..." gives "folder..."); "" otherwise.
std::string ExpectedFirstFolder(std::string_view projectUrl);

// The test page with its title set to the stamp and its remote part
// ("<!--remote-->" … "<!--/remote-->") to remote.
std::string StampTestPage(std::string_view page, std::string_view stamp, std::string_view remote);

// The remote part asking for a folder, when the tested folder differs from
// the remote folder field; otherwise the plain spacer.
std::string SuggestedFolderRemark(std::string_view folder, std::string_view remoteFolderField);

// The error page: its first "%ERROR%" becomes the error (with the remark on a
// wrong folder) and its first "%LOG%" the test log, line breaks as "<br>".
// Server texts are HTML-escaped, since the page opens as a local file.
std::string TestErrorPage(std::string_view page, std::string_view error, bool folderRemark, std::string_view log);

struct MySqlTestValues {
  std::string host, database, user, password, hash;
};
// The database test script with its first "%SERVER%", "%DATABASE%", "%USER%",
// "%PASSWORD%" and "%somehash%" filled, each as the content of a
// single-quoted PHP literal, so no value can end the literal.
std::string FillMySqlScript(std::string_view script, const MySqlTestValues& values);

// A backup list item as shown: "_fullbackup.zip" with the zip's date, other
// names from their date characters ("bYYYYMMDD_HHMM…"), " (Full Backup)"
// behind full backups.
std::string BackupItemCaption(std::string_view name, std::string_view fullBackupDate);

}  // namespace vlm
