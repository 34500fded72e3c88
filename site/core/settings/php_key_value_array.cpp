/*
 * Turns a saved setting into the inside of a PHP array, with the keys and default values taken
 * from a shared template file. Keys and values are parallel field lists, paired by position.
 */
#include "site/core/settings/php_key_value_array.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/ports/page_services.h"

namespace vlm {

namespace {

// Nothing in a value may end the string or start PHP's interpolation.
std::string ForPhpDoubleQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // For example, a"$b becomes a\"\$b.
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '$': out += "\\$"; break;
      case '"': out += "\\\""; break;
      default: out += c; break;
    }
  }
  return out;
}

int FieldCount(std::string_view list) {
  if (list.empty()) return 0;
  // A closing separator ends the last field and does not start another, so "a|b" and "a|b|" both
  // count 2 when the separator is "|".
  return CountSeparators(list) + (list.back() == FieldSeparator() ? 0 : 1);
}

}  // namespace

std::string BuildPhpKeyValueArray(const std::string& sharedFile, const std::string& settingsText,
                                  const std::string& settingName) {
  const std::string templatePath = ProgramFolder() + "webtemplates/___shared/" + sharedFile;
  const std::string values = ReadFileSection(templatePath, "values", true);
  const std::string keys = ReadFileSection(templatePath, "keys", true);

  std::string current = GetTextValue(settingsText, settingName, values);
  // A setting without "=>" is not in array form yet and is converted first, so that the loop can
  // search it by key.
  if (current.find("=>") == std::string::npos) current = specialPageServices().BuildSettingsArray(current, sharedFile);

  std::string result;
  const int count = FieldCount(keys);
  for (int i = 1; i <= count; ++i) {
    const std::string key = GetField(keys, i);
    // Decoding comes before escaping: a saved %22 becomes a quote here and is escaped when the
    // pair is written.
    std::string text = UrlDecode(ExtractBetweenCS(current, "\"" + key + "\"=>\"", "\"", {}, true));
    // An empty saved value counts as missing and takes the default at the same position.
    if (text.empty()) text = UrlDecode(GetField(values, i));
    if (!key.empty()) result += "\"" + ForPhpDoubleQuotes(key) + "\"=>\"" + ForPhpDoubleQuotes(text) + "\"";
    if (i < count) result += ",";
  }
  return result;
}

}  // namespace vlm
