// The Language Settings page's per-language controls: each writes field n of
// its project setting at once, n being the language the page shows (a field
// number from 1; below 1 no language is shown and nothing is written).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class TWebIni;

// A site name or slogan as stored: encoded for the language's charset (UTF-8
// in a UTF-8 project), then every character but 0-9, A-Z, a-z and "_"
// written as "%" and two hex digits.
std::string EncodeLanguageText(const TWebIni& settings, int languageIndex, std::string_view text);
// The stored form read back as UTF-8.
std::string DecodeLanguageText(const TWebIni& settings, int languageIndex, std::string_view stored);

// The language's site name and slogan (LANG_SITENAMES, LANG_SITENAMES2).
void WriteSiteNames(TWebIni& settings, int languageIndex, std::string_view siteName, std::string_view slogan);

enum class LanguageControl {
  kTinyLanguage,       // LANG_TINY: the combo's text
  kInnovaLanguage,     // LANG_INNOVA: the item index
  kInterfaceLanguage,  // LANG_INTERFACE: the item index
  kTimeFormat,         // LANG_TIMEFORMAT: the item index
  kDateFormat,         // LANG_DATEFORMAT: the combo's text
  kBidiMode,           // LANG_BIDIMODE: the item index
  kHtmlLanguage,       // LANG_HTML: the code of the chosen name
};
// Writes the control's value; false when nothing was written (no language
// shown, an unknown "Html lang" name).
bool WriteLanguageSetting(TWebIni& settings, LanguageControl control, int languageIndex, std::string_view text,
                          int itemIndex);

}  // namespace vlm
