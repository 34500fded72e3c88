/*
 * Adapts a container writer to the signature the table writer calls, copying the common start and
 * wrapping the table's cell export and cell style in hooks.
 */
#include "content/core/containers/container_kinds.h"

#include "content/core/export/export_context.h"
#include "content/core/tables/cell_contents.h"
#include "content/core/tables/table_css.h"
#include "content/core/tables/table_start.h"

namespace vlm {

TableKindWriter ContainerKindWriter(ContainerWriter writer) {
  return [writer](const richdoc::Item& item, const richdoc::Table& table, const TableStart& tableStart,
                  ExportContext& context, std::string& out) {
    // The hooks below capture this call's arguments by reference, so the start must not be kept
    // after the writer returns.
    ContainerStart start;
    start.params = tableStart.params;
    start.keyPart = tableStart.keyPart;
    start.extraAttributes = tableStart.extraAttributes;
    start.style = tableStart.style;
    // Cells are exported like those of plain tables: body only, over the
    // cell's colour, else the table's.
    start.writeCell = [&](const richdoc::Cell& cell, std::string& cellOut) {
      const richdoc::Colour background = cell.color != richdoc::kNoColour ? cell.color : table.color;
      WriteCellContents(cell, background, tableStart, context, cellOut);
    };
    // Only declarations that begin with width: or height: are dropped; min-width: or line-height:
    // stay.
    start.cellStyle = [&](const richdoc::Table& owner, const richdoc::Cell& cell) {
      return TakeDeclarations(CellStyleDeclarations(owner, cell, context), {"width:", "height:"}).kept;
    };
    writer(item, table, start, context, out);
  };
}

}  // namespace vlm
