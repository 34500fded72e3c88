/*
 * Writes page documents into the cells of a table held in memory. The columns are looked up first,
 * then each source file is loaded into the rows that carry its id. The work is done on a second
 * list of rows that replaces the table's own at the very end, so an exception on the way leaves
 * the table as it was.
 */
#include "tools/vlm_table/page_sources.h"

#include <stdexcept>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {
namespace {

int OptionalColumnOf(const TableContents& table, const std::string& name) {
  for (std::size_t i = 0; i < table.fields.size(); ++i)
    if (table.fields[i].name == name) return static_cast<int>(i);
  return -1;
}

// For columns the step cannot do without: the -1 of OptionalColumnOf becomes an exception here, so
// the result can be used as an index unchecked.
int ColumnOf(const TableContents& table, const std::string& name) {
  const int column = OptionalColumnOf(table, name);
  if (column < 0) throw std::runtime_error("the table has no column " + name);
  return column;
}

}  // namespace

void StorePageSources(TableContents& table, const std::vector<PageSource>& sources) {
  const int idColumn = ColumnOf(table, "W_ID");
  const int pageColumn = ColumnOf(table, "W_PAGE");
  const int changedColumn = OptionalColumnOf(table, "W_CHANGED");
  std::vector<RowValues> rows = table.rows;
  for (const PageSource& source : sources) {
    const int id = ParseInt(source.id, -1);
    if (!IsFile(source.path)) throw std::runtime_error("cannot read the page document " + source.path);
    bool stored = false;
    for (RowValues& row : rows) {
      if ((*row)[idColumn] != Value(id)) continue;
      // Copying the row list copied only pointers, and the cells are still shared with the table.
      // They are duplicated here before the change, so the table's own row keeps its old values.
      auto values = std::make_shared<std::vector<Value>>(*row);
      (*values)[pageColumn] = Value(LoadBinaryFile(source.path));
      // A stored page is an edited page: the next plain build takes it.
      if (changedColumn >= 0) (*values)[changedColumn] = Value(true);
      // The loop goes on after a match, so several rows with the same W_ID all get the page.
      row = values;
      stored = true;
    }
    if (!stored) throw std::runtime_error("no row has W_ID " + source.id + " (for " + source.path + ")");
  }
  table.rows = std::move(rows);
}

}  // namespace vlm
