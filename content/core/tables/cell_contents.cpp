/*
 * Writes a cell's document through the page exporter, lending it the cell's background for the
 * duration of the call.
 */
#include "content/core/tables/cell_contents.h"

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "content/core/tables/table_start.h"

namespace vlm {

void WriteCellContents(const richdoc::Cell& cell, richdoc::Colour background, const TableStart& start,
                       ExportContext& context, std::string& out) {
  if (!cell.document || !start.request) return;
  // A copy, so that switching to body only does not alter the request the rest of the table uses.
  HtmlExportRequest bodyOnly = *start.request;
  bodyOnly.options = start.request->options.BodyOnlyForm();
  const richdoc::Colour outer = context.page.backgroundColor;
  if (background != richdoc::kNoColour) context.page.backgroundColor = background;
  WriteHtmlWithCss(*cell.document, context, bodyOnly, out);
  context.page.backgroundColor = outer;
}

}  // namespace vlm
