/*
 * Writes one table item in three steps: StartTable reads the parameters and writes what precedes
 * the element, the writer of the kind or WritePlainTable writes the element, and a scrolling
 * wrapper is closed last. An item without a table writes nothing.
 */
#include "content/core/tables/table_item.h"

#include "content/core/tables/plain_table.h"
#include "content/core/tables/table_kinds.h"
#include "content/core/tables/table_start.h"
#include "document/core/document.h"

namespace vlm {

void WriteTableItemHtml(const richdoc::Item& item, ExportContext& context, const HtmlExportRequest& request,
                        std::string& out) {
  if (!item.table) return;
  const richdoc::Table& table = *item.table;
  TableStart start = StartTable(item, table, context, request, out);
  if (const TableKindWriter* writer = tableKindWriters().Find(start.kind))
    (*writer)(item, table, start, context, out);
  else
    WritePlainTable(table, start, context, out);
  if (start.scrollable) out += "</SCROLLABLE>\r\n";
}

}  // namespace vlm
