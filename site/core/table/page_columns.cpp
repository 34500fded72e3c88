/*
 * Checks a table's column definitions against the required names and throws at the first one
 * missing.
 */
#include "site/core/table/page_columns.h"

#include <algorithm>

#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

void RequirePageColumns(const TableContents& table, const std::string& fileName) {
  for (const char* column : kRequiredPageColumns) {
    const bool present = std::any_of(table.fields.begin(), table.fields.end(),
                                     [&](const FieldDef& def) { return SameTextAscii(def.name, column); });
    // The order of the list decides which name is reported: a table without any columns is refused
    // for W_ID.
    if (!present)
      throw DatasetError("Cannot load table file (" + fileName + "): the page table has no column " + column);
  }
}

}  // namespace vlm
