// Page copies: the last five different versions of each page's document.
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/backup/backup.h"

namespace vlm {

void TBackup::BackupPage(const std::string& documentBytes, const std::string& programFolder, int pageId,
                         const std::string& projectName, const std::string& projectParentFolder) {
  const std::string folder =
      ProjectBackupFolder(IncludeTrailingSlash(programFolder) + "backup/", projectName, projectParentFolder);
  const std::string current = folder + std::to_string(pageId) + ".rvf";
  try {
    EnsureFolder(folder);
    if (PathExists(current)) {
      // Stored documents are deterministic: equal bytes are the same page.
      if (LoadBinaryFile(current) == documentBytes) return;
      // Oldest first, so each copy moves up before its own place is overwritten: ".rvf3" to
      // ".rvf4", ".rvf2" to ".rvf3", ".rvf1" to ".rvf2". Counting upwards would spread ".rvf1"
      // over all the later numbers. Numbers that do not exist yet are skipped.
      for (int older = 3; older >= 1; --older) {
        const std::string source = current + std::to_string(older);
        if (PathExists(source)) CopyFileTo(source, current + std::to_string(older + 1));
      }
      // Copied rather than moved, so the current version stays in place until the write below
      // replaces it.
      CopyFileTo(current, current + "1");
    }
    WriteFileAtomic(current, documentBytes);
  } catch (const FileError& e) {
    // A file error ends here as a warning; the caller is not told that the copy failed.
    ShowMessage(std::string("The page backup could not be written: ") + e.what(), kIconWarning);
  }
}

}  // namespace vlm
