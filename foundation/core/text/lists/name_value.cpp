/*
 * Looks up and changes name/value lines by comparing line starts. GetLineValue searches the text
 * as one framed string with a separator of the caller's choice; the other functions work line by
 * line with "=", and the first matching line decides.
 */
#include "foundation/core/text/lists/name_value.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The "=" belongs to the prefix so that the name "ab" does not match a line "abc=1".
std::string NamePrefix(std::string_view name) { return std::string(name) + "="; }

}  // namespace

std::string GetLineValue(std::string_view text, std::string_view key, std::string_view separator,
                         std::string_view defaultValue) {
  // Framed in line breaks so that the first and the last line are found like
  // the others; a CR left by a CRLF break is not part of the value.
  std::string framed;
  framed.reserve(text.size() + 2);
  ((framed += '\n') += text) += '\n';
  std::string value = ExtractBetween(framed, "\n" + std::string(key) + std::string(separator), "\n");
  if (!value.empty() && value.back() == '\r') value.pop_back();
  return value.empty() ? std::string(defaultValue) : value;
}

std::string GetListValue(const std::vector<std::string>& list, std::string_view name, std::string_view defaultValue) {
  const std::string prefix = NamePrefix(name);
  std::string value;
  for (const std::string& line : list) {
    if (!StartsTextAscii(line, prefix)) continue;
    // Cut at the line's first "=", so "a=b=c" gives "b=c"; a name must not hold "=" itself.
    value = Trim(std::string_view(line).substr(line.find('=') + 1));
    break;
  }
  return value.empty() && !defaultValue.empty() ? std::string(defaultValue) : value;
}

std::string GetTextValue(std::string_view text, std::string_view name, std::string_view defaultValue) {
  return GetListValue(SplitTextLines(text), name, defaultValue);
}

void SetListValue(std::vector<std::string>& list, std::string_view name, std::string_view value) {
  const std::string prefix = NamePrefix(name);
  for (std::string& line : list) {
    if (StartsTextAscii(line, prefix)) {
      // The line takes the caller's spelling of the name, and later lines with the same name stay
      // as they are.
      line = prefix + std::string(value);
      return;
    }
  }
  list.push_back(prefix + std::string(value));
}

}  // namespace vlm
