/*
 * Sorts table columns into kinds of values and supplies what depends on the kind: the columns
 * offered, the operators listed and the comparisons behind them. An operator travels as its
 * 1-based place in the SearchOperators list, so the order of those lists and the case numbers in
 * the Match functions must change together.
 */
#include "commands/core/search/search_fields.h"

#include <cmath>

#include "foundation/core/web/page_field_names.h"
#include "platform/dataset/dataset.h"

namespace vlm {

ValueKind ValueKindOf(FieldType type) {
  switch (type) {
    case FieldType::String:
    case FieldType::WideString: return ValueKind::kText;
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::AutoInc:
    case FieldType::Largeint: return ValueKind::kInteger;
    case FieldType::Boolean: return ValueKind::kBoolean;
    case FieldType::Float: return ValueKind::kFloat;
    case FieldType::Currency: return ValueKind::kCurrency;
    case FieldType::Date:
    case FieldType::DateTime: return ValueKind::kDate;
    case FieldType::Blob: return ValueKind::kPageContent;
    case FieldType::Memo:
    case FieldType::FmtMemo: return ValueKind::kMemo;
    // kNone keeps a column out of SearchableFields.
    default: return ValueKind::kNone;
  }
}

bool IsNumberKind(ValueKind kind) {
  return kind == ValueKind::kInteger || kind == ValueKind::kFloat || kind == ValueKind::kCurrency;
}

bool IsTextKind(ValueKind kind) {
  return kind == ValueKind::kText || kind == ValueKind::kMemo || kind == ValueKind::kPageContent;
}

std::vector<OfferedField> SearchableFields(Dataset& pages) {
  std::vector<OfferedField> fields;
  for (const FieldDef& def : pages.FieldDefs()) {
    const ValueKind kind = ValueKindOf(def.type);
    if (kind == ValueKind::kNone || !IsUserField(def.name, 1)) continue;
    fields.push_back({def.name, FieldNameToCaption(def.name), kind});
  }
  return fields;
}

// "begins with" stands third among the text operators and is therefore case 3 in
// MatchTextOperator; "less of equal than" stands fourth and is case 4 in MatchNumberOperator.
// Dates share the number list.
std::vector<std::string> SearchOperators(ValueKind kind) {
  if (IsTextKind(kind))
    return {"equal to", "contain", "begins with", "not equal to", "does not contain", "begins not with"};
  if (kind == ValueKind::kBoolean) return {"is Yes", "is No"};
  return {"equal to", "more than", "less than", "less of equal than", "more or equal to", "not equal to"};
}

// Index 1 is "contain", index 0 the first operator; memos start with "equal to".
int PreselectedOperator(ValueKind kind) { return kind == ValueKind::kText || kind == ValueKind::kPageContent ? 1 : 0; }

// Compares bytes exactly; a caller that wants to ignore case must fold both texts first. An
// operator outside 1 to 6 matches nothing, the negated ones included.
bool MatchTextOperator(int op, std::string_view value, std::string_view fieldText) {
  switch (op) {
    case 1: return fieldText == value;
    case 2: return fieldText.find(value) != std::string_view::npos;
    case 3: return fieldText.starts_with(value);
    case 4: return fieldText != value;
    case 5: return fieldText.find(value) == std::string_view::npos;
    case 6: return !fieldText.starts_with(value);
    default: return false;
  }
}

// 45000.75 gives 45000 and -1.25 gives -1, where rounding down would give -2, the wrong day.
double DayOfDateTime(double dateTime) { return std::trunc(dateTime); }

bool MatchNumberOperator(int op, double fieldValue, double value) {
  switch (op) {
    case 1: return fieldValue == value;
    case 2: return fieldValue > value;
    case 3: return fieldValue < value;
    case 4: return fieldValue <= value;
    case 5: return fieldValue >= value;
    case 6: return fieldValue != value;
    default: return false;
  }
}

}  // namespace vlm
