/*
 * Moves a project's stored texts from code pages to UTF-8 in two passes, so that one unreadable
 * text leaves the whole project as it was. ApplyEncoding starts ConvertProjectToUnicode, which
 * first plans every record and language list in memory and writes only when all of them could be
 * decoded. The charsets are looked up through the old language lists, which is why these are
 * replaced after the records and UNICODE2 is set last.
 */
#include "shell/core/ribbon/encoding_conversion.h"

#include <map>
#include <optional>

#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "editor/core/convert/unicode_conversion.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The UTF-8 form of U+FFFD, which Decode takes as the sign of a byte that could not be converted.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The page texts that are kept in the page's charset.
constexpr const char* kTextColumns[] = {"W_MENUTITLE",   "W_METAKEYWORDS", "W_METADESCRIPTION",
                                        "W_MOBILETITLE", "W_MENUNAME",     "W_CATEGORY",
                                        "W_WAPPAGE",     "W_NAME",         "W_LANGUAGE"};

// 8-bit text as UTF-8; text that is UTF-8 already stays. Nothing when a
// byte has no character in the code page.
std::optional<std::string> Decode(const std::string& text, int codePage) {
  // Tested first, so text that is already UTF-8 is not encoded twice; plain ASCII passes here as
  // well.
  if (codepage::IsValidUtf8(text)) return text;
  std::string utf8 = codepage::ToUtf8(text, codePage);
  if (utf8.find(kReplacement) != std::string::npos) return std::nullopt;
  return utf8;
}

// Only checks and changes nothing. It descends into the documents of table cells, and one
// unreadable item at any depth fails the whole page.
bool ItemsDecode(const std::vector<richdoc::Item>& items, int codePage) {
  for (const richdoc::Item& item : items) {
    if (!item.wide && !Decode(item.text, codePage)) return false;
    if (!item.table) continue;
    for (const auto& row : item.table->rows)
      for (const auto& cell : row.cells)
        if (cell.document && !ItemsDecode(cell.document->items(), codePage)) return false;
  }
  return true;
}

// The charset of a record: its own, else its language's found by the
// stored name's bytes (a name in a code page reads as no UTF-8 name).
int RecordCharset(Dataset& page, const TWebIni& settings) {
  bool inherited = false;
  const int charset = GetPageCharset(page, inherited);
  if (!inherited) return charset;
  const std::string language = page.FieldByName("W_LANGUAGE").AsString();
  if (language.empty()) return charset;
  // Languages count from 1. The list holds escaped names, so each is unescaped to raw bytes before
  // it is compared with the record's bytes; without a match the inherited charset stands.
  for (int n = 1; n <= settings.GetLanguageCount(); ++n)
    if (UrlDecode(GetField(settings.SITELANGUAGES, n)) == language) return settings.GetLanguageCharsetByIndex(n);
  return charset;
}

struct PlannedRecord {
  int pageId = 0;
  std::map<std::string, std::string> columns;
};

// The record's new texts and document, or nothing when it cannot be decoded.
std::optional<PlannedRecord> PlanRecord(Dataset& page, const TWebIni& settings) {
  const int codePage = CharsetToCodePage(RecordCharset(page, settings));
  PlannedRecord plan;
  plan.pageId = PageIdOf(page);
  for (const char* column : kTextColumns) {
    const std::optional<Field> field = page.FindField(column);
    // Missing and null columns stay out of the plan, so a null is not turned into an empty string.
    if (!field || field->IsNull()) continue;
    const std::string value = field->AsString();
    const std::optional<std::string> decoded = Decode(value, codePage);
    if (!decoded) return std::nullopt;
    // Only changed values are planned. A record whose plan stays empty is not written and so not
    // marked as changed.
    if (*decoded != value) plan.columns[column] = *decoded;
  }
  const std::optional<Field> content = page.FindField("W_PAGE");
  if (content && !content->IsNull() && !content->AsString().empty()) {
    richdoc::Document document;
    if (!richdoc::LoadVdoc(content->AsString(), document, "page").ok) return std::nullopt;
    // Must come before the conversion, whose answer is used only to tell whether the document
    // changed, not whether each byte could be read.
    if (!ItemsDecode(document.items(), codePage)) return std::nullopt;
    if (editor::ConvertDocumentToUnicode(document, codePage)) plan.columns["W_PAGE"] = richdoc::SaveVdoc(document);
  }
  return plan;
}

// A language list of escaped names re-encoded as UTF-8, each entry from its
// language's charset; nothing when an entry cannot be decoded.
std::optional<std::string> ConvertLanguageList(const std::string& list, const TWebIni& settings) {
  std::string converted = list;
  for (int n = 1; n <= CountSeparators(list); ++n) {
    const std::string bytes = UrlDecode(GetField(list, n));
    if (codepage::IsValidUtf8(bytes)) continue;
    // Entry n belongs to language n. An entry "%E9" under code page 1252 is the byte E9, no valid
    // UTF-8; it decodes to "é", whose bytes C3 A9 are then escaped again.
    const std::optional<std::string> decoded = Decode(bytes, CharsetToCodePage(settings.GetLanguageCharsetByIndex(n)));
    if (!decoded) return std::nullopt;
    converted = SetField(converted, n, EscapeNonWordChars(*decoded, "%"));
  }
  return converted;
}

