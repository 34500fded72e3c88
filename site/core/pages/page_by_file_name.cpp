#include "site/core/pages/page_by_file_name.h"

#include <string>

#include "platform/dataset/dataset.h"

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

}  // namespace vlm
