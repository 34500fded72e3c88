/*
 * Joins two lists of the webtemplates/ folder by template name: the user's list supplies the
 * names, and the installed list supplies the flag digits that decide which of them stay. A name
 * without flags drops out.
 */
#include "generation/core/support/framed_table_templates.h"

#include <algorithm>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The flag digits of a template's line in the template list ("" when unlisted).
std::string TemplateFlags(const std::vector<std::string>& listLines, const std::string& name) {
  // With "|v" the whole name has to match: "Blue" finds a line starting "Blue|v" but not one
  // starting "Blue2|v".
  const std::string start = name + "|v";
  for (const std::string& line : listLines)
    if (StartsTextAscii(line, start)) return GetField(line, 4);
  return {};
}

}  // namespace

std::vector<std::string> FillFramedTableTemplates(const std::string& programFolder) {
  const std::string folder = programFolder + "webtemplates/";
  const std::vector<std::string> listLines = SplitTextLines(LoadTextFile(folder + "templatesxm_v5.ini"));
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(LoadTextFile(folder + "templatesuser.ini"))) {
    if (Trim(line).empty()) continue;
    const std::string name = GetField(line, 1);
    if (Trim(name).empty() || SameTextAscii(name, "___SHARED")) continue;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    // The added zeros make index 7 exist for short or empty flags, so an unlisted template reads
    // '0' there and is left out.
    const std::string flags = TemplateFlags(listLines, name) + "00000000000000";
    if (flags[7] == '1') names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  return names;
}

}  // namespace vlm
