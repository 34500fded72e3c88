/*
 * Reads and edits separator-joined lists held in plain strings. The single-field readers scan up
 * to the wanted field without building a vector, while the searching, editing and sorting
 * functions split the whole list into views, work on those and join or copy the result. The
 * separator comes from a per-thread variable unless a function takes one as a parameter. The views
 * point into the text that was split, so that text must outlive them.
 */
#include "foundation/core/text/lists/fieldlist.h"

#include <algorithm>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

thread_local char g_fieldSeparator = kDefaultFieldSeparator;

template <class View>
View FieldView(View s, int n, typename View::value_type separator) {
  size_t pos = 0;
  // Each turn steps past one separator: for field 2 of "a|b|c", pos goes from 0 to 2 and the field
  // ends at 3. With n of 1 or less the loop is skipped.
  for (int i = 1; i < n && pos < s.size(); ++i) {
    const size_t next = s.find(separator, pos);
    pos = next == View::npos ? s.size() : next + 1;
  }
  if (pos >= s.size()) return View();
  const size_t end = s.find(separator, pos);
  return s.substr(pos, end == View::npos ? View::npos : end - pos);
}

// All CountSeparators + 1 fields of S.
std::vector<std::string_view> SplitFields(std::string_view s, char separator) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  for (size_t next; (next = s.find(separator, pos)) != std::string_view::npos; pos = next + 1)
    fields.push_back(s.substr(pos, next - pos));
  // The rest is added even when empty, so "a|b|" gives three fields and an empty text gives one;
  // the size() - 1 in DeleteField relies on that.
  fields.push_back(s.substr(pos));
  return fields;
}

std::string JoinFields(const std::vector<std::string_view>& fields, char separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += separator;
    out += fields[i];
  }
  return out;
}

}  // namespace

char FieldSeparator() { return g_fieldSeparator; }
void SetFieldSeparator(char separator) { g_fieldSeparator = separator; }

std::string GetField(std::string_view s, int n) { return std::string(FieldView(s, n, FieldSeparator())); }

std::string GetFieldBy(std::string_view s, int n, char separator) { return std::string(FieldView(s, n, separator)); }

std::u16string GetFieldW(std::u16string_view s, int n) {
  // Going through unsigned char keeps a separator above 127 from being sign-extended into another
  // UTF-16 unit.
  return std::u16string(FieldView(s, n, static_cast<char16_t>(static_cast<unsigned char>(FieldSeparator()))));
}

std::u16string GetQuotedFieldW(char16_t separator, char16_t quote, std::u16string_view s, int n) {
  if (quote == 0) return GetFieldW(s, n);
  if (n < 1) return {};
  int field = 1;
  bool quoted = false;
  std::u16string current;
  for (char16_t c : s) {
    if (c == quote) {
      quoted = !quoted;
    } else if (!quoted && c == separator) {
      if (field == n) return current;
      ++field;
      current.clear();
    } else {
      current += c;
    }
  }
  // The last field has no separator after it to end it, so it is returned here.
  return field == n ? current : std::u16string();
}

int CountChar(char c, std::string_view s) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }
int CountSeparators(std::string_view s) { return CountChar(FieldSeparator(), s); }

int FindField(std::string_view list, std::string_view value) {
  const std::string wanted = UpperAscii(TrimView(value));
  const std::string upperList = UpperAscii(TrimView(list));
  const std::vector<std::string_view> fields = SplitFields(upperList, FieldSeparator());
  // An empty value finds the first empty field, which is number 3 in "a|b|".
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i] == wanted) return static_cast<int>(i) + 1;
  return 0;
}

std::string SetField(std::string_view s, int n, std::string_view value) {
  std::vector<std::string_view> fields = SplitFields(s, FieldSeparator());
  const size_t index = n <= 1 ? 0 : static_cast<size_t>(n) - 1;
  if (fields.size() <= index) fields.resize(index + 1);
  fields[index] = value;
  return JoinFields(fields, FieldSeparator());
}

std::string DeleteField(std::string_view s, int n) {
  std::vector<std::string_view> fields = SplitFields(s, FieldSeparator());
  const size_t index = std::min(n <= 1 ? size_t{0} : static_cast<size_t>(n) - 1, fields.size() - 1);
  fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(index));
  return JoinFields(fields, FieldSeparator());
}

void SplitToList(char separator, std::string_view s, std::vector<std::string>& list) {
  // The split below gets its separator directly; the lasting effect of the scope is that the
  // thread's separator is "|" afterwards.
  ScopedFieldSeparator scope(separator);
  // Cleared before s is read, so s must not point into a string of this list.
  list.clear();
  for (std::string_view field : SplitFields(s, separator))
    if (!field.empty()) list.emplace_back(field);
}

std::string SortFields(char separator, std::string_view s) {
  std::vector<std::string> fields;
  SplitToList(separator, s, fields);
  // Stable, so fields that differ just in letter case keep their order: "b|A|a" gives "A|a|b|".
  std::stable_sort(fields.begin(), fields.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  std::string out;
  for (const std::string& field : fields) (out += field) += separator;
  return out;
}

}  // namespace vlm
