// Stored settings lists brought into the form of a PHP array body,
// "key"=>"value" pairs joined by ",", by the key and default value lists of a
// settings template under the program's webtemplates/___shared/ (sections
// "[keys]", "[values]" and "[old_keys]", each closed by "[end]" and holding a
// "|" field list).
#pragma once
#include <string>

namespace vlm {

// Values that already hold "=>" come back unchanged. Blank Values give the
// template's keys with its default values; anything else is an older
// position-only list ("v1|v2|") read against the "[old_keys]" list. A value
// list shorter than the key list leaves the missing values empty.
std::string BuildSettingsArray(const std::string& values, const std::string& templateFile);

}  // namespace vlm
