// CSS pieces of tables and cells: lengths, border declarations and the
// style attribute of one cell.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

class ExportContext;

// "Npx" for a positive length, "N%" for a negative one, "" for 0.
std::string TableLengthText(int length);
// Table borders: 0 "outset", 1 "inset", 3 "dashed", 4 "dotted", else "solid".
std::string TableBorderStyleName(int style);
// "border: <width>px <style> #rrggbb;"
std::string BorderDeclaration(int width, int style, richdoc::Colour colour);

// The declarations of a cell's style attribute, joined by blanks: its
// border, size, background (its own CSS, a picture or a colour), vertical
// alignment and hidden sides.
std::string CellStyleDeclarations(const richdoc::Table& table, const richdoc::Cell& cell, const ExportContext& context);

}  // namespace vlm
