// The project log "history.txt": one line per logged action,
// "date|action|detail|time stamp|" with the date as YYYY-MM-DD and the time
// stamp as a day count.
#pragma once
#include <string>

namespace vlm {

// Appends a line to projectFolder + "history.txt". When the file exists but
// cannot be read the entry is dropped (the log is never rewritten from a
// partial read); a write failure is dropped as well, and nothing is written
// while the folder does not exist.
void LogProjectHistory(const std::string& projectFolder, const std::string& action, const std::string& detail);

}  // namespace vlm
