// The contents of one table or container cell: its document written body
// only, inside the export the table belongs to.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

class ExportContext;
struct TableStart;

// Writes the cell's document with the export's options changed to body only.
// Background is what transparent pictures of the cell are drawn over
// (the cell's colour, else the table's, else the current one); the context's
// current background comes back afterwards. Nothing for a cell without a
// document.
void WriteCellContents(const richdoc::Cell& cell, richdoc::Colour background, const TableStart& start,
                       ExportContext& context, std::string& out);

}  // namespace vlm
