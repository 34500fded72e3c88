/*
 * Rewrites a "|" value list as "key"=>"value" pairs, matching it by position with a key list read
 * from a template file.
 */
#include "specialpages/core/settings/settings_array.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string BuildSettingsArray(const std::string& values, const std::string& templateFile) {
  if (values.find("=>") != std::string::npos) return values;
  const std::string path = ProgramFolder() + "webtemplates/___shared/" + templateFile;
  const bool blank = Trim(values).empty();
  const std::string keys = ReadFileSection(path, blank ? "keys" : "old_keys", true);
  const std::string list = blank ? ReadFileSection(path, "values", true) : values;

  std::string result;
  // The keys set the number of pairs: keys "a|b|" with values "1|2|3|" give "a"=>"1","b"=>"2", and
  // the third value is dropped.
  const int count = CountSeparators(keys);
  for (int n = 1; n <= count; ++n) {
    if (n > 1) result += ",";
    result += "\"" + GetFieldBy(keys, n, '|') + "\"=>\"" + GetFieldBy(list, n, '|') + "\"";
  }
  return result;
}

}  // namespace vlm
