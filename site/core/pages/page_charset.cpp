/*
 * Works out a page record's charset, text direction and HTML language, and converts stored texts
 * to and from UTF-8 with that charset. A value set on the record itself wins for charset and
 * direction; otherwise the project settings supply it by the position of the page's language. The
 * conversions first ask whether the project writes UTF-8 and in that case copy the bytes
 * unchanged. Otherwise a charset of -1 is resolved from the record dm().tabWeb stands on, so the
 * result of such a call depends on that cursor's position at the time.
 */
#include "site/core/pages/page_charset.h"

#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// The position of the page's language, found by the name as the record keeps it.
int LanguageIndexOf(const TWebIni& settings, Dataset& page) {
  return settings.GetLanguageIndex(page.FieldByName("W_LANGUAGE").AsString());
}

// Without open project settings the answer is true, so the conversions then copy their input.
bool WritesUtf8() {
  const TWebIni* settings = WebIni();
  return settings == nullptr || settings->UNICODE2;
}

// A closed or empty page table gives 0 before any field of it is read.
int ResolveCharset(int charset) {
  if (charset != -1) return charset;
  Dataset& current = dm().tabWeb;
  if (!current.Active() || current.IsEmpty()) return 0;
  return GetPageCharset(current);
}

// A footer whose W_LANGUAGE is "EN" gets "EN_footer", any other page of that language "EN". The
// suffix goes on after decoding, so only the stored text is converted.
std::string LanguageKey(Dataset* page, bool decode) {
  if (page == nullptr || !page->Active() || page->IsEmpty()) return {};
  const int type = page->FieldByName("W_PAGETYPE").AsInteger();
  if (type == page_type::kIntro) return {};
  std::string language = page->FieldByName("W_LANGUAGE").AsString();
  // With -1 the charset comes from the current record of tabWeb, which need not be the record
  // passed in.
  if (decode) language = DecodePageText(language, -1);
  return type == page_type::kFooter ? language + "_footer" : language;
}

}  // namespace

int GetPageCharset(Dataset& page, bool& inherited) {
  const TWebIni* settings = WebIni();
  inherited = true;
  if (const auto field = page.FindField("W_CHARSET"); field && !field->IsNull()) {
    const std::string text = Trim(field->AsString());
    // The default -1 makes text that is no number count like a stored -1: both leave the charset
    // inherited.
    const int charset = ParseInt(text, -1);
    if (!text.empty() && charset != -1) {
      inherited = false;
      return charset;
    }
  }
  if (!page.HasField("W_LANGUAGE")) return settings ? settings->CHARSET : 0;
  if (settings == nullptr) return 0;
  // Such a footer has no language name to look up, so its charset is found by its W_ID as decimal
  // text: the footer with W_ID 12 asks for "12". This has to come before the look-up by language
  // below.
  if (page.FieldByName("W_LANGUAGE").AsString().empty() &&
      page.FieldByName("W_PAGETYPE").AsInteger() == page_type::kFooter)
    return settings->GetFooterCharset(std::to_string(page.FieldByName("W_ID").AsInteger()));
  return settings->GetLanguageCharsetByIndex(LanguageIndexOf(*settings, page));
}

int GetPageCharset(Dataset& page) {
  bool inherited = false;
  return GetPageCharset(page, inherited);
}

// The page's own value is returned as its number, not reduced to 0 or 1, when the column holds
// text. Text that is no number gives 0 and does not fall back to the language.
int GetPageBidiMode(Dataset& page) {
  if (const auto field = page.FindField("W_BIDI"); field && !field->IsNull()) {
    if (field->DataType() == FieldType::Boolean) return field->AsBoolean() ? 1 : 0;
    return ParseInt(Trim(field->AsString()), 0);
  }
  const TWebIni* settings = WebIni();
  return settings ? settings->GetBidiModeByIndex(LanguageIndexOf(*settings, page)) : 0;
}

// For a footer without a language the way is longer: W_ID to language name, name to position,
// position to code.
std::string GetPageHtmlLanguage(Dataset& page) {
  const TWebIni* settings = WebIni();
  if (settings == nullptr) return "en";
  int position = LanguageIndexOf(*settings, page);
  // A footer carries no language of its own: it is the one whose footer it is.
  if (page.FieldByName("W_LANGUAGE").AsString().empty() &&
      page.FieldByName("W_PAGETYPE").AsInteger() == page_type::kFooter)
    position = settings->GetLanguageIndex(
        settings->GetFooterLanguageName(std::to_string(page.FieldByName("W_ID").AsInteger())));
  return settings->GetHtmlLanguageCode(position);
}

std::string EncodePageText(std::string_view text, int charset) {
  if (WritesUtf8()) return std::string(text);
  return codepage::FromUtf8(text, CharsetToCodePage(ResolveCharset(charset)));
}

std::string DecodePageText(std::string_view stored, int charset) {
  if (WritesUtf8()) return std::string(stored);
  return codepage::ToUtf8(stored, CharsetToCodePage(ResolveCharset(charset)));
}

// The record's own charset is passed on instead of -1, so the position of tabWeb plays no part in
// choosing it.
std::string DecodedPageField(Dataset& page, std::string_view column) {
  const std::optional<Field> field = page.FindField(column);
  return field ? DecodePageText(field->AsString(), GetPageCharset(page)) : std::string();
}

std::string GetPageLanguageKey(Dataset* page) { return LanguageKey(page, false); }

std::string GetPageLanguageKeyW(Dataset* page) { return LanguageKey(page, true); }

std::string GetCharsetName(int charset) {
  // The project test comes first because a record still reports its language's 8-bit charset when
  // the project writes UTF-8.
  if (WritesUtf8() || charset == -1) return "UTF-8";
  return GetHtmlCharset(charset);
}

}  // namespace vlm
