// Which hunspell dictionary checks a page: chosen by the page's language
// name, looked up in the program's own "dict/" folder, then the system's.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/spelling/spell_checker.h"

namespace vlm {

// "nl_NL", "fr_FR", "de_DE", or "en_US" for every other language. Only the
// letters A-Z are compared without case.
std::string DictionaryForLanguage(std::string_view language);

// The checker for the language; nothing when its dictionary is not installed.
std::unique_ptr<SpellChecker> OpenSpellChecker(std::string_view language);

inline constexpr const char* kNoDictionaryMessage =
    "Dictionary is not availaible. Download dictionary from Vellomar site!";

}  // namespace vlm
