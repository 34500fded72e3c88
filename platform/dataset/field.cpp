/*
 * Turns stored values into the types callers ask for. A field keeps only its dataset and column
 * number and asks again on each read, while a record view looks the column up by name in one row's
 * values. Both hand out a wrapper that points at the definition and the value, so it must not
 * outlive either.
 */
#include "platform/dataset/field.h"

#include <cmath>
#include <limits>

#include "platform/dataset/dataset.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/row_store.h"
#include "platform/dataset/value_text.h"

namespace vlm {

std::int64_t FieldValue::AsLargeInt() const {
  // The usual case, asked for every record of a walk: no conversion, no copy.
  if (const std::int64_t* n = value_->AsIntegerPtr()) return *n;
  const Value converted = ConvertForColumn(*value_, FieldType::Integer, def_->name);
  return converted.IsNull() ? 0 : *converted.AsIntegerPtr();
}

int FieldValue::AsInteger() const {
  const std::int64_t n = AsLargeInt();
  // The check comes before the cast: a stored 3000000000 throws here, where the cast alone would
  // yield another number.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    throw DatasetError("value of field '" + def_->name + "' is out of the integer range");
  return static_cast<int>(n);
}

double FieldValue::AsFloat() const {
  const Value converted = ConvertForColumn(*value_, FieldType::Float, def_->name);
  return converted.IsNull() ? 0.0 : *converted.AsFloatPtr();
}

bool FieldValue::AsBoolean() const {
  if (const bool* b = value_->AsBooleanPtr()) return *b;
  // Text that does not parse as a Boolean reads as false, whereas AsInteger throws for text that
  // is no number. The conversion below is left with null, integers and floats.
  if (const std::string* t = value_->AsTextPtr()) return ParseBooleanText(*t).value_or(false);
  const Value converted = ConvertForColumn(*value_, FieldType::Boolean, def_->name);
  return !converted.IsNull() && *converted.AsBooleanPtr();
}

std::string FieldValue::AsString() const { return ValueToText(*value_); }

FieldValue Field::Read() const { return dataset_->ReadColumn(column_); }
const FieldDef& Field::Def() const { return dataset_->FieldDefs()[column_]; }
void Field::SetValue(const Value& value) { dataset_->WriteColumn(column_, value); }
void Field::SetDisplayLabel(std::string label) { dataset_->MutableFieldDef(column_).displayLabel = std::move(label); }
void Field::SetLeftAligned(bool on) { dataset_->MutableFieldDef(column_).leftAligned = on; }
void Field::SetDisplayValues(std::string values) {
  dataset_->MutableFieldDef(column_).displayValues = std::move(values);
}

std::optional<FieldValue> RecordView::FindField(std::string_view name) const {
  const int column = store_->FieldIndex(name);
  if (column < 0) return std::nullopt;
  return FieldValue(store_->fields()[column], (*values_)[column]);
}

FieldValue RecordView::FieldByName(std::string_view name) const {
  if (auto field = FindField(name)) return *field;
  throw DatasetError("Field '" + std::string(name) + "' not found");
}

RowPredicate FieldEquals(std::string fieldName, Value value, bool ignoreCase) {
  // The column's type is known only once a record is seen, so the value is converted on each call:
  // "22" becomes 22 for an integer column, and "" becomes null, which passes records holding null.
  return [fieldName = std::move(fieldName), value = std::move(value), ignoreCase](const RecordView& record) {
    // Outside the try, so an unknown name throws instead of quietly passing no record.
    const FieldValue field = record.FieldByName(fieldName);
    Value wanted;
    try {
      wanted = ConvertForColumn(value, field.DataType(), fieldName);
    } catch (const DatasetError&) {
      return false;  // "abc" never equals an integer
    }
    return SameValue(field.AsValue(), wanted, ignoreCase);
  };
}

}  // namespace vlm
