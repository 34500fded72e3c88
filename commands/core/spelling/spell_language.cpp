/*
 * Turns a page's language name into a dictionary name and opens the spell checker on that
 * dictionary's pair of files.
 */
#include "commands/core/spelling/spell_language.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

std::string DictionaryForLanguage(std::string_view language) {
  const std::string upper = UpperAscii(language);
  if (upper == "NEDERLANDS" || upper == "DUTCH") return "nl_NL";
  if (upper == "FRANCAIS" || upper == "FRANÇAIS" || upper == "FRENCH") return "fr_FR";
  if (upper == "DEUTSCH" || upper == "GERMAN") return "de_DE";
  return "en_US";
}

std::unique_ptr<SpellChecker> OpenSpellChecker(std::string_view language) {
  const std::string name = DictionaryForLanguage(language);
  const auto aff = FindDictionary(name, {ProgramFolder() + "dict/", "/usr/share/hunspell/"});
  if (!aff) return nullptr;
  // The word list lies beside the affix file under the same name: the last four characters are
  // cut, so "nl_NL.aff" leads to "nl_NL.dic".
  return SpellChecker::Open(*aff, aff->substr(0, aff->size() - 4) + ".dic");
}

}  // namespace vlm
