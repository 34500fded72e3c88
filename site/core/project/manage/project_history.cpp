#include "site/core/project/manage/project_history.h"

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {

void LogProjectHistory(const std::string& projectFolder, const std::string& action, const std::string& detail) {
  // Logging must never bring a missing project folder into being.
  if (!IsFolder(projectFolder)) return;
  const std::string file = IncludeTrailingSlash(projectFolder) + "history.txt";
  bool failed = false;
  std::string text = TryLoadTextFile(file, failed);
  if (failed) return;
  const TDateTime now = NowDateTime();
  text = WithCrLfLines(text) + IsoDateText(now) + "|" + action + "|" + detail + "|" + DayCountText(now) + "|";
  try {
    SaveTextFile(file, text);
  } catch (const FileError&) {
    // The log is a courtesy; a project must open and close without it.
  }
}

}  // namespace vlm
