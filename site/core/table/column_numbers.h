// Columns looked up by name once and then read by number, for walks that
// read the same few columns of every record of a site's table at each build.
#pragma once
#include <optional>
#include <string_view>

#include "platform/dataset/dataset.h"

namespace vlm {

// The column's number; -1 when the table has no such column.
inline int ColumnNumber(Dataset& pages, std::string_view name) {
  const std::optional<Field> field = pages.FindField(name);
  return field ? field->Index() : -1;
}

// An optional Boolean column by number: false when missing (-1) or null.
inline bool OptionalTrueAt(Dataset& pages, int column) {
  if (column < 0) return false;
  const Field field = pages.Fields(column);
  return !field.IsNull() && field.AsBoolean();
}

}  // namespace vlm
