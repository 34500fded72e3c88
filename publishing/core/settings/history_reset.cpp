/*
 * Makes an upload target forget what was already sent to it, either by deleting both of its
 * history files or by filtering single lines out of them. DeleteUploadHistory works by file name
 * alone, while DropDataUploadHistory runs the load, filter and save of DropDataLines on each of
 * the two files in turn.
 */
#include "publishing/core/settings/history_reset.h"

#include <cstdio>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/upload/upload_history.h"

namespace vlm {

void DeleteUploadHistory(const std::string& projectFolder, HistoryKind kind, const std::string& mirror) {
  const bool local = kind == HistoryKind::kLocalFolder;
  // The parts are joined without a separator, so projectFolder must end with a slash. The mirror
  // argument is ignored for the other kinds.
  const std::string prefix = projectFolder + (kind == HistoryKind::kMirror ? mirror : "");
  for (const char* name :
       {local ? kLocalOnServerFile : kOnServerFile, local ? kLocalUploadHistoryFile : kUploadHistoryFile})
    std::remove((prefix + name).c_str());
}

void DropDataLines(const std::string& fileName) {
  // Nothing can be dropped from a missing file, and leaving here means none is created by the save
  // below.
  if (!IsFile(fileName)) return;
  try {
    std::vector<std::string> lines = SplitTextLines(LoadTextFile(fileName));
    std::erase_if(lines,
                  [](const std::string& line) { return FindAsciiNoCase(line, ".vlm.php") != std::string::npos; });
    SaveTextFile(fileName, JoinTextLines(lines));
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
  }
}

void DropDataUploadHistory(const std::string& projectFolder, bool localFolder) {
  DropDataLines(projectFolder + (localFolder ? kLocalOnServerFile : kOnServerFile));
  DropDataLines(projectFolder + (localFolder ? kLocalUploadHistoryFile : kUploadHistoryFile));
}

}  // namespace vlm
