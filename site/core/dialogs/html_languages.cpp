/*
 * Maps between language names and the codes written for them, using one constant table. Both
 * look-ups trim their input and scan the table from the top, so the first match wins. They differ
 * on a miss: an unknown code yields "English", an unknown name yields an empty string. The table
 * is also given out whole, as a span or as one joined text.
 */
#include "site/core/dialogs/html_languages.h"

#include <array>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Codes are ISO 639-1, except the regional forms and the older "in".
constexpr std::array<HtmlLanguage, 56> kLanguages{{
    {"Afrikaans", "af"},
    {"Albanian", "sq"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Brazilian Portuguese", "pt-br"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Chinese (Simplified)", "zh-Hans"},
    {"Chinese (Traditional)", "zh-Hant"},
    {"Corsican", "co"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Farsi", "fa"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"Galician", "gl"},
    {"German", "de"},
    {"Greek", "el"},
    {"Greenlandic", "kl"},
    {"Hebrew", "he"},
    {"Hindi", "hi"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "in"},
    {"Irish", "ga"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Limburgish", "li"},
    {"Lithuanian", "lt"},
    {"Macedonian", "mk"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Punjabi", "pa"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Sanskrit", "sa"},
    {"Serbian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"Welsh", "cy"},
    {"Yiddish", "yi"},
    {"Zulu", "zu"},
}};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const HtmlLanguage> HtmlLanguages() { return kLanguages; }

// Names and codes alternate, each followed by a bar, the last one too: "Afrikaans|af|Albanian|sq|"
// and so on. A name or code containing a bar would shift every pair after it.
std::string HtmlLanguageFieldList() {
  std::string list;
  for (const HtmlLanguage& language : kLanguages) {
    list.append(language.name).push_back('|');
    list.append(language.code).push_back('|');
  }
  return list;
}

// Codes and names are looked up in their own column only, so a code can never
// be taken for a name or the other way round.
std::string HtmlLanguageName(std::string_view code) {
  // Trimmed first, so " de " finds "German".
  const std::string_view wanted = TrimView(code);
  for (const HtmlLanguage& language : kLanguages)
    if (SameTextAscii(language.code, wanted)) return std::string(language.name);
  // An empty code ends here too, so the result is never empty.
  return "English";
}

std::string HtmlLanguageCode(std::string_view name) {
  const std::string_view wanted = TrimView(name);
  for (const HtmlLanguage& language : kLanguages)
    if (SameTextAscii(language.name, wanted)) return std::string(language.code);
  // Empty tells the caller that the name is not in the table; no default code is put in its place.
  return {};
}

}  // namespace vlm
