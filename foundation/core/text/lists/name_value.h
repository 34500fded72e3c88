// Name/value lines ("Key=Value") in settings texts and line lists. Names are
// compared without regard to letter case (A-Z).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The rest of the first line of Text that starts with Key + Separator, not
// trimmed; Default when there is no such line or its value is empty. Lines
// may end with CRLF or LF.
std::string GetLineValue(std::string_view text, std::string_view key, std::string_view separator,
                         std::string_view defaultValue = {});

// The trimmed value of the first line that starts with Name + "="; Default
// when that is blank (or no line has it) and Default is not empty.
std::string GetListValue(const std::vector<std::string>& list, std::string_view name,
                         std::string_view defaultValue = {});
// GetListValue on the lines of Text.
std::string GetTextValue(std::string_view text, std::string_view name, std::string_view defaultValue = {});

// The first line that starts with Name + "=" becomes Name + "=" + Value;
// when there is none, that line is appended.
void SetListValue(std::vector<std::string>& list, std::string_view name, std::string_view value);

}  // namespace vlm
