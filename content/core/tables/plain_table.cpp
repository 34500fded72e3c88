/*
 * Writes a table as ordinary table markup: the opening tag first, then row by row and cell by
 * cell, with each cell's document going through WriteCellContents. The table tag must come first,
 * because it settles the class name that the cells later carry for their shared padding and
 * border. Header, body and footer sections are written only when row styles are on, and one flag
 * remembers across rows whether a body section is still open.
 */
#include "content/core/tables/plain_table.h"

#include <cmath>

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "content/core/links/link_markup.h"
#include "content/core/styles/site_text_css.h"
#include "content/core/tables/cell_contents.h"
#include "content/core/tables/table_css.h"
#include "content/core/tables/table_start.h"
#include "document/core/document.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// Takes the value of a ` class="…"` out of Attributes.
std::string TakeClassAttribute(std::string& attributes) {
  // From ` border="0" class="grid"` this returns grid and leaves ` border="0"`; the space before
  // the attribute goes too. Without a closing quote the text stays untouched.
  const size_t at = attributes.find("class=\"");
  if (at == std::string::npos) return {};
  const size_t end = attributes.find('"', at + 7);
  if (end == std::string::npos) return {};
  std::string value = attributes.substr(at + 7, end - at - 7);
  const size_t from = at > 0 && attributes[at - 1] == ' ' ? at - 1 : at;
  attributes.erase(from, end + 1 - from);
  return value;
}

