/*
 * Decides how each column type is held, converts values to that form and compares them. Conversion
 * comes first: equality and order look at values of the same kind, so a search value has to be
 * brought to its column's form before it is compared. Deferred text is made only when its content
 * is needed, and any step that needs it can throw DatasetError.
 */
#include "platform/dataset/field_types.h"

#include <charconv>
#include <cmath>

#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"
#include "platform/dataset/value_text.h"

namespace vlm {

Value::Value(std::shared_ptr<const DeferredText> v) : v_(std::move(v)) {}

const DeferredText* Value::AsDeferredPtr() const {
  const Deferred* deferred = std::get_if<Deferred>(&v_);
  return deferred ? deferred->get() : nullptr;
}

const std::string& Value::DeferredTextMade() const { return std::get<Deferred>(v_)->Text(); }

bool Value::operator==(const Value& other) const {
  const DeferredText *mine = AsDeferredPtr(), *theirs = other.AsDeferredPtr();
  // The variant compares kind as well as content, so integer 1 and float 1.0 are not equal.
  if (!mine && !theirs) return v_ == other.v_;
  // At least one side is deferred here, so equal pointers mean one shared text, which need not be
  // made.
  if (mine == theirs) return true;
  // Equal lengths are known without making either text.
  if (mine && theirs && mine->size() != theirs->size()) return false;
  const std::string *a = AsTextPtr(), *b = other.AsTextPtr();
  return a && b && *a == *b;
}

StorageKind StorageOf(FieldType type) {
  switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::AutoInc: return StorageKind::Integer;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Date:
    case FieldType::DateTime: return StorageKind::Float;
    case FieldType::Boolean: return StorageKind::Boolean;
    default: return StorageKind::Text;
  }
}

// The limits depend on the type: 40000 fits Word but not Smallint. ConvertForColumn does not ask
// this, so a caller that needs the width kept has to check it separately.
bool FitsIntegerColumn(FieldType type, std::int64_t n) {
  switch (type) {
    case FieldType::Smallint: return n >= INT16_MIN && n <= INT16_MAX;
    case FieldType::Word: return n >= 0 && n <= UINT16_MAX;
    case FieldType::Integer:
    case FieldType::AutoInc: return n >= INT32_MIN && n <= INT32_MAX;
    default: return true;
  }
}

namespace {

// The cases in ConvertForColumn that end with this call have no break and rely on it never
// returning.
[[noreturn]] void NotConvertible(std::string_view text, std::string_view what, std::string_view fieldName) {
  throw DatasetError("'" + std::string(text) + "' is not a valid " + std::string(what) + " value for field '" +
                     std::string(fieldName) + "'");
}

}  // namespace

Value ConvertForColumn(const Value& value, FieldType type, std::string_view fieldName) {
  if (value.IsNull()) return value;
  const std::string* text = value.AsTextPtr();
  // Empty text counts as null except in a text column, where it stays empty text.
  if (text && text->empty() && StorageOf(type) != StorageKind::Text) return Value();
  switch (StorageOf(type)) {
    case StorageKind::Integer: {
      if (value.AsIntegerPtr()) return value;
      // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
      if (const double* f = value.AsFloatPtr()) return Value(static_cast<std::int64_t>(std::llround(*f)));
      if (const bool* b = value.AsBooleanPtr()) return Value(std::int64_t{*b ? 1 : 0});
      // The text pointer is set by now, because integers, floats and Booleans have returned above.
      if (auto n = ParseIntegerText(*text)) return Value(*n);
      NotConvertible(*text, "integer", fieldName);
    }
    case StorageKind::Float: {
      if (value.AsFloatPtr()) return value;
      if (const std::int64_t* i = value.AsIntegerPtr()) return Value(static_cast<double>(*i));
      if (const bool* b = value.AsBooleanPtr()) return Value(*b ? 1.0 : 0.0);
      if (auto f = ParseFloatText(*text)) return Value(*f);
      NotConvertible(*text, "floating point", fieldName);
    }
    case StorageKind::Boolean: {
      if (value.AsBooleanPtr()) return value;
      if (const std::int64_t* i = value.AsIntegerPtr()) return Value(*i != 0);
      if (const double* f = value.AsFloatPtr()) return Value(*f != 0.0);
      if (auto b = ParseBooleanText(*text)) return Value(*b);
      NotConvertible(*text, "boolean", fieldName);
    }
    // Text goes through here too, so a deferred value comes back as ordinary text held in full.
    case StorageKind::Text: return Value(ValueToText(value));
  }
  return value;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

bool SameValue(const Value& stored, const Value& wanted, bool ignoreCase) {
  if (ignoreCase) {
    const std::string* a = stored.AsTextPtr();
    const std::string* b = wanted.AsTextPtr();
    // Makes both texts if they are deferred, while the exact comparison below can tell two
    // deferred texts of different length apart without making either.
    if (a && b) return SameNameIgnoringCase(*a, *b);
  }
  return stored == wanted;
}

int CompareValues(const Value& a, const Value& b) {
  // Null counts as 0 and a value as 1, so null against a value gives -1, the reverse gives 1, and
  // two nulls give 0.
  if (a.IsNull() || b.IsNull()) return (a.IsNull() ? 0 : 1) - (b.IsNull() ? 0 : 1);
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (auto x = a.AsIntegerPtr(), y = b.AsIntegerPtr(); x && y) return order(*x, *y);
  if (auto x = a.AsFloatPtr(), y = b.AsFloatPtr(); x && y) return order(*x, *y);
  if (auto x = a.AsBooleanPtr(), y = b.AsBooleanPtr(); x && y) return order(*x, *y);
  if (auto x = a.AsTextPtr(), y = b.AsTextPtr(); x && y) return x->compare(*y) < 0 ? -1 : (*x == *y ? 0 : 1);
  // Values of different kinds rank as equal, so the order means something only among values
  // converted for one column.
  return 0;
}

}  // namespace vlm
