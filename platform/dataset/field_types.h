// Column types and values of the in-memory table.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace vlm {

// Type numbers as table files and update instructions name them. Integer,
// float, Boolean, date and text columns are held typed; every other number is
// held as text and kept as it was given.
enum class FieldType : int {
  Unknown = 0,
  String = 1,
  Smallint = 2,
  Integer = 3,
  Word = 4,
  Boolean = 5,
  Float = 6,
  Currency = 7,
  Date = 9,
  Time = 10,
  DateTime = 11,
  AutoInc = 14,
  Blob = 15,
  Memo = 16,
  Graphic = 17,
  FmtMemo = 18,
  WideString = 24,
  Largeint = 25,
};

// How a column's values are held.
enum class StorageKind { Integer, Float, Boolean, Text };
StorageKind StorageOf(FieldType type);
// Whether an integer fits the width of an integer column (16-bit, unsigned
// 16-bit or 32-bit); a table file holding more is damaged, not big.
bool FitsIntegerColumn(FieldType type, std::int64_t n);

class DeferredText;

// One value: null, an integer, a float (dates are day counts since
// 30 Dec 1899), a Boolean or 8-bit text (also blobs). Text is never transcoded.
// Text may also be deferred: made when first read (a large blob of a table
// file, decoded from where the file holds it).
class Value {
 public:
  Value() = default;
  Value(int v) : v_(std::int64_t{v}) {}
  Value(std::int64_t v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(bool v) : v_(v) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  explicit Value(std::shared_ptr<const DeferredText> v);

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  const std::int64_t* AsIntegerPtr() const { return std::get_if<std::int64_t>(&v_); }
  const double* AsFloatPtr() const { return std::get_if<double>(&v_); }
  const bool* AsBooleanPtr() const { return std::get_if<bool>(&v_); }
  // Deferred text is made here on first use, which throws DatasetError when
  // it can no longer be made.
  const std::string* AsTextPtr() const {
    if (const std::string* text = std::get_if<std::string>(&v_)) return text;
    return std::holds_alternative<Deferred>(v_) ? &DeferredTextMade() : nullptr;
  }
  // The deferred text, made yet or not; null for any other value.
  const DeferredText* AsDeferredPtr() const;

  // Text equals text whether deferred or not.
  bool operator==(const Value& other) const;

 private:
  using Deferred = std::shared_ptr<const DeferredText>;
  const std::string& DeferredTextMade() const;

  std::variant<std::monostate, std::int64_t, double, bool, std::string, Deferred> v_;
};

// A column: its name as the file spells it, type and size (width of text
// columns, 0 when not given). `subtype` and `packetType` keep what a packet
// file said about the column so that it is written back the same way.
struct FieldDef {
  FieldDef() = default;
  FieldDef(std::string name, FieldType type = FieldType::String, int size = 0)
      : name(std::move(name)), type(type), size(size) {}

  std::string name;
  FieldType type = FieldType::String;
  int size = 0;
  std::string subtype;
  std::string packetType;
  // Shown to the user only; not stored in files.
  std::string displayLabel;
  bool leftAligned = false;
  std::string displayValues;  // e.g. "Yes;No" for Boolean columns
};

// Converts a value to what a column of `type` holds. Throws DatasetError when
// it cannot (text that is not a number for an integer column).
Value ConvertForColumn(const Value& value, FieldType type, std::string_view fieldName);

// Equality of a stored value with a search value already converted for its
// column; text optionally ignoring ASCII case.
bool SameValue(const Value& stored, const Value& wanted, bool ignoreCase);
// Order of an index: nulls first, then by value; text byte by byte.
int CompareValues(const Value& a, const Value& b);

bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vlm
