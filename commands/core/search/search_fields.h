// The page-table columns the site search and the site replace offer, the
// kind of value each holds and the comparisons a kind can be searched by.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/dataset/field_types.h"

namespace vlm {

class Dataset;

// Kinds of searchable values, numbered as the table files number them.
enum class ValueKind : int {
  kNone = 0,
  kText = 1,
  kInteger = 3,
  kBoolean = 5,
  kFloat = 6,
  kCurrency = 7,
  kDate = 9,
  kPageContent = 15,
  kMemo = 16,
};

ValueKind ValueKindOf(FieldType type);
bool IsNumberKind(ValueKind kind);
bool IsTextKind(ValueKind kind);  // text, memo, page content

struct OfferedField {
  std::string name;
  std::string caption;
  ValueKind kind = ValueKind::kNone;
};

// Every user column of a searchable kind, in table order.
std::vector<OfferedField> SearchableFields(Dataset& pages);

// The comparisons offered for a kind, 1-based in the order listed, and the
// one selected first (0-based).
std::vector<std::string> SearchOperators(ValueKind kind);
int PreselectedOperator(ValueKind kind);

// The six text comparisons: equal, contains, begins with and their negations.
bool MatchTextOperator(int op, std::string_view value, std::string_view fieldText);
// The six number comparisons: =, >, <, <=, >=, differs.
bool MatchNumberOperator(int op, double fieldValue, double value);
// The day of a stored date-time, which date conditions compare (day counts
// before 1899 run backwards, so the fraction is cut towards zero).
double DayOfDateTime(double dateTime);

}  // namespace vlm
