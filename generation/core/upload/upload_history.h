// The upload history: one line per file of the web folder that was sent,
// "path|stamp|" (the path relative to the web folder with "/" separators,
// the stamp from upload_time.h), CRLF after each line. A file whose line,
// built with its current stamp, is in the history counts as unchanged.
// Older histories were written with "\"; readers take it as "/".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// History files in the project folder.
inline constexpr const char* kUploadHistoryFile = "webupload.txt";           // account name in front for a mirror
inline constexpr const char* kLocalUploadHistoryFile = "webupload_dir.txt";  // publishing into a local folder
// Companion lists of the paths known to be on the server, without stamps.
inline constexpr const char* kOnServerFile = "onserver.txt";
inline constexpr const char* kLocalOnServerFile = "onserver_dir.txt";

// Lines holding this are the site's PHP data files (vlm_data/*.vlm.php).
inline constexpr std::string_view kDataFileMark = ".vlm.php|";

// "path|stamp|" with "\" in the path turned into "/".
std::string UploadHistoryLine(std::string_view relativePath, std::int32_t packed);

// The path of a history line (its first field, all of a line without "|"), with "/" separators.
std::string UploadHistoryPath(std::string_view line);

// The non-blank lines of a history text, "\" turned into "/".
std::vector<std::string> ReadUploadHistoryLines(std::string_view text);

}  // namespace vlm
