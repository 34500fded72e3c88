// The languages a page may declare in its <html lang="…"> attribute: 56
// names, each with the code written into LANG_HTML. The language settings
// panel lists the names in this order.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm {

struct HtmlLanguage {
  std::string_view name;
  std::string_view code;
};

// The 56 entries in list order.
std::span<const HtmlLanguage> HtmlLanguages();
// The table as one field list: name, code, name, code, … each followed by "|".
std::string HtmlLanguageFieldList();
// The name whose code is Code (trimmed, any case); "English" when none.
std::string HtmlLanguageName(std::string_view code);
// The code of the entry named Name (trimmed, any case); empty when none.
std::string HtmlLanguageCode(std::string_view name);

}  // namespace vlm