std::string JoinClasses(std::initializer_list<std::string> names) {
  std::string joined;
  // Empty names are skipped, so no stray spaces appear and an all-empty list gives an empty text,
  // for which no class attribute is written.
  for (const std::string& name : names)
    if (!name.empty()) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

class PlainTableWriter {
 public:
  PlainTableWriter(const richdoc::Table& table, TableStart& start, ExportContext& context, std::string& out)
      : table_(table), start_(start), context_(context), out_(out) {}

  void Write() {
    WriteTableTag();
    const int rows = table_.rowCount();
    for (int r = 0; r < rows; ++r) WriteRow(r, r == rows - 1);
    AppendHtmlLine(out_, start_.framed ? "</table></BORDER>" : "</table>");
  }

 private:
  bool Html5() const { return context_.project.HtmlOutput() == "HTML5"; }

  void WriteTableTag() {
    const std::string& keys = start_.keyPart;
    std::string style = start_.style;
    // Put after the table's own declarations, so on equal terms this width wins over an earlier
    // one in the same style.
    if (std::string width = TableLengthText(table_.bestWidth); !width.empty()) style += "width:" + width + ";";

    std::string extra = start_.extraAttributes;
    // The class is cut from a copy of the extra attributes and merged, since a browser ignores a
    // second class attribute in one tag.
    std::string classes = Trim(ExtractBetween(keys, "class=", "&") + " " + TakeClassAttribute(extra));
    if (start_.sortable) classes = JoinClasses({classes, "sortable"});

    std::string id = start_.id;
    if (id.empty()) {
      // The counter moves on only for tables without an id of their own. At 3 the id is table_3,
      // or table_3f on a footer page.
      id = "table_" + std::to_string(context_.run.tableCounter++);
      if (context_.page.type == -1) id += "i";
      if (context_.page.type == page_type::kFooter) id += "f";
    }

    std::string spacing, cellRule;
    if (!Html5()) {
      // The old attribute knows a single spacing, so both directions are averaged, with halves
      // going to the even number: 2 and 3 give 2.5 and then 2. HTML5 output leaves it out and
      // moves the padding into the cell rule.
      const long long half = RoundHalfEvenToInt((table_.cellVSpacing + table_.cellHSpacing) / 2.0);
      spacing =
          " cellpadding=\"" + std::to_string(table_.cellPadding) + "\" cellspacing=\"" + std::to_string(half) + "\"";
    } else if (table_.cellPadding > 0) {
      cellRule = "padding:" + std::to_string(table_.cellPadding) + "px;";
    }
    cellRule += start_.defaultCellBorder;

    std::string tag = "<table" + extra + spacing;
    // A double quote inside the style would end the attribute early.
    if (!style.empty()) tag += " style=\"" + ReplaceAll(style, "\"", "'") + "\"";
    tag += start_.classMarkers + " id=\"" + HtmlEncode(id) + "\"";
    if (!classes.empty()) tag += " class=\"" + HtmlEncode(classes) + "\"";
    AppendHtmlLine(out_, tag + ">");

    if (!cellRule.empty()) {
      // table_3 becomes td_3. An id without "table_" is used unchanged as the class name, and with
      // no rule the class stays empty and cells go without it.
      cellClass_ = ReplaceAll(id, "table_", "td_");
      out_ += "<zstyle>." + cellClass_ + "{" + cellRule + "}</zstyle>";
    }
  }

  void WriteRow(int r, bool last) {
    const bool rowStyles = start_.hasRowStyles;
    std::string attrs;
    if (start_.params.find("addcss=true") != std::string::npos)
      attrs = " id=\"R" + std::to_string(r) + "\" class=\"R" + std::to_string(r) + "\"";
    if (rowStyles) {
      RowClassChoice choice = PickRowStyleClass(r, last, start_.rowStyles.codes);
      // Replaces the attributes set above, so with row styles on, the R id and class are dropped
      // even when no row class was chosen.
      attrs = choice.className.empty() ? std::string() : " class=\"" + choice.className + "\"";
      if (r == 0 && start_.headerSection) out_ += "<thead>";
      if (r == 0 && !start_.headerSection && start_.footerSection && !last) {
        out_ += "<tbody>";  // the footer's "</tbody>" needs its opening
        tbodyOpen_ = true;
      }
      // The last row becomes the footer only if it is not also the first. A table of one row with
      // a header section therefore gets just its thead.
      if (last && r > 0 && start_.footerSection) {
        if (tbodyOpen_) out_ += "</tbody>";
        tbodyOpen_ = false;
        out_ += "<tfoot>";
      }
    }
    const richdoc::Row& row = table_.rows[static_cast<size_t>(r)];
    std::string valign;
    // Compared with the exact HTML5 doctype, for which the valign attribute is obsolete.
    if (context_.project.docTypeLine != "<!doctype html>") {
      if (row.vAlign == richdoc::CellVAlign::Top) valign = " valign=\"top\"";
      if (row.vAlign == richdoc::CellVAlign::Middle) valign = " valign=\"middle\"";
      if (row.vAlign == richdoc::CellVAlign::Bottom) valign = " valign=\"bottom\"";
    }
    out_ += "<tr" + valign + attrs + ">";
    for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) WriteCell(r, c);
    out_ += "</tr>";
    if (!rowStyles) return;
    if (r == 0 && start_.headerSection) {
      out_ += "</thead>";
      if (!last) {
        out_ += "<tbody>";
        tbodyOpen_ = true;
      }
    }
    if (last) {
      // The body was already closed before the footer row, so exactly one of the two ends is due
      // here.
      if (start_.footerSection && r > 0)
        out_ += "</tfoot>";
      else if (tbodyOpen_)
        out_ += "</tbody>";
      tbodyOpen_ = false;
    }
  }

  void WriteCell(int r, int c) {
    const richdoc::Cell& cell = table_.cell(r, c);
    // The place belongs to a neighbour's column or row span; a cell here would push the rest of
    // the row aside.
    if (cell.covered) return;
    const bool columnHeader = r == 0 && (start_.headerSection || start_.firstRowHeader);
    // The top left cell counts as a column header when both kinds are on.
    const bool rowHeader = !columnHeader && c == 0 && start_.firstColumnHeader;
    const std::string element = columnHeader || rowHeader ? "th" : "td";

    std::string classes = columnHeader ? "col" : rowHeader ? "row" : "";
    if (start_.params.find("addcss=true") != std::string::npos)
      classes = JoinClasses({classes, "C" + std::to_string(c)});
    std::string title;
    if (cell.hint.find("overlib") != std::string::npos) {
      // Works on a copy of the hint, as the call takes the text by reference along with the class
      // and title it fills in.
      std::string events = cell.hint, tooltipClass;
      TakeOverlibTooltip(events, tooltipClass, title);
      classes = JoinClasses({classes, tooltipClass});
    }
    classes = JoinClasses({classes, cellClass_});

    std::string tag = "<" + element;
    if (!classes.empty()) tag += " class=\"" + HtmlEncode(classes) + "\"";
    tag += title;
    if (cell.colSpan != 1) tag += " colspan=\"" + std::to_string(cell.colSpan) + "\"";
    if (cell.rowSpan != 1) tag += " rowspan=\"" + std::to_string(cell.rowSpan) + "\"";
    if (std::string style = CellStyleDeclarations(table_, cell, context_); !style.empty())
      tag += " style=\"" + ReplaceAll(style, "\"", "'") + "\"";
    out_ += tag + ">";

    if (cell.document && cell.document->count() > 0) {
      richdoc::Colour background = cell.color != richdoc::kNoColour ? cell.color : table_.color;
      WriteCellContents(cell, background, start_, context_, out_);
    } else {
      // An empty cell gets a line break so that it keeps its height.
      AppendHtmlLine(out_, "<br" + context_.project.tagEnd);
    }
    out_ += "</" + element + ">";
  }

  const richdoc::Table& table_;
  TableStart& start_;
  ExportContext& context_;
  std::string& out_;
  std::string cellClass_;
  bool tbodyOpen_ = false;
};

}  // namespace

void WritePlainTable(const richdoc::Table& table, TableStart& start, ExportContext& context, std::string& out) {
  // A new writer for each table, so the cell class and the open body flag do not carry over to the
  // next.
  PlainTableWriter(table, start, context, out).Write();
}

}  // namespace vlm
