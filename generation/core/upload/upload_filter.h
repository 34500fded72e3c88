// Forgetting lines of an upload history, so that the files they stand for are
// sent again: the upload window's choice of what to send, and template
// changes and script installations that replace button images.
#pragma once
#include <string>

namespace vlm {

// What a filter keeps; the upload window passes its upload-type item index.
enum UploadFilterMode : int {
  kForgetButtonsAndVanished = -1,  // all but button images and lines of vanished files
  kUploadChangesOnly = 0,          // all but data-file lines of vanished files
  kUploadAllButMedia = 1,          // existing data files, media and documents
  kUploadAll = 2,                  // existing data files only
};

// The kept lines of projectFolder + historyFile, each followed by CRLF ("" for
// a missing file), in "/" form; blank lines are dropped. A line whose path
// would lead out of the web folder counts as a vanished file. With saveBack
// the kept lines replace the file's (atomically) only when they differ from
// the lines it holds, both in "/" form. Any other mode keeps every line.
std::string FilterUploadList(const std::string& projectFolder, const std::string& historyFile, bool saveBack, int mode);

}  // namespace vlm
