// Which writer a table item goes to. A table whose parameter text names a
// layout kind ("type=scr", "type=tab", "type=vtab", "type=div", "type=ul",
// "type=hul") is written by the writer registered for that kind; a kind
// without a writer, and every other table, is written as a plain table.
//
// To add a kind, put one line into RegisterContainerWriters
// (table_kinds_builtin.cpp):
//   registry.Register("div", WriteBlockContainer);
// with a function of the TableKindWriter shape. The writer gets the table
// item (its tag is the stored parameter text), its table, the common start
// (StartTable has already written the preface; start.params is the text to
// read, start.style and start.extraAttributes belong on the container's
// element) and the export context, and appends its markup to Out. The
// "</SCROLLABLE>" of a scrolling wrapper is written after it by the caller.
// Cell documents go through WriteCellContents (cell_contents.h).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vlm {

namespace richdoc {
struct Item;
class Table;
}  // namespace richdoc
class ExportContext;
struct TableStart;

using TableKindWriter = std::function<void(const richdoc::Item& item, const richdoc::Table& table,
                                           const TableStart& start, ExportContext& context, std::string& out)>;

class TableKindRegistry {
 public:
  // Replaces an earlier writer of the same kind.
  void Register(const std::string& kind, TableKindWriter writer);
  void Unregister(std::string_view kind);
  // The writer of a kind; null for an unknown kind or "".
  const TableKindWriter* Find(std::string_view kind) const;

 private:
  std::map<std::string, TableKindWriter, std::less<>> writers_;
};

// The program's registry, filled by RegisterContainerWriters on first use.
TableKindRegistry& tableKindWriters();

// Registers the program's container writers; defined in table_kinds_builtin.cpp.
void RegisterContainerWriters(TableKindRegistry& registry);

// The kind a parameter text names, tested in this order with exact case:
// "type=scr", "type=tab", "type=vtab", "type=div", "type=ul", "type=hul";
// "" for a plain table.
std::string_view TableKindOf(std::string_view params);

}  // namespace vlm
