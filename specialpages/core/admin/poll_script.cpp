/*
 * Builds the site's poll script and its style sheet from the polls in use. WritePollScript loads
 * the sources and lets PollArray turn the poll blocks into PHP array text while it appends their
 * rules to the same CSS string. Both results are saved after that, the script to the data folder
 * and the CSS to the documents folder.
 */
#include "specialpages/core/admin/poll_script.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/php_literal.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

namespace {

// A poll value inside the script's double-quoted literal, its lines joined by "|".
std::string PollValue(const std::string& block, const std::string& tag, bool joinLines) {
  std::string value = ExtractBetween(block, "<" + tag + ">", "</" + tag + ">", "", true);
  // "\r\n" has to go first: "a\r\nb" becomes "a|b", whereas replacing the single characters first
  // would give "a||b" and add an empty line to the poll.
  if (joinLines) value = ReplaceAll(ReplaceAll(ReplaceAll(value, "\r\n", "|"), "\n", "|"), "\r", "|");
  return PhpDoubleQuoted(value);
}

}  // namespace

std::string PollArray(const TWebIni& settings, const std::string& pollsIni, std::string& css) {
  const std::string& ids = settings.POLL_USEDIDS;
  std::string array = "array(";
  const int count = CountSeparators(ids);
  for (int n = 1; n <= count; ++n) {
    const std::string id = GetField(ids, n);
    // PosText counts from 1, so 0 means that polls.ini has no such section. Empty ids and ids
    // without a section are left out of the array.
    if (id.empty() || PosText("[" + id + "]", pollsIni) == 0) continue;
    const std::string block = GetTextSection(pollsIni, id, false);
    array += "\"" + PhpDoubleQuoted(id) + "\"=>array(\"title\"=>\"" + PollValue(block, "title", false) +
             "\",\"rev\"=>\"" + PollValue(block, "rev", false) + "\",\"data\"=>\"" + PollValue(block, "data", true) +
             "\",\"lang\"=>\"" + PollValue(block, "lang", true) + "\")";
    // The comma depends on the position in the id list, not on what follows. With two ids of which
    // the second is skipped, the text ends in ",)", which PHP accepts in array().
    if (n < count) array += ",";
    const std::string pollCss = ExtractBetween(block, "<css>", "</css>", "", true);
    if (!pollCss.empty()) css += "\r\n/*poll_" + id + "*/\r\n" + pollCss;
  }
  return array + ")";
}

void WritePollScript(const TWebIni& settings, const AdminFolders& folders) {
  std::string css = LoadSource(folders.program + "plugins/poll.css");
  std::string script = LoadSource(folders.shared + "poll.php");
  // Without used polls the script gets an empty array and polls.ini is not read. Otherwise
  // PollArray also extends css, so it has to run before the style sheet is saved.
  const std::string array =
      settings.POLL_USEDIDS.empty() ? "array()" : PollArray(settings, LoadSource(folders.project + "polls.ini"), css);
  script = ReplaceFirst(script, "%INI%", array);
  SaveTextFileIfChanged(folders.data + "poll.php", script, true);
  SaveTextFileIfChanged(folders.documents + "poll.css", css, true);
}

}  // namespace vlm
