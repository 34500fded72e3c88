/*
 * Writes the per-language values of the settings, each as one field of a list in which the field
 * number is the language. The writers check that number first, then replace the single field and
 * leave the others to SetField. Site names and slogans are encoded before they are stored, and the
 * decoder here undoes this in reverse order. Nothing is saved to disk here.
 */
#include "shell/core/ribbon/language_settings_writer.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/dialogs/html_languages.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Guards the field number for the writers: with three languages 1 to 3 pass, while 0, -1 and 4 are
// refused before a list is touched.
bool Shown(const TWebIni& settings, int languageIndex) {
  return languageIndex >= 1 && languageIndex <= settings.GetLanguageCount();
}

void WriteField(std::string& list, int languageIndex, std::string_view value) {
  list = SetField(list, languageIndex, value);
}

}  // namespace

// The charset comes first because the escapes stand for bytes: "é" is stored as "%E9" in
// Windows-1252 but as "%C3%A9" in UTF-8.
std::string EncodeLanguageText(const TWebIni& settings, int languageIndex, std::string_view text) {
  return EscapeNonWordChars(EncodePageText(text, settings.GetLanguageCharsetByIndex(languageIndex)), "%");
}

// The escapes must be undone before the charset is applied, since only then are the original bytes
// there to decode.
std::string DecodeLanguageText(const TWebIni& settings, int languageIndex, std::string_view stored) {
  return DecodePageText(UrlDecode(stored), settings.GetLanguageCharsetByIndex(languageIndex));
}

void WriteSiteNames(TWebIni& settings, int languageIndex, std::string_view siteName, std::string_view slogan) {
  if (!Shown(settings, languageIndex)) return;
  WriteField(settings.LANG_SITENAMES, languageIndex, EncodeLanguageText(settings, languageIndex, siteName));
  WriteField(settings.LANG_SITENAMES2, languageIndex, EncodeLanguageText(settings, languageIndex, slogan));
}

bool WriteLanguageSetting(TWebIni& settings, LanguageControl control, int languageIndex, std::string_view text,
                          int itemIndex) {
  if (!Shown(settings, languageIndex)) return false;
  // Controls stored by position keep the item number as decimal text, so the third item (index 2)
  // becomes "2"; their text is not looked at.
  const std::string index = std::to_string(itemIndex);
  switch (control) {
    case LanguageControl::kTinyLanguage: WriteField(settings.LANG_TINY, languageIndex, text); return true;
    case LanguageControl::kInnovaLanguage: WriteField(settings.LANG_INNOVA, languageIndex, index); return true;
    case LanguageControl::kInterfaceLanguage: WriteField(settings.LANG_INTERFACE, languageIndex, index); return true;
    case LanguageControl::kTimeFormat: WriteField(settings.LANG_TIMEFORMAT, languageIndex, index); return true;
    case LanguageControl::kDateFormat:
      // The separator would split the list.
      if (text.find(FieldSeparator()) != std::string_view::npos) return false;
      WriteField(settings.LANG_DATEFORMAT, languageIndex, text);
      return true;
    case LanguageControl::kBidiMode: WriteField(settings.LANG_BIDIMODE, languageIndex, index); return true;
    case LanguageControl::kHtmlLanguage: {
      const std::string code = HtmlLanguageCode(text);
      // A name without a code leaves the language's present field as it is.
      if (code.empty()) return false;
      WriteField(settings.LANG_HTML, languageIndex, code);
      return true;
    }
  }
  // Reached only by a control value outside the enum.
  return false;
}

}  // namespace vlm
