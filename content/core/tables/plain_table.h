// Plain tables, and the framed, lister, sortable and row-style tables that
// share their markup: the table element, the rows with their classes and
// sections, the cells with their styles and contents.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
class Table;
}
class ExportContext;
struct TableStart;

void WritePlainTable(const richdoc::Table& table, TableStart& start, ExportContext& context, std::string& out);

}  // namespace vlm
