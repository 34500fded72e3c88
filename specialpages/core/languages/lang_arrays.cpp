/*
 * Builds the inner text of PHP arrays that map language keys to display texts. Each builder reads
 * a language set file, takes a key list from one of its blocks and looks up every key through
 * TextOf, using the sources gathered by SourcesFor. The results are the pairs alone; the
 * surrounding array( ) is added here only where languages are nested. Language numbers passed in
 * start at 1, while the keys of the nested arrays start at 0.
 */
#include "specialpages/core/languages/lang_arrays.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/language_table.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/languages/lang_set_file.h"

namespace vlm {
namespace {

// Nothing is escaped here, so the caller must pass a text that already fits a double-quoted PHP
// string.
std::string Pair(const std::string& key, const std::string& text) { return "\"" + key + "\"=>\"" + text + "\""; }

// Where the texts of one language come from.
struct TextSources {
  std::string languageBlock;
  std::string englishBlock;  // "" for English itself and where no fallback applies
  std::string overrides;     // pairs with URL-encoded texts
};

TextSources SourcesFor(const std::string& setText, const std::string& code, const std::string& overrides) {
  TextSources sources;
  sources.languageBlock = LangSetBlock(setText, code);
  // English gets no fallback block, as it would only repeat the same lookup.
  if (code != "EN") sources.englishBlock = LangSetBlock(setText, "EN");
  sources.overrides = overrides;
  return sources;
}

// A key's text: the override, else the language's, else the English one,
// else the key itself.
std::string TextOf(const TextSources& sources, const std::string& key) {
  // The override is cut out while still URL-encoded and decoded afterwards, so a quote stored as
  // %22 does not end the text early. An override that is empty counts as missing and falls through
  // to the language set.
  std::string text = UrlDecode(ExtractBetweenCS(sources.overrides, "\"" + key + "\"=>\"", "\"", "", true));
  if (text.empty()) text = LangSetText(sources.languageBlock, key);
  if (text.empty()) text = LangSetText(sources.englishBlock, key);
  return text.empty() ? key : text;
}

// The pairs of a key list, texts made safe for a double-quoted PHP string: a
// text ending in a backslash (which would escape the closing quote) gives its
// key, and quotes become "&quot;" or a plain single quote.
std::string BuildPairs(const std::string& keys, const TextSources& sources) {
  std::string pairs;
  // The loop runs once per separator, so each key needs one after it, the last key included. Two
  // keys need two separators; a key behind the last separator would not be read.
  const int count = CountSeparators(keys);
  for (int i = 1; i <= count; ++i) {
    const std::string key = GetField(keys, i);
    std::string text;
    if (!key.empty()) {
      text = TextOf(sources, key);
      // Reading the last character needs a text that is not empty. TextOf guarantees that here,
      // because it falls back to the key and empty keys were skipped above.
      if (text.back() == '\\') text = key;
      // The sets may hold quotes as the marks \34 and \39, which become &quot; and a single quote.
      // So Don\39t gives Don't, and a plain double quote also becomes &quot; so that it cannot
      // close the PHP string.
      text = ReplaceAll(ReplaceAll(text, "\"", "&quot;"), "\\34", "&quot;");
      text = ReplaceAll(ReplaceAll(text, "\\39", "'"), "\\'", "'");
      pairs += Pair(key, text);
    }
    if (i < count) pairs += ',';
  }
  return pairs;
}

// A site's override entry for one language: an entry without pairs holds none.
std::string OverridesOf(const std::string& list, int languageIndex) {
  const std::string entry = GetField(list, languageIndex);
  return entry.find("=>") == std::string::npos ? std::string() : entry;
}

std::string AllLanguages(const TWebIni& settings, const std::string& setText, const std::string& keys,
                         const std::string& overrideList) {
  std::string result;
  const int count = settings.GetLanguageCount();
  for (int n = 1; n <= count; ++n) {
    if (n > 1) result += ',';
    // Overrides and language codes are looked up with n, counted from 1, but the array key is n -
    // 1. Two languages give "0"=>array(...),"1"=>array(...).
    const TextSources sources = SourcesFor(setText, settings.GetInterfaceLanguageCode(n), OverridesOf(overrideList, n));
    result += "\"" + std::to_string(n - 1) + "\"=>array(" + BuildPairs(keys, sources) + ")";
  }
  return result;
}

bool HasEnglishLanguage(const TWebIni& settings) {
  const int count = settings.GetLanguageCount();
  for (int n = 1; n <= count; ++n)
    if (settings.GetInterfaceLanguageCode(n) == "EN") return true;
  return false;
}

}  // namespace

std::string BuildLangSetArray(const TWebIni& settings, bool userKeys, const std::string& current, int pageType,
                              int languageIndex) {
  // A value that already holds pairs is returned unchanged, so edited texts survive. Other text
  // that is not blank gives an empty result, and only a blank value is filled from the language
  // set.
  if (current.find("=>") != std::string::npos) return current;
  if (current.find_first_not_of(" \t\r\n") != std::string::npos) return {};
  const std::string setText = ReadLangSet(LangSetFileName(pageType), settings.UNICODE2);
  const std::string keys = LangSetBlock(setText, userKeys ? "keys_user" : "keys");
  TextSources sources = SourcesFor(setText, settings.GetInterfaceLanguageCode(languageIndex), "");
  // Without userKeys the English fallback is dropped, so a text missing in the chosen language
  // shows its key and not an English text.
  if (!userKeys) sources.englishBlock.clear();
  std::string pairs;
  const int count = CountSeparators(keys);
  for (int i = 1; i <= count; ++i) {
    const std::string key = GetField(keys, i);
    if (key.empty()) continue;
    // The comma is written before each later pair, so a skipped empty key leaves no stray one
    // behind.
    if (!pairs.empty()) pairs += ',';
    pairs += Pair(key, TextOf(sources, key));
  }
  return pairs;
}

std::string BuildPageLangArray(const TWebIni& settings, bool userKeys, const std::string& pageSettings,
                               const std::string& settingName, int pageType, int languageIndex,
                               const std::string& extraKeys) {
  const std::string setText = ReadLangSet(LangSetFileName(pageType), settings.UNICODE2);
  // The extra keys are appended directly, so the key block must end with a separator and the extra
  // keys must bring their own.
  const std::string keys = LangSetBlock(setText, userKeys ? "keys_user" : "keys") + extraKeys;
  return BuildPairs(keys, SourcesFor(setText, settings.GetInterfaceLanguageCode(languageIndex),
                                     GetTextValue(pageSettings, settingName)));
}

std::string BuildGlobalLangArrays(const TWebIni& settings, int options, int languageIndex,
                                  const std::string& extraKeys) {
  const std::string setText = ReadLangSet(kGlobalLangSet, settings.UNICODE2);
  // The options are tested in order and the first match wins: search, then registration, then
  // forms for all languages. These three return at once and carry no month names.
  if (options & kLangArraysSearch)
    return AllLanguages(settings, setText, LangSetBlock(setText, "keys_search"), settings.LANG_SEARCH_LABELS);
  if (options & kLangArraysRegistration) {
    const std::string keys = LangSetBlock(setText, "keys_reg") + extraKeys;
    std::string result = AllLanguages(settings, setText, keys, settings.LANG_REG_LABELS);
    // The registration texts must include English. If no site language has the code "EN", an extra
    // array is added under the key "EN" and not under a number; it takes no site overrides.
    if (!HasEnglishLanguage(settings))
      result += ",\"EN\"=>array(" + BuildPairs(keys, SourcesFor(setText, "EN", "")) + ")";
    return result;
  }
  if ((options & kLangArraysForms) && (options & kLangArraysAllLanguages))
    return AllLanguages(settings, setText, LangSetBlock(setText, "keys_forms"), settings.LANG_FORM_LABELS);
  // What remains concerns a single language: the form texts if asked for, followed by the months,
  // which are added whatever the options say.
  const std::string code = settings.GetInterfaceLanguageCode(languageIndex);
  std::string result;
  if (options & kLangArraysForms)
    result = BuildPairs(LangSetBlock(setText, "keys_forms"),
                        SourcesFor(setText, code, OverridesOf(settings.LANG_FORM_LABELS, languageIndex)));
  const std::string months =
      BuildPairs(LangSetBlock(setText, "keys_months"),
                 SourcesFor(setText, code, OverridesOf(settings.LANG_MONTH_LABELS, languageIndex)));
  // The comma is left out when there are no form texts, since the result would otherwise start
  // with one.
  return result.empty() ? months : result + "," + months;
}

std::string BuildSearchLangArray(const TWebIni& settings, const std::string& languageName) {
  const std::string setText = ReadLangSet(kGlobalLangSet, settings.UNICODE2);
  const std::string keys = LangSetBlock(setText, "keys_search");
  // The language is given by name here, not by number, and no site overrides are passed, so texts
  // come from the set itself.
  const TextSources sources = SourcesFor(setText, GetLanguageCode(languageName, true), "");
  std::string result;
  const int count = CountSeparators(keys);
  for (int i = 1; i <= count; ++i) {
    const std::string key = GetField(keys, i);
    if (key.empty()) continue;
    // %5C39 and %5C34 are the marks \39 and \34 with their backslash URL-encoded. They are
    // resolved before the escaping below, which changes the text's special characters and would
    // hide them from this search. The key itself is not escaped.
    std::string text = ReplaceAll(TextOf(sources, key), "%5C39", "'");
    text = ReplaceAll(ReplaceAll(text, "%5C34", "&quot;"), "\"", "&quot;");
    result += Pair(key, EscapeNonWordChars(EscapeSingleQuotes(text), "%"));
  }
  return result;
}

}  // namespace vlm
