// A dataset's columns: their definitions and the look-up by name, which
// walks over every record make for a few columns of each.
#include <cstdint>
#include <string>

#include "platform/dataset/dataset.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

const std::vector<FieldDef> kNoFields;

}  // namespace

const std::vector<FieldDef>& Dataset::FieldDefs() const { return store_ ? store_->fields() : kNoFields; }

FieldDef& Dataset::MutableFieldDef(int column) {
  RequireActive();
  return store_->fields().at(static_cast<std::size_t>(column));
}

int Dataset::ColumnNamed(std::string_view name) {
  if (!store_) return -1;
  NameHit& hit = nameHits_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3 ^ name.size()) % nameHits_.size()];
  // The same place may hold another text by now: a hit counts only when the
  // column found then still bears the name asked for.
  if (hit.text == name.data() && hit.size == name.size() && hit.table == store_->serial() && hit.column >= 0) {
    const std::string& found = store_->fields()[static_cast<std::size_t>(hit.column)].name;
    if (found == name || FoldedNameEqual{}(found, name)) return hit.column;
  }
  const int column = store_->FieldIndex(name);
  hit = {name.data(), name.size(), store_->serial(), column};
  return column;
}

std::optional<Field> Dataset::FindField(std::string_view name) {
  const int column = ColumnNamed(name);
  if (column < 0) return std::nullopt;
  return Field(*this, column);
}

Field Dataset::FieldByName(std::string_view name) {
  if (auto field = FindField(name)) return *field;
  throw DatasetError("Field '" + std::string(name) + "' not found");
}

bool Dataset::HasField(std::string_view name) const { return store_ && store_->FieldIndex(name) >= 0; }

Field Dataset::Fields(int column) {
  if (column < 0 || column >= FieldCount()) throw DatasetError("Field index out of range");
  return Field(*this, column);
}

}  // namespace vlm
