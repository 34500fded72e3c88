// Reading and writing one column of a record by name.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dataset/field_types.h"

namespace vlm {

class Dataset;
class RowStore;

// One value with its column's conversions. Null reads as 0, false or "".
class FieldValue {
 public:
  FieldValue(const FieldDef& def, const Value& value) : def_(&def), value_(&value) {}

  const FieldDef& Def() const { return *def_; }
  const std::string& FieldName() const { return def_->name; }
  FieldType DataType() const { return def_->type; }
  bool IsNull() const { return value_->IsNull(); }
  const Value& AsValue() const { return *value_; }

  // Text that is no number throws DatasetError, as does any value that does
  // not fit.
  int AsInteger() const;
  std::int64_t AsLargeInt() const;
  double AsFloat() const;
  double AsDateTime() const { return AsFloat(); }
  bool AsBoolean() const;
  std::string AsString() const;

 private:
  const FieldDef* def_;
  const Value* value_;
};

// A column of a dataset's current record (or of the record being edited).
// Setters need the dataset in edit or insert state.
class Field {
 public:
  Field(Dataset& dataset, int column) : dataset_(&dataset), column_(column) {}

  FieldValue Read() const;
  const FieldDef& Def() const;
  const std::string& FieldName() const { return Def().name; }
  FieldType DataType() const { return Def().type; }
  int Size() const { return Def().size; }
  int Index() const { return column_; }

  bool IsNull() const { return Read().IsNull(); }
  int AsInteger() const { return Read().AsInteger(); }
  std::int64_t AsLargeInt() const { return Read().AsLargeInt(); }
  double AsFloat() const { return Read().AsFloat(); }
  double AsDateTime() const { return Read().AsDateTime(); }
  bool AsBoolean() const { return Read().AsBoolean(); }
  std::string AsString() const { return Read().AsString(); }
  const Value& AsValue() const { return Read().AsValue(); }

  void SetValue(const Value& value);
  void SetInteger(std::int64_t value) { SetValue(Value(value)); }
  void SetFloat(double value) { SetValue(Value(value)); }
  void SetDateTime(double value) { SetValue(Value(value)); }
  void SetBoolean(bool value) { SetValue(Value(value)); }
  void SetString(std::string_view value) { SetValue(Value(value)); }
  void Clear() { SetValue(Value()); }

  // What a grid shows; shared by every cursor over the table.
  void SetDisplayLabel(std::string label);
  void SetLeftAligned(bool on);
  void SetDisplayValues(std::string values);

 private:
  Dataset* dataset_;
  int column_;
};

// A record as a filter sees it.
class RecordView {
 public:
  RecordView(const RowStore& store, const std::vector<Value>& values) : store_(&store), values_(&values) {}
  // Throws DatasetError for an unknown name.
  FieldValue FieldByName(std::string_view name) const;
  FieldValue operator[](std::string_view name) const { return FieldByName(name); }
  std::optional<FieldValue> FindField(std::string_view name) const;

 private:
  const RowStore* store_;
  const std::vector<Value>* values_;
};

using RowPredicate = std::function<bool(const RecordView&)>;

// Passes the records whose column equals `value`. The value is compared as
// data, never parsed, so quotes or operators in it mean nothing.
RowPredicate FieldEquals(std::string fieldName, Value value, bool ignoreCase = false);

}  // namespace vlm
