/*
 * Builds and takes apart the lines of the upload history, turning paths to "/" in both directions
 * so that they compare equal.
 */
#include "generation/core/upload/upload_history.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string UploadHistoryLine(std::string_view relativePath, std::int32_t packed) {
  return ToSlashPath(std::string(relativePath)) + "|" + std::to_string(packed) + "|";
}

std::string UploadHistoryPath(std::string_view line) {
  return ToSlashPath(std::string(line.substr(0, line.find('|'))));
}

std::vector<std::string> ReadUploadHistoryLines(std::string_view text) {
  std::vector<std::string> lines;
  // The blank test has to come before the move, which takes the text out of the line.
  for (std::string& line : SplitTextLines(text))
    if (!TrimView(line).empty()) lines.push_back(ToSlashPath(std::move(line)));
  return lines;
}

}  // namespace vlm
