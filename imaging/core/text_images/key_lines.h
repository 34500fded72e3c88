// One option inside a text image's settings text ("KEY value" lines), read
// or changed without the settings object.
#pragma once
#include <string>

namespace vlm {

// The rest, after its first blank and not trimmed, of the first line that
// begins with Key (compared without regard to case); empty when no line
// begins with Key or that line has no blank.
std::string GetKeyLineValue(const std::string& text, const std::string& key);

// Text with the first line that begins with Key (without regard to case)
// replaced by Key, a blank and Value; unchanged when no line begins with
// Key. Every line of the result ends with CRLF.
std::string SetKeyLineValue(const std::string& text, const std::string& key, const std::string& value);

// SetKeyLineValue, or Key, a blank and Value appended as a new line when no
// line begins with Key.
std::string SetOrAddKeyLine(const std::string& text, const std::string& key, const std::string& value);

}  // namespace vlm
