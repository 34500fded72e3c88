// What every table and layout container of a page starts with: its
// parameter text read once (kind, id, header row and column, row styles,
// lister and sortable markers), the preface written before the element
// (scrolling wrapper, framed-box opening) and the table's own attributes and
// inline style collected for the element that follows.
#pragma once
#include <string>
#include <string_view>

#include "content/core/layout/row_styles.h"

namespace vlm {

namespace richdoc {
struct Item;
class Table;
}  // namespace richdoc
class ExportContext;
struct HtmlExportRequest;

// Text and a line break appended to Out, as the table writers write each line.
void AppendHtmlLine(std::string& out, std::string_view text);

struct TableStart {
  const HtmlExportRequest* request = nullptr;  // the export the table is part of (cells use it)
  std::string params;                          // the parameter text: the context's override, else the item's tag
  std::string keyPart;                         // the "key=value" part before the first "<c_" section
  std::string kind;                            // "scr", "tab", "vtab", "div", "ul", "hul"; empty for a plain table
  std::string id;                              // the "id=" value, may be empty
  bool firstRowHeader = false;                 // "1strH="
  bool firstColumnHeader = false;              // "1stcH="
  bool cssMode = true;
  std::string defaultCellBorder;  // "border: …;" of the cells, empty on page records

  bool hasRowStyles = false;   // "csscode=["
  RowStyleBlocks rowStyles;    // with their CSS as style attributes
  bool headerSection = false;  // thead/tbody/tfoot sections of a row-style table
  bool footerSection = false;

  bool lister = false;
  bool sortable = false;
  bool scrollable = false;  // "</SCROLLABLE>" follows the element
  bool framed = false;      // the framed-box block was opened: the table ends "</table></BORDER>"

  std::string extraAttributes;  // attribute text (each with a leading blank) for the element
  std::string style;            // declarations of the element's style attribute, without the attribute
  std::string classMarkers;     // the row styles' class markers ` class="<!--icss…-->"`, turned into rules later
};

// Reads the parameters, writes the preface to Out and collects the
// attributes and style. Plain tables and every container kind start here.
TableStart StartTable(const richdoc::Item& item, const richdoc::Table& table, ExportContext& context,
                      const HtmlExportRequest& request, std::string& out);

}  // namespace vlm
