// The built-in table of the 25 languages the site scripts know: codes, names,
// the aliases a user may type for them and their built-in label set.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm {

struct TLangItem {
  std::string_view upperCode;
  std::string_view lowerCode;
  std::string_view name;
  std::string_view aliases;        // field list, every alias followed by "|"
  std::string_view labelLanguage;  // display name of the label set
  int labelSet;                    // 0 to 9
};

// Rows 0 to 24; the row number is what LANG_INTERFACE keeps.
std::span<const TLangItem> LanguageTable();

// Upper code of row Index; "EN" outside 0 to 24.
std::string GetLanguageCodeByIndex(int index);
// Name of the first row whose upper code is Code (any case); Code when none.
std::string GetLanguageNameByCode(std::string_view code);
// The 25 names in row order, each followed by CRLF.
std::string GetLanguageNamesList();
// Lower code of the last row whose name or lower code is Text (aliases do not
// count); "en" when none.
std::string GetLanguageIsoCode(std::string_view text);
// Row number, as text, of the last row that Text names or aliases; "0" when none.
std::string GetLanguageTableIndex(std::string_view text);
// Label set, as text, of the last row that Text names or aliases; "0" when none.
std::string GetLanguageLabelSet(std::string_view text);
// Code of the first row that Text names or aliases, in upper case or lower
// case ("BP" gives "bp"); "0" when none.
std::string GetLanguageCode(std::string_view text, bool upper);

}  // namespace vlm
