/*
 * Searches by taking a snapshot of the page table and deleting from it each record that fails a
 * test. SearchAllFields and SearchInField supply the test, and KeepMatching does the copying,
 * walking and sorting for both. RecordCharsetOf and SearchableText turn a stored value into
 * comparable text, record by record, since outside a UTF-8 project each record has its own
 * charset.
 */
#include "commands/core/search/site_search.h"

#include <algorithm>

#include "editor/core/text/plain_text.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// Whether the record's value contains the text under the record's case rule.
bool SiteSearchContains(std::string_view fieldText, std::string_view text, bool foldCase) {
  // An empty search text finds nothing rather than every record.
  if (text.empty()) return false;
  return foldCase ? ContainsNoCase(fieldText, text) : Contains(fieldText, text);
}

// Numbers and dates are tried too, by their stored value read as a string.
bool TriedByTextSearch(ValueKind kind) {
  return kind != ValueKind::kBoolean && kind != ValueKind::kCurrency && kind != ValueKind::kNone;
}

bool MatchesCondition(Dataset& record, const FieldCondition& condition, bool projectUtf8) {
  const Field field = record.FieldByName(condition.field.name);
  const ValueKind kind = condition.field.kind;
  if (IsTextKind(kind)) {
    const RecordCharset charset = RecordCharsetOf(record, projectUtf8);
    bool readable = true;
    std::string text = SearchableText(record, condition.field, charset, readable);
    // Damaged page content meets no condition, not even "not equal to" or "does not contain".
    if (!readable) return false;
    std::string value = condition.value;
    // Both sides are folded, because MatchTextOperator compares exactly.
    if (charset.FoldsCase()) {
      text = UpperAscii(text);
      value = UpperAscii(value);
    }
    return MatchTextOperator(condition.op, value, text);
  }
  if (IsNumberKind(kind)) {
    const double value = ParseFloat(condition.value, 0);
    // A null number counts as 0 and so meets "equal to 0".
    return MatchNumberOperator(condition.op, field.IsNull() ? 0 : field.AsFloat(), value);
  }
  if (kind == ValueKind::kBoolean) {
    // Null counts as No, so "is No" also finds records where nothing was chosen.
    const bool yes = !field.IsNull() && field.AsBoolean();
    return condition.op == 1 ? yes : !yes;
  }
  if (kind == ValueKind::kDate) {
    // A record without a date meets no date condition, "not equal to" included.
    if (field.IsNull()) return false;
    return MatchNumberOperator(condition.op, DayOfDateTime(field.AsDateTime()), DayOfDateTime(condition.date));
  }
  return false;
}

}  // namespace

RecordCharset RecordCharsetOf(Dataset& record, bool projectUtf8) {
  if (projectUtf8) return {true, -1};
  return {false, GetPageCharset(record)};
}

std::string SearchableText(Dataset& record, const OfferedField& field, const RecordCharset& charset, bool& readable) {
  readable = true;
  const std::string stored = record.FieldByName(field.name).AsString();
  if (field.kind == ValueKind::kPageContent) {
    std::string text;
    readable = editor::PageContentToText(stored, text);
    return text;
  }
  if (IsTextKind(field.kind)) return DecodePageText(stored, charset.charset);
  return stored;
}

SiteSearch::SiteSearch(Dataset& pages, bool projectUtf8) : pages_(pages), projectUtf8_(projectUtf8) {}
SiteSearch::~SiteSearch() = default;

// Replaces the results of the previous search, so a pointer taken from Results() earlier is no
// longer valid. The pending edit is posted first so that the snapshot includes it.
template <class Matches>
void SiteSearch::KeepMatching(Matches matches) {
  PostIfEditing(pages_);
  results_ = pages_.Snapshot();
  Dataset& records = *results_;
  records.First();
  int walked = 0;
  while (!records.Eof()) {
    // Next is called only for a record that stays; calling it after a delete as well would skip
    // the following record untested.
    if (matches(records))
      records.Next();
    else
      records.Delete();  // the cursor then stands on the next record
    if (++walked % 10 == 0) ProcessEvents();
  }
  // Sorting waits until the walk is done, so the deletions run in the table's own order.
  if (records.HasField("W_INDEX")) records.SetIndexFieldNames("W_INDEX");
  records.First();
}

std::vector<std::string> SiteSearch::SearchAllFields(std::string_view text) {
  std::vector<std::string> matched;
  const std::vector<OfferedField> fields = SearchableFields(pages_);
  KeepMatching([&](Dataset& record) {
    const RecordCharset charset = RecordCharsetOf(record, projectUtf8_);
    for (const OfferedField& field : fields) {
      if (!TriedByTextSearch(field.kind)) continue;
      bool readable = true;
      const std::string value = SearchableText(record, field, charset, readable);
      // Page content compares the letters A-Z without case in a UTF-8 project.
      const bool fold = charset.FoldsCase() || (field.kind == ValueKind::kPageContent && charset.projectUtf8);
      if (!readable || !SiteSearchContains(value, text, fold)) continue;
      // The first matching column settles a record and the rest are not tried. If columns A and B
      // both match in every record, only A, the earlier one, is reported.
      if (std::find(matched.begin(), matched.end(), field.name) == matched.end()) matched.push_back(field.name);
      return true;
    }
    return false;
  });
  return matched;
}

void SiteSearch::SearchInField(const FieldCondition& condition) {
  KeepMatching([&](Dataset& record) { return MatchesCondition(record, condition, projectUtf8_); });
}

}  // namespace vlm
