// The body of a PHP array literal of special-page settings: "key"=>"value"
// pairs built from a settings template's key and default value lists.
#pragma once
#include <string>

namespace vlm {

// SharedFile lies in the program's webtemplates/___shared/ folder and holds
// the "[keys]" and "[values]" blocks. The current value is the line
// SettingName of SettingsText. Keys and values are written for PHP
// double-quoted strings: "\" and "$" are escaped, a double quote becomes \".
std::string BuildPhpKeyValueArray(const std::string& sharedFile, const std::string& settingsText,
                                  const std::string& settingName);

}  // namespace vlm
