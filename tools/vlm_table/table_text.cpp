/*
 * Builds the whole text in one string: a line of field names, then a line per row with its cells
 * in field order. Tabs and line breaks inside values are escaped, so a real tab or LF in the
 * output is always a separator.
 */
#include "tools/vlm_table/table_text.h"

#include "foundation/core/dataset/dataset_packet.h"

namespace vlm {
namespace {

// The backslash is escaped too, which keeps null distinct: a value made of a backslash and N comes
// out with two backslashes, null with one.
void AppendEscaped(std::string& out, const std::string& value) {
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
}

}  // namespace

std::string TableAsText(const TableContents& table) {
  std::string out;
  for (std::size_t c = 0; c < table.fields.size(); ++c) {
    if (c) out += '\t';
    AppendEscaped(out, table.fields[c].name);
  }
  out += '\n';
  for (const RowValues& row : table.rows) {
    for (std::size_t c = 0; c < table.fields.size(); ++c) {
      if (c) out += '\t';
      const Value& value = (*row)[c];
      if (value.IsNull())
        out += "\\N";
      else
        AppendEscaped(out, ValueToPacketText(table.fields[c], value));
    }
    out += '\n';
  }
  return out;
}

}  // namespace vlm
