/*
 * Keeps track of which template styles are installed and writes the two files derived from the
 * server list. RegenerateTemplateList expands each server line through ExpandServerLine and checks
 * every style on disk, leaving the version out of the user list. UpdateUserTemplateList fills in
 * the version, field 4, for one style at a time. The shared lists live in templateLists();
 * changing them there does not write a file.
 */
#include "templates/core/store/template_lists.h"

#include <algorithm>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

constexpr int kServerListHeaderLines = 3;
constexpr std::size_t kShortestScriptFlags = 8;

std::string OrZero(const std::string& value) { return value.empty() ? "0" : value; }

// A stable sort, so lines that differ only in case keep their order.
std::string SortedLines(const std::string& text) {
  std::vector<std::string> lines = SplitTextLines(text);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  return JoinTextLines(lines);
}

}  // namespace

TemplateListsInMemory& templateLists() {
  // Created on the first call and shared from then on; callers get a reference, so their changes
  // are seen everywhere.
  static TemplateListsInMemory lists;
  return lists;
}

// The result 0 does not tell a missing style from one without a version; IsStyleInstalled makes
// that distinction.
int GetInstalledTemplateVersion(const std::string& templateName, const std::string& styleName) {
  const std::string folder = StyleFolder(templateName, styleName);
  if (folder.empty()) return 0;
  return ParseInt(ReadFileValue(folder + "site.ini", "VERSION", "0"), 0);
}

bool IsStyleInstalled(const std::string& templateName, const std::string& styleName) {
  const std::string folder = StyleFolder(templateName, styleName);
  return !folder.empty() && IsFile(folder + "site.ini");
}

void UpdateUserTemplateList(std::string& list, const std::string& templateName, const std::string& styleName) {
  list = ReplaceAll(list, "\r\n\r\n", "\r\n");
  const std::string version = std::to_string(GetInstalledTemplateVersion(templateName, styleName));
  const std::string key = templateName + "|" + styleName + "|";
  // Lines start with the key: sought after a line break so that "a|v1|" is
  // not found inside "ba|v1|".
  const std::string framed = "\r\n" + list;
  const std::size_t at = FindAsciiNoCase(framed, "\r\n" + key);
  if (at != std::string::npos) {
    // For "a|v1|0|3|", CRLF, "b|v1|0|2|" the second line is found at 11 in the framed text, and 11
    // is also where it starts in the list.
    const std::size_t start = at;  // in list: framed's offset minus the added CRLF, plus the CRLF skipped
    std::size_t end = list.find("\r\n", start);
    if (end == std::string::npos) end = list.size();
    std::string line = SetField(list.substr(start, end - start), 4, version);
    // A regenerated line "t|s|0|" becomes "t|s|0|7" once field 4 is set; the bar closes it as
    // "t|s|0|7|". A line that already had its version keeps its four separators.
    if (CountSeparators(line) == 3) line += "|";
    list.replace(start, end - start, line);
    // The key is unchanged, so the line stays in place and no sorting is needed.
    return;
  }
  // Without the line break the new entry would run on from the last line and never be found at a
  // line start.
  if (!list.empty() && !list.ends_with("\r\n")) list += "\r\n";
  list = SortedLines(list + key + "0|" + version + "|\r\n");
}

void UpdateUserTemplateList(const std::string& templateName, const std::string& styleName) {
  UpdateUserTemplateList(templateLists().userList, templateName, styleName);
}

std::string LoadUserTemplateList() {
  const std::string file = TemplateStoreFolder() + kUserTemplateListFile;
  // Only the user list is wanted here, so webtemplates.js is left alone.
  if (!IsFile(file)) RegenerateTemplateList({.skipScript = true});
  return LoadTextFile(file);
}

bool RegenerateTemplateList(const TemplateListOptions& options) {
  if (!options.silent)
    ShowMessage(
        "Regenerating user template list. This operation needs to be done once and it will take a few "
        "minutes so be patient.");
  const std::string store = TemplateStoreFolder();
  // Checked before anything is written, so a missing server list leaves both existing files as
  // they are.
  if (!IsFile(store + kServerListFile)) {
    if (!options.silent) ShowMessage("The template list " + store + kServerListFile + " is missing.", kIconWarning);
    return false;
  }
  const std::vector<std::string> lines = SplitTextLines(LoadTextFile(store + kServerListFile));
  std::string userList, script = "function offSrc(){var a=[];var b=[];\r\n";
  // The header lines are skipped by count, before blank lines are filtered out, so a blank header
  // line still counts as one of the three.
  for (std::size_t i = kServerListHeaderLines; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // Taken from the server line, not from the expanded styles: the first style's flags decide for
    // all styles of the template whether they enter the script.
    const std::string flags = GetField(lines[i], 4);
    for (const std::string& style : SplitTextLines(ExpandServerLine(lines[i]))) {
      const std::string t = GetField(style, 1), s = GetField(style, 2);
      // Server list order is kept here; sorting happens when UpdateUserTemplateList adds a line.
      if (!options.skipUserList && IsStyleInstalled(t, s)) userList += t + "|" + s + "|0|\r\n";
      if (!options.skipScript && flags.size() >= kShortestScriptFlags)
        script += FormatScriptEntry("0", t, s, GetField(style, 3), GetField(style, 4), OrZero(GetField(style, 5)),
                                    OrZero(GetField(style, 6)), OrZero(GetField(style, 7)));
    }
  }
  // Closes the function opened in the initial script text; calling offSrc() returns both arrays in
  // one object.
  if (!options.skipScript) SaveTextFile(store + kTemplateScriptFile, script + "return {a:a,b:b};}");
  if (!options.skipUserList) SaveTextFile(store + kUserTemplateListFile, userList);
  return true;
}

}  // namespace vlm
