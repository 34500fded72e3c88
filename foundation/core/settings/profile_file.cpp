/*
 * Scans section text afresh on each call, with no parsed copy kept. Both lookups trim every line
 * they reach and let SectionOf decide whether it opens a section; ProfileValue then tracks whether
 * it is inside the wanted one.
 */
#include "foundation/core/settings/profile_file.h"

#include <algorithm>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The section a trimmed line opens, or false when it opens none.
bool SectionOf(std::string_view line, std::string& name) {
  // The length test also keeps front() and back() off an empty line.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = Trim(line.substr(1, line.size() - 2));
  return true;
}

}  // namespace

std::vector<std::string> ProfileSectionNames(std::string_view text) {
  std::vector<std::string> names;
  std::string name;
  for (const std::string& line : SplitTextLines(text)) {
    if (!SectionOf(TrimView(line), name)) continue;
    const bool seen =
        std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameTextAscii(n, name); });
    if (!seen) names.push_back(name);
  }
  return names;
}

std::string ProfileValue(std::string_view text, std::string_view section, std::string_view key) {
  bool inside = false;
  std::string name;
  for (const std::string& line : SplitTextLines(text)) {
    const std::string_view trimmed = TrimView(line);
    if (SectionOf(trimmed, name)) {
      // Tested anew at each header, so a section that appears twice is searched in both places;
      // the first matching key wins.
      inside = SameTextAscii(name, section);
      continue;
    }
    if (!inside) continue;
    // Splits at the first "=", so "url=a=b" has the value "a=b".
    const std::size_t equals = trimmed.find('=');
    if (equals != std::string_view::npos && SameTextAscii(TrimView(trimmed.substr(0, equals)), key))
      return Trim(trimmed.substr(equals + 1));
  }
  return "";
}

}  // namespace vlm
