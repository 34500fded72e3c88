#include "generation/core/support/page_files.h"

#include <algorithm>

#include "foundation/core/files/file_ops.h"
#include "foundation/core/files/folder_entries.h"
#include "foundation/core/files/folders.h"
#include "foundation/core/files/safe_path.h"
#include "foundation/core/text/char_filters.h"
#include "foundation/core/text/text_case.h"
#include "site/core/pages/page_by_file_name.h"
#include "site/core/pages/page_file_names.h"

namespace vlm {
namespace {

bool IsPlainExtension(const std::string& extension) {
  return extension.size() > 1 && std::all_of(extension.begin() + 1, extension.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

}  // namespace

std::string MakePageFileName(Dataset& lookup, const std::string& folder, const std::string& title) {
  std::string extension = ExtractFileExt(title);
  std::string stem = RemoveFileExt(title);
  if (!IsPlainExtension(extension)) {
    stem = title;
    extension.clear();
  }
  const std::string name = LowerAscii(ReplaceNonWordChars(stem, true));
  if (name.find_first_not_of('_') == std::string::npos) return {};
  std::string candidate = name + extension;
  for (int n = 1; FindPageIdByFileName(lookup, candidate, folder) != 0; ++n)
    candidate = name + "_" + std::to_string(n) + extension;
  return candidate;
}

void CopyPageToPreview(Dataset& page, Dataset* lookup, const std::string& projectFolder) {
  const std::string file = GetPageFolder(page, true) + GetPageFileName(page, lookup, false);
  CopyFileTo(projectFolder + "web/" + file, projectFolder + "tempdoc/" + file);
}

bool ResetFolder(const std::string& folder, bool imagesOnly, const std::string& projectFolder) {
  if (!IsInsideFolder(folder, projectFolder)) return false;
  if (!IsFolder(folder)) {
    MakeFolder(folder);
    return true;
  }
  try {
    DeleteFolder(folder, true, true);
    MakeFolder(folder);
  } catch (const std::exception&) {
    // What could not be removed is emptied file by file below.
  }
  if (IsFolder(folder)) CleanFolder(folder, "*.*", imagesOnly);
  return true;
}

}  // namespace vlm
