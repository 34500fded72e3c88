/*
 * Finds pages by the file names they use and makes names that are still free. FindPageIdByFileName
 * compares the stored name exactly, while FindPageWritingFile works out the page and script names
 * a record leads to and ignores ASCII case. MakePageFileName tries candidates through the former.
 * An id of 0 means no page.
 */
#include "site/core/pages/page_by_file_name.h"

#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"

namespace vlm {
namespace {

bool IsPlainExtension(const std::string& extension) {
  // The first character is the dot, so the check starts after it and a lone "." fails.
  return extension.size() > 1 && std::all_of(extension.begin() + 1, extension.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

}  // namespace

int FindPageIdByFileName(Dataset& lookup, std::string_view fileName, std::string_view folder) {
  if (fileName.empty()) return 0;
  const std::string name(fileName);
  const std::string wanted(folder);
  // Pages with an empty W_MENUIMAGE count as lying in "documents".
  const bool orEmpty = wanted == "documents";
  auto filter = lookup.ScopedFilter([&](const RecordView& record) {
    if (record["W_SPECIALPAGEID"].AsString() != name) return false;
    const std::string pageFolder = record["W_MENUIMAGE"].AsString();
    return pageFolder == wanted || (orEmpty && pageFolder.empty());
  });
  if (lookup.IsEmpty()) return 0;
  return lookup.FieldByName("W_ID").AsInteger();
}

int FindPageWritingFile(Dataset& lookup, std::string_view folder, std::string_view name,
                        const std::vector<int>& except) {
  if (name.empty() || !lookup.Active()) return 0;
  const PageNamingSettings settings = ProjectNamingSettings();
  auto writes = [&](const RecordView& view) {
    const PageNameRecord page = ReadPageNameRecord(view);
    if (std::find(except.begin(), except.end(), page.id) != except.end()) return false;
    const std::string folderValue = view["W_MENUIMAGE"].AsString();
    if (PageFolderOf(page.type, folderValue) == folder && SameTextAscii(PageOwnFileName(page, settings), name))
      return true;
    return ScriptFolderOf(page.type, folderValue) == folder &&
           SameTextAscii(PageOwnScriptFileName(page, settings), name);
  };
  const Bookmark mark = lookup.GetBookmark();
  int found = 0;
  {
    // The inner block ends the filter before the bookmark is used, as the caller's record may not
    // pass the filter.
    auto filter = lookup.ScopedFilter(writes);
    if (!lookup.IsEmpty()) found = lookup.FieldByName("W_ID").AsInteger();
  }
  lookup.GotoBookmark(mark);
  return found;
}

std::string MakePageFileName(Dataset& lookup, const std::string& folder, const std::string& title) {
  std::string extension = ExtractFileExt(title);
  std::string stem = RemoveFileExt(title);
  // "Mr. Smith" would yield the extension ". Smith"; the blank rules it out, so the whole title
  // becomes the stem.
  if (!IsPlainExtension(extension)) {
    stem = title;
    extension.clear();
  }
  const std::string name = LowerAscii(ReplaceNonWordChars(stem, true));
  // A title that leaves nothing but underscores gives no name, and the caller gets an empty
  // string.
  if (name.find_first_not_of('_') == std::string::npos) return {};
  std::string candidate = name + extension;
  // With "about.html" taken in the folder, "about_1.html" is tried, then "about_2.html", until one
  // is free.
  for (int n = 1; FindPageIdByFileName(lookup, candidate, folder) != 0; ++n)
    candidate = name + "_" + std::to_string(n) + extension;
  return candidate;
}

}  // namespace vlm
