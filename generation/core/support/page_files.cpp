/*
 * Copies a generated page to its preview place and empties generated folders, both below the
 * project folder.
 */
#include "generation/core/support/page_files.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "site/core/pages/page_file_names.h"

namespace vlm {

void CopyPageToPreview(Dataset& page, Dataset* lookup, const std::string& projectFolder) {
  const std::string file = GetPageFolder(page, true) + GetPageFileName(page, lookup, false);
  CopyFileTo(projectFolder + "web/" + file, projectFolder + "tempdoc/" + file);
}

bool ResetFolder(const std::string& folder, bool imagesOnly, const std::string& projectFolder) {
  // This test has to stay ahead of everything that deletes or creates.
  if (!IsInsideFolder(folder, projectFolder)) return false;
  if (!IsFolder(folder)) {
    MakeFolder(folder);
    return true;
  }
  // An exception from either call is swallowed, so a folder that resists removal still reaches the
  // file-by-file cleaning and the result is true.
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
