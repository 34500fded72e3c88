#include "site/core/pages/page_by_file_name.h"

#include <string>

#include <algorithm>

#include "foundation/core/text/text_case.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"

namespace vlm {

int FindPageIdByFileName(Dataset& lookup, std::string_view fileName, std::string_view folder) {
  if (fileName.empty()) return 0;
  const std::string name(fileName);
  const std::string wanted(folder);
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
    auto filter = lookup.ScopedFilter(writes);
    if (!lookup.IsEmpty()) found = lookup.FieldByName("W_ID").AsInteger();
  }
  lookup.GotoBookmark(mark);
  return found;
}

}  // namespace vlm
