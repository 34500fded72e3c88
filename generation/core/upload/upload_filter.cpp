/*
 * Reads an upload history, asks a filter about each line and returns the lines that stay,
 * optionally writing them back. A line that goes makes its file count as not yet sent. The mode
 * decides the outcome, and most modes also look for the file in the web folder.
 */
#include "generation/core/upload/upload_filter.h"

#include <array>
#include <string_view>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/upload/upload_history.h"

namespace vlm {
namespace {

// Kept by "all but media": files too large to send again without need.
constexpr std::array<std::string_view, 8> kMediaMarks = {".mp3|", ".avi|", ".pdf|", ".zip|",
                                                         ".doc|", ".swf|", ".mp4|", ".flv|"};

// A button image in the root or directly inside a first-level folder: the
// first folder (up to and including the first "/", lower case) + "btn_".
bool IsButtonImageLine(const std::string& line) {
  // For "img/btn_a.png|5|" the start looked for is "img/btn_", which matches;
  // "img/sub/btn_a.png|5|" does not, and a root file is tested against "btn_" alone.
  const size_t slash = line.find('/');
  const std::string firstFolder = slash == std::string::npos ? "" : LowerAscii(line.substr(0, slash + 1));
  return StartsTextAscii(line, firstFolder + "btn_");
}

// The web folder must end in "/", because paths are appended to it directly.
class HistoryFilter {
 public:
  explicit HistoryFilter(std::string webFolder) : webFolder_(std::move(webFolder)) {}

  bool Keeps(const std::string& line, int mode) const {
    switch (mode) {
      // Data files are exempt from the button rule, but like all other lines they go when their
      // file has vanished.
      case kForgetButtonsAndVanished:
        if (!Contains(line, kDataFileMark) && IsButtonImageLine(line)) return false;
        return FileExists(line);
      case kUploadChangesOnly: return !Contains(line, kDataFileMark) || FileExists(line);
      case kUploadAllButMedia:
        // Data files are settled before the media marks are tried. Each mark ends in "|", so
        // ".zip|" matches "a.zip|7|" but not "a.zip.txt|7|".
        if (ContainsNoCase(line, kDataFileMark)) return FileExists(line);
        for (std::string_view mark : kMediaMarks)
          if (ContainsNoCase(line, mark)) return true;
        return false;
      case kUploadAll: return Contains(line, kDataFileMark) && FileExists(line);
      default: return true;
    }
  }

 private:
  bool FileExists(const std::string& line) const {
    const std::string path = SafeEntryPath(UploadHistoryPath(line));
    return !path.empty() && IsFile(webFolder_ + path);
  }

  std::string webFolder_;
};

}  // namespace

std::string FilterUploadList(const std::string& projectFolder, const std::string& historyFile, bool saveBack,
                             int mode) {
  const std::string fileName = projectFolder + historyFile;
  bool failed = false;
  const std::string text = TryLoadTextFile(fileName, failed);
  // Leaving here keeps an unreadable history from being overwritten with an empty list.
  if (failed) {
    ShowMessage("Cannot read the upload history " + fileName, kIconError);
    return {};
  }
  const std::vector<std::string> lines = ReadUploadHistoryLines(text);
  const HistoryFilter filter(projectFolder + "web/");
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (filter.Keeps(line, mode)) kept.push_back(line);
  // Both lists hold normalised lines, so a difference means that the filter dropped something.
  if (saveBack && kept != lines) SaveTextFileIfChanged(fileName, JoinTextLines(kept), false);
  return JoinTextLines(kept);
}

}  // namespace vlm
