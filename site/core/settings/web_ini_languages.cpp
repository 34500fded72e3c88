// The site languages and the lists that hold one entry per language: their
// completion at load, adding, moving, renaming and deleting a language.
#include <array>

#include "foundation/core/web/charsets.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_build.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/codepage/codepage.h"
#include "site/core/settings/settings_lines.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/language_table.h"

namespace vlm {
namespace {

using ListMember = std::string WebIniValues::*;

// Every list with one entry per language, SITELANGUAGES first.
constexpr std::array<ListMember, 19> kLanguageLists = {
    &WebIniValues::SITELANGUAGES,      &WebIniValues::FOOTERS,          &WebIniValues::LANG_CHARSETS,
    &WebIniValues::LANG_SITENAMES,     &WebIniValues::LANG_SITENAMES2,  &WebIniValues::LANG_INNOVA,
    &WebIniValues::LANG_TINY,          &WebIniValues::LANG_INTERFACE,   &WebIniValues::LANG_HTML,
    &WebIniValues::LANG_TIMEFORMAT,    &WebIniValues::LANG_DATEFORMAT,  &WebIniValues::LANG_BIDIMODE,
    &WebIniValues::LANG_SEARCHID,      &WebIniValues::LANG_PROFILEID,   &WebIniValues::LANG_ERRORID,
    &WebIniValues::LANG_SEARCH_LABELS, &WebIniValues::LANG_FORM_LABELS, &WebIniValues::LANG_MONTH_LABELS,
    &WebIniValues::LANG_REG_LABELS,
};

// Indexed by the numbers kept in LANG_INNOVA, counted from 0, so 5 means "german". Projects store
// the number, so new names belong at the end.
constexpr std::array<const char*, 11> kInnovaLanguages = {"english", "danish",  "finnish", "dutch",
                                                          "french",  "german",  "italian", "norwegian",
                                                          "spanish", "swedish", "polish"};

std::string Utf8(const std::u16string& text) { return codepage::Utf16ToUtf8(text); }
std::u16string Wide(const std::string& text) { return codepage::Utf8ToUtf16(text); }

std::string Quoted(const std::string& item) { return "\"" + item + "\""; }

}  // namespace

// Position 0 is what GetLanguageIndex returns for an unknown name; it yields an empty entry here,
// so callers fall through to their own defaults.
std::string TWebIni::LanguageListEntry(const std::string& list, int position) const {
  return position < 1 ? std::string() : GetField(list, position);
}

// Needs SITELANGUAGES to be read already, because its entry count sets the length of the other
// lists. The raw lines are passed in as well, to tell a missing key from one holding its default
// and to reach keys of the older file form.
void TWebIni::CompleteLanguageLists(const SettingsLines& lines) {
  const int count = GetLanguageCount();
  // With three languages this is "|||", while fill("0") gives "0|0|0|".
  const std::string empties = RepeatStr("|", count);
  auto fill = [&](const std::string& each) { return RepeatStr(each + "|", count); };
  // A missing list reads "|" and is filled with defaults below; an empty one
  // gets empty entries.
  const std::pair<const char*, ListMember> defaultedLists[] = {
      {"LANG_CHARSETS", &WebIniValues::LANG_CHARSETS},
      {"LANG_INNOVA", &WebIniValues::LANG_INNOVA},
      {"LANG_TINY", &WebIniValues::LANG_TINY},
      {"LANG_INTERFACE", &WebIniValues::LANG_INTERFACE},
      {"LANG_HTML", &WebIniValues::LANG_HTML},
      {"LANG_TIMEFORMAT", &WebIniValues::LANG_TIMEFORMAT},
      {"LANG_DATEFORMAT", &WebIniValues::LANG_DATEFORMAT},
      {"LANG_BIDIMODE", &WebIniValues::LANG_BIDIMODE},
      {"LANG_SEARCHID", &WebIniValues::LANG_SEARCHID},
      {"LANG_PROFILEID", &WebIniValues::LANG_PROFILEID},
      {"LANG_ERRORID", &WebIniValues::LANG_ERRORID},
  };
  for (const auto& [key, list] : defaultedLists) {
    // The file's lines are asked, not the member: ReadKeys has already put the default text into
    // the member of a missing key.
    if (!lines.Find(key))
      this->*list = "|";
    else if ((this->*list).empty())
      this->*list = empties;
  }
  // These lists have no default text, so missing and empty are treated alike.
  for (ListMember list :
       {&WebIniValues::LANG_SEARCH_LABELS, &WebIniValues::LANG_FORM_LABELS, &WebIniValues::LANG_MONTH_LABELS,
        &WebIniValues::LANG_REG_LABELS, &WebIniValues::LANG_SITENAMES, &WebIniValues::LANG_SITENAMES2})
    if ((this->*list).empty()) this->*list = empties;

  // A lone "|" is the mark for "fill with defaults". With a single language the empty entries are
  // also "|", so a blank list gets the defaults then too.
  for (ListMember list : {&WebIniValues::LANG_BIDIMODE, &WebIniValues::LANG_SEARCHID, &WebIniValues::LANG_PROFILEID,
                          &WebIniValues::LANG_ERRORID, &WebIniValues::LANG_INNOVA, &WebIniValues::LANG_INTERFACE,
                          &WebIniValues::LANG_TIMEFORMAT})
    if (this->*list == "|") this->*list = fill("0");
  if (LANG_TINY == "|") LANG_TINY = fill("en");
  if (LANG_DATEFORMAT == "|") LANG_DATEFORMAT = fill("dd.mm.yy");
  // This default differs per language, so it is built entry by entry from the names instead of
  // repeated.
  if (LANG_HTML == "|") {
    LANG_HTML.clear();
    for (int n = 1; n <= count; ++n) LANG_HTML += GetLanguageIsoCode(GetField(SITELANGUAGES, n)) + "|";
  }

  // Charsets present mean the newer file form, and the migration below is skipped. The closing "|"
  // matters because AddLanguage appends directly: "0|1" plus "2|" would become "0|12|", losing an
  // entry.
  if (LANG_CHARSETS != "|" && !LANG_CHARSETS.empty()) {
    if (!LANG_CHARSETS.ends_with('|')) LANG_CHARSETS += '|';
    return;
  }
  // The older file form kept one charset and one site name for all languages.
  const std::string charset = lines.Value("CHARSET", "0");
  const std::string oldCharsets = lines.Value("LANGUAGE_CHARSETS", "");
  const std::string oldNames = lines.Value("LANGUAGE_SITENAMES", "");
  const std::string oldNames2 = lines.Value("LANGUAGE_SITENAMES2", "");
  const std::string companyName = lines.Value("COMPANYNAME", "");
  const std::string companyName2 = lines.Value("COMPANYNAME2", "");
  // Takes the language's own old entry and, when that is empty or missing, the value once shared
  // by all. Old names "A|" with two languages and the company name "Firm" give "A|Firm|".
  auto entryOr = [](const std::string& list, int n, const std::string& fallback) {
    std::string entry = GetField(list, n);
    return entry.empty() ? fallback : entry;
  };
  // From here the charsets and both site name lists are rebuilt from the old keys, replacing
  // whatever was read or filled in above.
  LANG_CHARSETS.clear();
  LANG_SITENAMES.clear();
  LANG_SITENAMES2.clear();
  for (int n = 1; n <= count; ++n) {
    LANG_CHARSETS += entryOr(oldCharsets, n, charset) + "|";
    LANG_SITENAMES += entryOr(oldNames, n, companyName) + "|";
    LANG_SITENAMES2 += entryOr(oldNames2, n, companyName2) + "|";
  }
  // The label lists are emptied in the same migration, even where the file held text for them.
  LANG_SEARCH_LABELS = LANG_FORM_LABELS = LANG_MONTH_LABELS = LANG_REG_LABELS = empties;
}

// Rebuilds SITELANGUAGES alone, in order of first appearance and without duplicates. The other
// per-language lists are not adjusted and nothing is saved, so their entries may no longer match
// by position.
void TWebIni::CollectLanguages(std::span<const std::string> pageLanguages) {
  SITELANGUAGES.clear();
  // Whole entries are compared: "English" must still count after "Old English".
  for (const std::string& language : pageLanguages)
    if (!language.empty() && ("|" + SITELANGUAGES).find("|" + language + "|") == std::string::npos)
      SITELANGUAGES += language + "|";
  // At least one language remains, even when no page names one.
  if (SITELANGUAGES.empty()) SITELANGUAGES = "English|";
}

// Appends one entry to each list in kLanguageLists; a list left out would shift every later
// language's values. It relies on the lists ending with "|" and does not look for an existing
// language of that name. When saving throws FileError, the new entries stay in memory.
void TWebIni::AddLanguage(const std::u16string& name, const std::string& footerId, int charset, int bidiMode,
                          int searchId, int errorId, int profileId) {
  const std::string text = Utf8(name);
  // Stored in the project's encoding and escaped, which GetLanguageName and GetLanguageDisplayName
  // undo. The table lookups below get the plain UTF-8 name instead.
  SITELANGUAGES += EscapeNonWordChars(WideToCharset(name, charset, UNICODE2), "%") + "|";
  FOOTERS += footerId + "|";
  LANG_CHARSETS += std::to_string(charset) + "|";
  LANG_INNOVA += GetLanguageLabelSet(text) + "|";
  LANG_TINY += GetLanguageCode(text, false) + "|";
  LANG_INTERFACE += GetLanguageTableIndex(text) + "|";
  LANG_HTML += GetLanguageIsoCode(text) + "|";
  LANG_TIMEFORMAT += "0|";
  LANG_DATEFORMAT += "dd.mm.yy|";
  LANG_BIDIMODE += std::to_string(bidiMode) + "|";
  LANG_SEARCHID += std::to_string(searchId) + "|";
  LANG_ERRORID += std::to_string(errorId) + "|";
  LANG_PROFILEID += std::to_string(profileId) + "|";
  for (ListMember list :
       {&WebIniValues::LANG_SITENAMES, &WebIniValues::LANG_SITENAMES2, &WebIniValues::LANG_SEARCH_LABELS,
        &WebIniValues::LANG_FORM_LABELS, &WebIniValues::LANG_MONTH_LABELS, &WebIniValues::LANG_REG_LABELS})
    this->*list += "|";
  SaveSettings();
}

// The positions whose stored name is the given one. Names are compared as
// stored and, so that names with blanks or accents are found too, decoded.
static bool NamesLanguage(const TWebIni& ini, int position, const std::u16string& name) {
  // Both comparisons are exact, so case and surrounding blanks count here, unlike in
  // GetLanguageIndex.
  return Wide(GetField(ini.SITELANGUAGES, position)) == name || ini.GetLanguageDisplayName(position) == name;
}

// Puts the language directly in front of the other one, in all lists alike. If either name is
// unknown, nothing is changed or saved.
void TWebIni::MoveLanguage(const std::u16string& language, const std::u16string& before) {
  const int count = GetLanguageCount();
  int from = 0, to = 0;
  // Counting down lets the lowest position win when a name occurs more than once.
  for (int n = count; n >= 1; --n) {
    if (NamesLanguage(*this, n, language)) from = n;
    if (NamesLanguage(*this, n, before)) to = n;
  }
  if (from == 0 || to == 0) return;
  for (ListMember list : kLanguageLists) {
    const std::string old = this->*list;
    std::string rebuilt;
    for (int n = 1; n <= count; ++n) {
      // The moved entry is written before the target's own, and its old place is skipped. Moving 3
      // before 1 turns "A|B|C|" into "C|A|B|". When both positions are equal the entry is written
      // once and the order stays. Lists shorter than the language count are padded with empty
      // entries.
      if (n == to) rebuilt += GetField(old, from) + "|";
      if (n != from) rebuilt += GetField(old, n) + "|";
    }
    this->*list = rebuilt;
  }
  SaveSettings();
}

// Removes every language that matches the name, from all lists. The footer identifier is handed
// back to the caller; with several matches it is the last one's, and without a match the argument
// keeps its value, though the settings are still saved.
void TWebIni::DeleteLanguage(const std::u16string& name, std::string& footerId) {
  const int count = GetLanguageCount();
  // The matches are settled before any list changes, because NamesLanguage reads SITELANGUAGES and
  // the charsets, which the rebuilding below overwrites. Slot 0 is unused, as positions start at
  // 1.
  std::vector<bool> dropped(count + 1, false);
  for (int n = 1; n <= count; ++n) dropped[n] = NamesLanguage(*this, n, name);
  // Read while FOOTERS still has its old positions.
  for (int n = 1; n <= count; ++n)
    if (dropped[n]) footerId = GetField(FOOTERS, n);
  for (ListMember list : kLanguageLists) {
    const std::string old = this->*list;
    std::string rebuilt;
    for (int n = 1; n <= count; ++n)
      if (!dropped[n]) rebuilt += GetField(old, n) + "|";
    this->*list = rebuilt;
  }
  SaveSettings();
}

// Changes the name only: charset, codes and the other entries stay with the position. Positions
// out of range are ignored. Unlike adding, moving or deleting, this does not save, so the caller
// has to.
void TWebIni::RenameLanguage(int position, const std::u16string& newName) {
  if (position < 1 || position > GetLanguageCount()) return;
  std::string stored = EscapeNonWordChars(WideToCharset(newName, GetLanguageCharsetByIndex(position), UNICODE2), "%");
  SITELANGUAGES = SetField(SITELANGUAGES, position, stored);
}

// Each entry is closed by "|", so the separators are the entries: "English|German|" counts 2, but
// without the last "|" it would count 1.
int TWebIni::GetLanguageCount() const { return CountSeparators(SITELANGUAGES); }

// The result may be bytes of a code page rather than UTF-8, so it must not be treated as UTF-8 in
// 8-bit projects.
std::string TWebIni::GetLanguageName(int position) const {
  return UrlDecode(LanguageListEntry(SITELANGUAGES, position));
}

// The reverse of the storing in AddLanguage. Outside UTF-8 projects the charset entry decides how
// the bytes read, so changing it without converting the stored name would garble the name.
std::u16string TWebIni::GetLanguageDisplayName(int position) const {
  return CharsetToWide(UrlDecode(LanguageListEntry(SITELANGUAGES, position)), GetLanguageCharsetByIndex(position),
                       UNICODE2);
}

std::vector<std::u16string> TWebIni::GetLanguageDisplayNames() const {
  std::vector<std::u16string> names;
  const int count = GetLanguageCount();
  names.reserve(count);
  std::string_view languages = SITELANGUAGES, charsets = LANG_CHARSETS;
  // Field by field through both lists at once: GetField's rules (a missing
  // field is empty) without scanning from the start for each position.
  auto next = [](std::string_view& list) {
    // At the last field without a separator, end is npos: the rest is taken and the view becomes
    // empty, so further calls return empty fields. "A|B" yields "A", "B", then "".
    const std::size_t end = list.find(FieldSeparator());
    const std::string_view field = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    return std::string(field);
  };
  for (int i = 1; i <= count; ++i) {
    const std::string language = next(languages);
    // Both views move on by one field in each pass, which keeps name and charset paired; a missing
    // charset counts as 0, as in GetLanguageCharsetByIndex.
    names.push_back(CharsetToWide(UrlDecode(language), ParseInt(next(charsets), 0), UNICODE2));
  }
  return names;
}

// Searches all stored names before any displayed one, so a stored match at a later position wins
// over a displayed match at an earlier one.
int TWebIni::GetLanguageIndex(std::string_view name) const {
  const std::string_view wanted = TrimView(name);
  if (wanted.empty()) return 0;
  // The stored form first: in 8-bit projects it is not UTF-8, so it cannot
  // pass through a wide string.
  const int count = GetLanguageCount();
  for (int n = 1; n <= count; ++n)
    if (SameTextAscii(TrimView(GetLanguageName(n)), wanted)) return n;
  // Built only when the first pass found nothing, and once for the whole loop. The vector counts
  // from 0, positions from 1.
  const std::vector<std::u16string> shown = GetLanguageDisplayNames();
  for (int n = 1; n <= count; ++n)
    if (SameTextAscii(TrimView(Utf8(shown[n - 1])), wanted)) return n;
  return 0;
}

// Outside UTF-8 projects an accented name normally matches in the second pass, since its UTF-8
// bytes differ from the stored ones.
int TWebIni::GetLanguageIndex(const std::u16string& name) const { return GetLanguageIndex(Utf8(name)); }

std::string TWebIni::StoredLanguageName(std::string_view name) const {
  // Stored and shown names are the same UTF-8 text here, so no lookup is made; case and blanks
  // stay as passed in.
  if (UNICODE2) return std::string(name);
  const int position = GetLanguageIndex(name);
  return position > 0 ? GetLanguageName(position) : std::string(name);
}

// An unknown name becomes position 0, then an empty entry and so charset 0, which cannot be told
// apart from a stored 0.
int TWebIni::GetLanguageCharset(const std::u16string& name) const {
  return ParseInt(LanguageListEntry(LANG_CHARSETS, GetLanguageIndex(name)), 0);
}
int TWebIni::GetLanguageCharsetByIndex(int position) const {
  return ParseInt(LanguageListEntry(LANG_CHARSETS, position), 0);
}
int TWebIni::GetLanguageBidiMode(const std::u16string& name) const {
  return ParseInt(LanguageListEntry(LANG_BIDIMODE, GetLanguageIndex(name)), 0);
}
int TWebIni::GetBidiModeByIndex(int position) const { return ParseInt(LanguageListEntry(LANG_BIDIMODE, position), 0); }

// The footer list is decoded before the search, so the identifier must be passed unescaped. Its
// position in FOOTERS is the language's position in all the lists.
int TWebIni::GetFooterCharset(const std::string& footerId) const {
  return GetLanguageCharsetByIndex(FindField(UrlDecode(FOOTERS), footerId));
}

std::u16string TWebIni::GetFooterLanguageName(const std::string& footerId) const {
  return GetLanguageDisplayName(FindField(UrlDecode(FOOTERS), footerId));
}

// Returns the position, 0 for an unknown name, along with the language. A missing number or one
// outside the table gives "english", whatever the position.
void TWebIni::GetInnovaLanguage(const std::u16string& name, int& position, std::string& language) const {
  position = GetLanguageIndex(name);
  int number = ParseInt(LanguageListEntry(LANG_INNOVA, position), 0);
  language = number >= 0 && number < static_cast<int>(kInnovaLanguages.size()) ? kInnovaLanguages[number] : "english";
}

// Falls back to "en" for an unknown name as well as for an empty entry; position is then what
// tells the two apart.
void TWebIni::GetTinyLanguage(const std::u16string& name, int& position, std::string& code) const {
  position = GetLanguageIndex(name);
  code = LanguageListEntry(LANG_TINY, position);
  if (code.empty()) code = "en";
}

// LANG_INTERFACE keeps an index into the language table, not a code; a missing entry uses index 0.
std::string TWebIni::GetInterfaceLanguageCode(int position) const {
  return GetLanguageCodeByIndex(ParseInt(LanguageListEntry(LANG_INTERFACE, position), 0));
}

std::string TWebIni::GetHtmlLanguageCode(int position) const {
  std::string code = LanguageListEntry(LANG_HTML, position);
  return code.empty() ? "en" : code;
}

std::string TWebIni::GetJsDateFormat(const std::u16string& name) const {
  std::string format = LanguageListEntry(LANG_DATEFORMAT, GetLanguageIndex(name));
  // The order of the steps matters: longer patterns go first, and "Y" holds the four-digit year
  // while "yy" is shortened. "dd.mm.yyyy" becomes "dd.mm.Y" and then "dd.mm.yy", whereas
  // "dd.mm.yy" becomes "dd.mm.y". Without the interim "Y", both would end with the short year.
  static constexpr std::pair<const char*, const char*> kSteps[] = {
      {"mmmm", "MM"}, {"mmm", "M"}, {"yyyy", "Y"}, {"yy", "y"}, {"Y", "yy"}, {"dddd", "DD"}, {"ddd", "D"}};
  for (const auto& [from, to] : kSteps) format = ReplaceAll(format, from, to);
  // Reached with an empty format for unknown names and blank entries. The fallback is already in
  // the converted notation, so its "yy" is the four-digit year.
  return format.empty() ? "mm/dd/yy" : format;
}

// Like the two setters below, this changes the member only; the caller saves.
void TWebIni::SetLanguageSearchId(int position, int pageId) {
  LANG_SEARCHID = SetField(LANG_SEARCHID, position, std::to_string(pageId));
}
void TWebIni::SetLanguageProfileId(int position, int pageId) {
  LANG_PROFILEID = SetField(LANG_PROFILEID, position, std::to_string(pageId));
}
void TWebIni::SetLanguageErrorId(int position, int pageId) {
  LANG_ERRORID = SetField(LANG_ERRORID, position, std::to_string(pageId));
}

std::u16string TWebIni::GetLanguageList() const {
  std::string items;
  // The names go out in their stored, escaped form: "English|German|" gives "English","German"
  // with the quotes included.
  for (int n = 1; n <= GetLanguageCount(); ++n) items += (n > 1 ? "," : "") + Quoted(GetField(SITELANGUAGES, n));
  return Wide(items);
}

namespace {
// Every language's item, quoted and joined by ",".
template <class ItemOf>
std::string JoinPerLanguage(int count, ItemOf itemOf) {
  std::string items;
  // itemOf receives positions from 1 to count. Every language yields an item, so the place in the
  // result matches the language's position.
  for (int n = 1; n <= count; ++n) items += (n > 1 ? "," : "") + Quoted(itemOf(n));
  return items;
}
std::string OrDefault(std::string entry, const char* fallback) { return entry.empty() ? fallback : entry; }
}  // namespace

std::string TWebIni::GetInterfaceLanguageList() const {
  return JoinPerLanguage(GetLanguageCount(), [&](int n) { return GetInterfaceLanguageCode(n); });
}
// Gives the formats as stored, without the conversion GetJsDateFormat makes.
std::string TWebIni::GetDateFormatList() const {
  return JoinPerLanguage(GetLanguageCount(),
                         [&](int n) { return OrDefault(GetField(LANG_DATEFORMAT, n), "dd.mm.yy"); });
}
std::string TWebIni::GetTimeFormatList() const {
  // Only "1" selects the 12-hour clock; empty and other entries mean 24.
  return JoinPerLanguage(GetLanguageCount(),
                         [&](int n) { return std::string(GetField(LANG_TIMEFORMAT, n) == "1" ? "12" : "24"); });
}
// A blank entry becomes "0" here and in the two lists below, so no item is empty.
std::string TWebIni::GetSearchIdList() const {
  return JoinPerLanguage(GetLanguageCount(), [&](int n) { return OrDefault(GetField(LANG_SEARCHID, n), "0"); });
}
std::string TWebIni::GetProfileIdList() const {
  return JoinPerLanguage(GetLanguageCount(), [&](int n) { return OrDefault(GetField(LANG_PROFILEID, n), "0"); });
}
std::string TWebIni::GetErrorIdList() const {
  return JoinPerLanguage(GetLanguageCount(), [&](int n) { return OrDefault(GetField(LANG_ERRORID, n), "0"); });
}

}  // namespace vlm