// Uses ToUtf8 directly instead of Decode, so a page whose name is itself unreadable still gets a
// label for the failure message.
std::string PageLabel(Dataset& page, const TWebIni& settings) {
  const int codePage = CharsetToCodePage(RecordCharset(page, settings));
  return std::to_string(PageIdOf(page)) + " " + codepage::ToUtf8(page.FieldByName("W_MENUNAME").AsString(), codePage);
}

}  // namespace

EncodingConversionResult ConvertProjectToUnicode(Dataset& pages, TWebIni& settings) {
  EncodingConversionResult result;
  std::vector<PlannedRecord> plans;
  BusyMarkScope quiet(pages);
  // A pending edit is stored first, so the plan reads the values the user last entered.
  PostIfEditing(pages);
  const Bookmark start = pages.GetBookmark();
  for (pages.First(); !pages.Eof(); pages.Next()) {
    std::optional<PlannedRecord> plan = PlanRecord(pages, settings);
    // A failure does not end the loop: the message is to name every page that could not be read.
    if (!plan)
      result.failedPages.push_back(PageLabel(pages, settings));
    else if (!plan->columns.empty())
      plans.push_back(std::move(*plan));
  }
  std::map<std::string*, std::string> lists;
  for (auto [key, member] :
       {std::pair{"SITELANGUAGES", &settings.SITELANGUAGES}, std::pair{"LANG_SITENAMES", &settings.LANG_SITENAMES},
        std::pair{"LANG_SITENAMES2", &settings.LANG_SITENAMES2}}) {
    const std::optional<std::string> converted = ConvertLanguageList(*member, settings);
    // Just one setting name is kept; a later failing list replaces an earlier one.
    if (!converted)
      result.failedSettings = key;
    else
      lists[member] = *converted;
  }
  // Up to here no text has been replaced, so giving up only needs the cursor put back.
  if (!result.failedPages.empty() || !result.failedSettings.empty()) {
    pages.GotoBookmark(start);
    return result;
  }
  for (const PlannedRecord& plan : plans) {
    // The first pass left the cursor at the end, so each record is found again by its id; one that
    // is no longer there is skipped.
    if (!LocatePage(pages, plan.pageId)) continue;
    pages.Edit();
    for (const auto& [column, value] : plan.columns) pages.FieldByName(column).SetString(value);
    if (pages.HasField("W_CHANGED")) pages.FieldByName("W_CHANGED").SetBoolean(true);
    pages.Post();
  }
  // Language lists last: the records' charsets were found through them.
  for (auto& [member, value] : lists) *member = value;
  pages.GotoBookmark(start);
  result.converted = true;
  return result;
}

bool ApplyEncoding(TWebIni& settings, Dataset& pages, int languageIndex, int charsetIndex, bool unicodeDown) {
  // The switch goes one way: once the project writes UTF-8, a request for character sets is
  // refused before anything changes.
  if (settings.UNICODE2 && !unicodeDown) {
    ShowMessage("A project that writes UTF-8 cannot go back to character sets.", kIconWarning);
    return false;
  }
  if (unicodeDown && !settings.UNICODE2) {
    const EncodingConversionResult result = ConvertProjectToUnicode(pages, settings);
    if (!result.converted) {
      std::string text = "The project was not converted to Unicode; nothing was changed.";
      for (const std::string& page : result.failedPages)
        text += "\nPage " + page + " holds text its character set cannot read.";
      if (!result.failedSettings.empty()) text += "\nThe setting " + result.failedSettings + " cannot be read.";
      ShowMessage(text, kIconError);
      return false;
    }
  }
  // Must be worked out before UNICODE2 is assigned below; afterwards it would always be false.
  const bool switched = unicodeDown && !settings.UNICODE2;
  // Comes after the conversion, so that the texts were decoded with the charsets stored until now.
  // An index outside the list changes no charset, but the rest still runs.
  if (languageIndex >= 1 && languageIndex <= settings.GetLanguageCount())
    settings.LANG_CHARSETS =
        SetField(settings.LANG_CHARSETS, languageIndex, std::to_string(CharsetIndexToCharset(charsetIndex)));
  settings.UNICODE2 = unicodeDown;
  // Only the switch to Unicode saves here; a mere change of a language's charset stays in the
  // settings object for the caller to save.
  if (switched) {
    // Table and settings go to disk together, so neither is read with the other's encoding.
    dm().SavePageTable();
    settings.TrySaveSettings();
    ShowMessage("Please Restart Vellomar to apply changes!", kIconInformation);
  }
  return true;
}

}  // namespace vlm
