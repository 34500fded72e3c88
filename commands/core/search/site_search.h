// The site search: finds page records by a text in any text-like column or
// by a condition on one column. It works on an in-memory copy of the page
// table, taken at each search, from which the records that do not match are
// deleted; the page table itself is never changed.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/core/search/search_fields.h"
#include "foundation/core/text/dates/datetime.h"

namespace vlm {

class Dataset;

// How the texts of one record compare: a UTF-8 project, or the record's
// charset (0 folds the letters A-Z, any other compares exactly).
struct RecordCharset {
  bool projectUtf8 = true;
  int charset = -1;  // -1 in a UTF-8 project
  bool FoldsCase() const { return charset == 0; }
};
RecordCharset RecordCharsetOf(Dataset& record, bool projectUtf8);

// A column's value as the search reads it: page content as its plain text
// (nothing for damaged content), other texts decoded for the record.
std::string SearchableText(Dataset& record, const OfferedField& field, const RecordCharset& charset, bool& readable);

struct FieldCondition {
  OfferedField field;
  int op = 1;          // 1-based operator of SearchOperators(field.kind)
  std::string value;   // UTF-8 as typed
  TDateTime date = 0;  // for date columns: the chosen day
};

class SiteSearch {
 public:
  // The page table is copied at each search, after its pending edit is posted.
  SiteSearch(Dataset& pages, bool projectUtf8);
  ~SiteSearch();

  // Keeps the records where some text-like column contains the text; answers
  // the columns that matched, in order of first match.
  std::vector<std::string> SearchAllFields(std::string_view text);
  // Keeps the records that meet the condition.
  void SearchInField(const FieldCondition& condition);

  // The records left by the last search; null before the first.
  Dataset* Results() { return results_.get(); }

 private:
  template <class Matches>
  void KeepMatching(Matches matches);

  Dataset& pages_;
  bool projectUtf8_;
  std::unique_ptr<Dataset> results_;
};

}  // namespace vlm
