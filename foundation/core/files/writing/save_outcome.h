// Writing a text file only when its text changed, telling the caller which
// of the three outcomes it was (SaveTextFileIfChanged says only "written").
#pragma once
#include <string>
#include <string_view>

namespace vlm {

enum class SaveOutcome { kUnchanged, kWritten, kFailed };

// SaveTextFileIfChanged's comparison and write; a failure is shown through
// the message sink as there and answered kFailed, the old file intact.
SaveOutcome SaveTextFileWhenChanged(const std::string& fileName, std::string_view text, bool ignoreDate);

}  // namespace vlm
