/*
 * Looks up languages in a fixed table by row number, code, name or alias. The searches differ on
 * purpose in what they compare and in which end they start from, so the same text can give
 * different languages: "uk" is an alias of English, but also the lower code of Ukrainian. Row
 * numbers are kept in settings, so a new language belongs at the end of the table.
 */
#include "site/core/settings/language_table.h"

#include <array>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Stored in UTF-8, the system's 8-bit text.
constexpr std::array<TLangItem, 25> kLanguages{{
    {"EN", "en", "english", "us|usa|america|united kingdom|uk|english|", "English", 0},
    {"DA", "da", "danish", "dansk|danish|", "Danish", 1},
    {"FI", "fi", "finnish", "suomi|finnish|", "Finnish", 2},
    {"NL", "nl", "dutch", "nederlands|nl|", "Dutch", 3},
    {"FR", "fr", "french", "français|francais|fr|french|", "French", 4},
    {"DE", "de", "german", "deutsch|de|german|", "German", 5},
    {"IT", "it", "italian", "italian|ita|", "Italian", 6},
    {"NO", "no", "norwegian", "norsk|no|norwegian|", "Norwegian", 7},
    {"ES", "es", "spanish", "espanol|español|espagnol|españa|espana|spain|es|spanish|", "Spanish", 8},
    {"SV", "sv", "swedish", "sweden|swenska|swedish|", "Swedisch", 9},
    {"PT", "pt", "portuguese", "portugues|portugal|portuguesa|portuguese|", "English", 0},
    {"RU", "ru", "russian", "rus|russian|", "English", 0},
    {"IS", "is", "icelandic", "iceland|icelandic|", "English", 0},
    {"SL", "sl", "slovenian", "slovenian|slo|", "English", 0},
    {"CS", "cs", "czech", "cesky|cs|", "English", 0},
    {"BG", "bg", "bulgarian", "bulgarian|bg|", "English", 0},
    {"HE", "he", "hebrew", "israel|izrael|", "English", 0},
    {"HU", "hu", "hungarian", "magyar|hungarian|", "English", 0},
    {"PL", "pl", "polish", "polish|polska|polski|", "English", 0},
    {"SK", "sk", "slovak", "slovakian|slovensko|slovensky|", "English", 0},
    {"EL", "el", "greek", "greece|gr|greek|", "English", 0},
    {"ET", "et", "estonian", "est|estonian|eesti|ee|", "English", 0},
    {"UK", "uk", "ukrainian", "ukrainian|ukraine|ua|ukr|", "English", 0},
    {"BP", "pt-br", "brazilian", "brazilian|brazil|brasil|br|", "English", 0},
    {"ZH", "zh", "chinese", "chinese|", "English", 0},
}};

// The stored names are lower case, so folding the text makes the name test ignore case. The codes
// are not compared: "fi" matches no row, while "nl" matches because it is also an alias.
bool Matches(const TLangItem& row, std::string_view text) {
  return LowerAscii(text) == row.name || FindField(row.aliases, text) > 0;
}

// The last row that Text names or aliases; -1 when none.
int LastMatch(std::string_view text) {
  // Running backwards makes the first hit the last matching row.
  for (int i = static_cast<int>(kLanguages.size()) - 1; i >= 0; --i)
    if (Matches(kLanguages[i], text)) return i;
  return -1;
}

}  // namespace

std::span<const TLangItem> LanguageTable() { return kLanguages; }

std::string GetLanguageCodeByIndex(int index) {
  // Both ends are checked, so -1 and 25 give "EN" while 22 gives "UK".
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return "EN";
  return std::string(kLanguages[index].upperCode);
}

std::string GetLanguageNameByCode(std::string_view code) {
  // Compares with the upper code only. "da" gives "danish", but "pt-br" is returned unchanged
  // because that row's upper code is "BP".
  std::string upper = UpperAscii(code);
  for (const auto& row : kLanguages)
    if (row.upperCode == upper) return std::string(row.name);
  return std::string(code);
}

std::string GetLanguageNamesList() {
  std::string list;
  for (const auto& row : kLanguages) list.append(row.name).append("\r\n");
  return list;
}

// Surrounding blanks are ignored here, unlike in the alias searches. "uk" gives "uk", the
// Ukrainian row, and "brazilian" gives "pt-br".
std::string GetLanguageIsoCode(std::string_view text) {
  std::string_view trimmed = TrimView(text);
  for (int i = static_cast<int>(kLanguages.size()) - 1; i >= 0; --i) {
    const auto& row = kLanguages[i];
    if (SameTextAscii(trimmed, row.name) || SameTextAscii(trimmed, row.lowerCode)) return std::string(row.lowerCode);
  }
  return "en";
}

// The -1 of a failed search is raised to 0, so unknown text and English give the same answer. "uk"
// also gives "0", through the English alias.
std::string GetLanguageTableIndex(std::string_view text) { return std::to_string(std::max(LastMatch(text), 0)); }

std::string GetLanguageLabelSet(std::string_view text) {
  int row = LastMatch(text);
  // The row is tested before it is used as an index. "danish" gives "1", while "russian" gives "0"
  // because that row uses the English labels.
  return std::to_string(row < 0 ? 0 : kLanguages[row].labelSet);
}

std::string GetLanguageCode(std::string_view text, bool upper) {
  // Searches from the top, so the first matching row wins. The lower-case answer is folded from
  // the upper code and is not the row's lower code. The "0" for no match is text that cannot be
  // mistaken for a language code.
  for (const auto& row : kLanguages)
    if (Matches(row, text)) return upper ? std::string(row.upperCode) : LowerAscii(row.upperCode);
  return "0";
}

}  // namespace vlm
