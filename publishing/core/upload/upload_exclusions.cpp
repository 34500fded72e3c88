/*
 * Decides which files and folders an upload leaves out, using lists held as text with "|" behind
 * each entry. ReadBannedLists joins the project's own entries with the built-in ones, and the scan
 * asks IsBannedFileName and IsBannedFolder for each name it meets. ArchivedPagesList and
 * KeptFilesList build lists of the same shape for lookup with InBarList, which compares case
 * exactly.
 */
#include "publishing/core/upload/upload_exclusions.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/project/project_values.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Pages the program writes for its own use, never for the site.
constexpr const char* kProgramPages = "noframes.html|spacesavingb.html|spacesavingb2.html|i.html|nf.html|";
constexpr const char* kProgramFiles =
    "|nf.html|nf3.html|nfx.html|thumbs.db|cal_events.vlm|cal_textstyles.css|photoblog_textstyles.css|"
    "blog_textstyles.css|imagescale.gif|";
// Extensions of settings and data files; a substring test, so ".in" and ".de" match too.
constexpr std::string_view kProgramExtensions = ".ini|.usr|.src|.vlm|.def|";

// Entries are lowered here because the checks lower the tested name; both sides must keep to this.
// Blank lines are dropped, so they add no empty entries.
std::string JoinedLines(const std::string& fileName) {
  std::string joined;
  for (const std::string& line : SplitTextLines(LoadTextFileNoCase(fileName)))
    if (!TrimView(line).empty()) joined += LowerAscii(ToSlashPath(Trim(line))) + "|";
  return joined;
}

}  // namespace

BannedLists ReadBannedLists(const std::string& projectFolder, std::string_view editorType) {
  BannedLists banned;
  banned.files = JoinedLines(projectFolder + "banned_files.txt") + kProgramPages + kProgramFiles;
  banned.folders = JoinedLines(projectFolder + "banned_directories.txt") + "sp|";
  if (SameTextAscii(editorType, "TINY") || SameTextAscii(editorType, "TINY4"))
    banned.folders += "innovaeditor/scripts|";
  return banned;
}

bool IsBannedFileName(const std::string& name, const BannedLists& banned) {
  const std::string lower = LowerAscii(name);
  if (InBarList(banned.files, lower)) return true;
  const size_t dot = lower.rfind('.');
  // The text from the last dot on is tested, so "a.vlm.png" is judged by ".png". A name ending in
  // a dot is left out of the test, because "." alone would be found in the list.
  if (dot != std::string::npos && dot + 1 < lower.size() &&
      kProgramExtensions.find(std::string_view(lower).substr(dot)) != std::string_view::npos)
    return true;
  // Holds even for lists that ReadBannedLists did not fill.
  return name == "i.html";
}

// The scan does not enter a banned folder, so everything below it is skipped as well. The path
// comes without a closing slash.
bool IsBannedFolder(const std::string& relativeFolder, const BannedLists& banned) {
  return FindField(banned.folders, LowerAscii(relativeFolder)) > 0;
}

std::string ArchivedPagesList() {
  Tdm& module = dm();
  if (!module.tabWeb.Active() || !module.tabWeb.HasField("W_ARCHIVE")) return {};
  Dataset pages;
  // The loop moves a cursor of its own instead of the page table's.
  pages.CloneCursor(module.tabWeb);
  std::string list;
  for (pages.First(); !pages.Eof(); pages.Next())
    if (pages.FieldByName("W_ARCHIVE").AsBoolean())
      list += GetPageFolder(pages, false) + GetPageFileName(pages, &module.tabWeb_clone, false) + "|";
  return list;
}

std::string KeptFilesList() { return ToSlashPath(ReplaceAll(projectValues().missingFiles, "\r\n", "|")); }

// Bars on both sides make only whole entries match: "b.html" is not found in "ab.html|c.html|",
// and the bar put before the list lets its first entry match.
bool InBarList(std::string_view list, std::string_view path) {
  std::string needle = "|";
  needle.append(path);
  needle += '|';
  return ("|" + std::string(list)).find(needle) != std::string::npos;
}

}  // namespace vlm
