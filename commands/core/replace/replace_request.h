// What the site replace is asked to do: which column of which records gets
// which new value, the columns it offers, and the question it asks before
// anything changes.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "commands/core/search/search_fields.h"
#include "foundation/core/text/dates/datetime.h"

namespace vlm {

class Dataset;

enum class ReplaceScope { kAllRecords, kWhereValueIs, kWhereEmpty };
enum class NewValueSource { kValue, kFromField, kClear };
enum class ReplaceMode { kAdd, kReplace, kReplaceSearchString };

struct ReplaceRequest {
  OfferedField field;
  ReplaceScope scope = ReplaceScope::kWhereValueIs;
  NewValueSource source = NewValueSource::kValue;
  OfferedField sourceField;  // for kFromField
  ReplaceMode mode = ReplaceMode::kReplace;
  std::string category;  // empty: all categories
  // The typed values: memo texts, "Yes"/"No" (empty: none chosen), or for
  // date columns the dates themselves.
  std::string searchText;
  std::string newText;
  std::optional<TDateTime> searchDate;
  std::optional<TDateTime> newDate;
  bool inWidgets = false;  // page content: also the objects' parameters
};

// The columns a replace may change, in table order.
std::vector<OfferedField> ReplaceableFields(Dataset& pages);
// The other offered columns of the same kind, as sources of a new value.
std::vector<OfferedField> SourceFieldsFor(const std::vector<OfferedField>& fields, const OfferedField& target);
// "all categories" followed by every distinct non-blank category, decoded.
std::vector<std::string> CategoryChoices(Dataset& pages);

// The question shown before the run.
std::string BuildReplaceConfirmation(const ReplaceRequest& request);
// "No items replaced", "One item replaced", "N items replaced".
std::string ReplaceCountText(int count);

}  // namespace vlm
