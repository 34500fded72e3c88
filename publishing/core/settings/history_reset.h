// Resets of the upload histories from the settings dialog: whole histories
// when the account's target changed, or only the data-file lines so the
// page data goes up again.
#pragma once
#include <string>

namespace vlm {

enum class HistoryKind {
  kMainAccount,  // "onserver.txt", "webupload.txt"
  kMirror,       // the same with the mirror's name in front
  kLocalFolder,  // "onserver_dir.txt", "webupload_dir.txt"
};

// Deletes the server list and the upload history of that kind from the
// project folder; mirror names the mirror for kMirror.
void DeleteUploadHistory(const std::string& projectFolder, HistoryKind kind, const std::string& mirror = "");

// Removes every line holding ".vlm.php" (any case) from the file when it
// exists, so the data files count as not yet sent. A file that cannot be
// written is reported and left as it was.
void DropDataLines(const std::string& fileName);

// DropDataLines on the server list and upload history of the main account
// (localFolder false) or the local folder target.
void DropDataUploadHistory(const std::string& projectFolder, bool localFolder);

}  // namespace vlm
