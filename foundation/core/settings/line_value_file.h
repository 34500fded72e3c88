// Key/value lines in small settings files: a key at the start of a line, a
// separator ("=" or a blank) and a value.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The rest of the first line that starts with key + separator (ignoring ASCII
// case), trimmed; "" when the file or the line is missing.
std::string ReadFileLineValue(const std::string& fileName, const std::string& key, const std::string& separator);

// The trimmed value of the first line "Name=…" (name ignoring ASCII case);
// defaultValue when the file, the line or the value is missing.
std::string ReadFileValue(const std::string& fileName, const std::string& name, const std::string& defaultValue);

// For each key in order, the first line that starts exactly with key +
// separator becomes key + separator + value, else that line is appended.
// The file is created when missing (its folder must exist). Throws FileError,
// and std::invalid_argument when a key has no value.
void WriteFileValues(const std::string& fileName, const std::vector<std::string>& keys,
                     const std::vector<std::string>& values, const std::string& separator);

// The first line that starts with key (ignoring ASCII case) becomes key + " " +
// value, else that line is appended. True only when an existing line was
// replaced and the file saved; never throws.
bool WriteFileLineValue(const std::string& fileName, const std::string& key, const std::string& value);

}  // namespace vlm
