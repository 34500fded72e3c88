/*
 * Turns templates and server answers into finished page, script and caption texts by plain string
 * replacement, touching no files and keeping no state. SuggestedFolderRemark produces ready markup
 * of the kind StampTestPage puts in the remote part, while TestErrorPage escapes its error and log
 * itself. FillMySqlScript escapes for PHP instead of HTML.
 */
#include "publishing/core/settings/test_pages.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

// Everything behind the host's backslash is returned, not one folder: "http:\\host\a\b" gives
// "a\b". A host without a further backslash gives "".
std::string ExpectedFirstFolder(std::string_view projectUrl) {
  constexpr std::string_view kMarker = "http:\\\\";
  const size_t at = projectUrl.find(kMarker);
  if (at == std::string_view::npos) return "";
  const std::string_view rest = projectUrl.substr(at + kMarker.size());
  const size_t slash = rest.find('\\');
  return slash == std::string_view::npos ? "" : std::string(rest.substr(slash + 1));
}

// The stamp and remote go in unescaped, so remote can carry markup; a caller with plain text has
// to encode it first.
std::string StampTestPage(std::string_view page, std::string_view stamp, std::string_view remote) {
  return ReplaceBetween(ReplaceBetween(page, "<title>", "</title>", stamp), "<!--remote-->", "<!--/remote-->", remote);
}

std::string SuggestedFolderRemark(std::string_view folder, std::string_view remoteFolderField) {
  // The comparison is exact, so a difference in case or a closing slash is enough to bring up the
  // remark.
  if (folder == remoteFolderField) return "<br><br><br>";
  return "<br>Please define \"" + HtmlEncode(folder) + "\" as remote folder!";
}

std::string TestErrorPage(std::string_view page, std::string_view error, bool folderRemark, std::string_view log) {
  std::string text = folderRemark ? "<b>Remote folder is wrong or not matching Project URL!</b><br>" : "";
  text += HtmlEncode(error);
  // Escaping comes first, or the inserted break tags would be escaped too. The CRLF pair is
  // replaced before the single LF; the other way round each pair would leave a stray CR.
  const std::string logHtml = ReplaceAll(ReplaceAll(HtmlEncode(log), "\r\n", "<br>"), "\n", "<br>");
  return ReplaceFirst(ReplaceFirst(page, "%ERROR%", text), "%LOG%", logHtml);
}

std::string FillMySqlScript(std::string_view script, const MySqlTestValues& values) {
  std::string result(script);
  result = ReplaceFirst(result, "%SERVER%", PhpSingleQuoted(values.host));
  result = ReplaceFirst(result, "%DATABASE%", PhpSingleQuoted(values.database));
  result = ReplaceFirst(result, "%USER%", PhpSingleQuoted(values.user));
  result = ReplaceFirst(result, "%PASSWORD%", PhpSingleQuoted(values.password));
  return ReplaceFirst(result, "%somehash%", PhpSingleQuoted(values.hash));
}

std::string BackupItemCaption(std::string_view name, std::string_view fullBackupDate) {
  constexpr std::string_view kFull = " (Full Backup)";
  if (name == "_fullbackup.zip") return std::string(fullBackupDate) + std::string(kFull);
  // The last piece read ends at index 13, so 14 characters are the least a dated name needs; a
  // shorter one is shown as it is.
  if (name.size() < 14) return std::string(name);
  // Index 0 and index 9 are skipped as prefix and separator: "b20240305_1430.zip" becomes
  // "2024-03-05 14:30".
  std::string caption = std::string(name.substr(1, 4)) + "-" + std::string(name.substr(5, 2)) + "-" +
                        std::string(name.substr(7, 2)) + " " + std::string(name.substr(10, 2)) + ":" +
                        std::string(name.substr(12, 2));
  if (FindAsciiNoCase(name, "_fullbackup") != std::string_view::npos) caption += kFull;
  return caption;
}

}  // namespace vlm
