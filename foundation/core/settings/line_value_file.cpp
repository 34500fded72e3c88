/*
 * Reads and changes single lines of a settings text file. A call loads the whole file and splits
 * it into lines; the writers then replace the first matching line or append one, and put the
 * joined text back in a single WriteFileAtomic call. Nothing is kept between calls.
 * WriteFileValues lets exceptions through, while WriteFileLineValue turns them into false.
 */
#include "foundation/core/settings/line_value_file.h"

#include <stdexcept>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
std::string ReadFileLineValue(const std::string& fileName, const std::string& key, const std::string& separator) {
  const std::string prefix = key + separator;
  for (const std::string& line : SplitTextLines(LoadTextFile(fileName))) {
    if (StartsTextAscii(line, prefix)) return std::string(TrimView(std::string_view(line).substr(prefix.size())));
  }
  return {};
}

std::string ReadFileValue(const std::string& fileName, const std::string& name, const std::string& defaultValue) {
  return GetListValue(SplitTextLines(LoadTextFile(fileName)), name, defaultValue);
}

void WriteFileValues(const std::string& fileName, const std::vector<std::string>& keys,
                     const std::vector<std::string>& values, const std::string& separator) {
  // Checked before the file is loaded, so a bad call changes nothing; surplus values are ignored.
  if (values.size() < keys.size()) throw std::invalid_argument("WriteFileValues: a key has no value");
  std::vector<std::string> lines = SplitTextLines(LoadTextFile(fileName));
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string prefix = keys[k] + separator;
    bool replaced = false;
    // Lines appended for earlier keys are searched too, so a key given twice ends up with its last
    // value on one line.
    for (std::string& line : lines) {
      if (line.compare(0, prefix.size(), prefix) == 0) {
        line = prefix + values[k];
        replaced = true;
        break;
      }
    }
    if (!replaced) lines.push_back(prefix + values[k]);
  }
  WriteFileAtomic(fileName, JoinTextLines(lines));
}

bool WriteFileLineValue(const std::string& fileName, const std::string& key, const std::string& value) {
  try {
    std::vector<std::string> lines = SplitTextLines(LoadTextFile(fileName));
    bool replaced = false;
    for (std::string& line : lines) {
      // The key and its blank, as the reader matches it: "upd1" is not "upd10".
      if (StartsTextAscii(line, key + " ") || SameTextAscii(line, key)) {
        // A line holding the bare key matches too: "upd1" alone becomes "upd1 5", in the caller's
        // spelling of the key.
        line = key + " " + value;
        replaced = true;
        break;
      }
    }
    if (!replaced) lines.push_back(key + " " + value);
    WriteFileAtomic(fileName, JoinTextLines(lines));
    return replaced;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vlm
