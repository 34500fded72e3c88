// Tables, rows and cells. A table is built while its tags arrive and added to
// its document at "/table". What the page store refuses is never built: no
// table deeper than it allows, no cells past its limit (their text joins the
// cell in progress).
#include "content/core/import/import_run.h"
#include "document/core/table_ops.h"
#include "document/core/vdoc_names.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

using richdoc::CellVAlign;
using richdoc::ParaAlignment;
using richdoc::Table;

namespace {

// Bounds both spans before they are added to a row or column number. The cell limit may cut them
// further in SpanCell.
constexpr int kMaxSpan = 1000;

ParaAlignment AlignAttr(const HtmlParser& parser, ParaAlignment defaultValue) {
  const std::string align = LowerAscii(parser.GetAttr("align"));
  if (align == "left") return ParaAlignment::Left;
  if (align == "right") return ParaAlignment::Right;
  if (align == "center") return ParaAlignment::Center;
  if (align == "justify") return ParaAlignment::Justify;
  return defaultValue;
}

// A missing or unknown value leaves vAlign alone, so the one inherited through OpenContainer
// stands.
void ReadVAlign(const HtmlParser& parser, CellVAlign& vAlign) {
  const std::string value = LowerAscii(parser.GetAttr("valign"));
  if (value == "top") vAlign = CellVAlign::Top;
  if (value == "middle") vAlign = CellVAlign::Middle;
  if (value == "bottom") vAlign = CellVAlign::Bottom;
}

// Pixels, or a negated percentage for a value with "%".
int BestWidth(std::string_view value, int percentDefault) {
  // The sign tells pixels from percent, so a sign in the text itself is dropped: "200" gives 200,
  // "-40" gives 40 and "50%" gives -50. percentDefault stands in for an unreadable percentage
  // only.
  if (value.find('%') == std::string_view::npos) return std::abs(ParseInt(value, 0));
  std::string number(value);
  std::erase(number, '%');
  return -std::abs(ParseInt(number, percentDefault));
}

// A document that belongs to a table is a cell's document. Null, the state between cells, counts
// as no cell.
bool IsCell(const richdoc::Document* document) { return document && document->ownerTable(); }

}  // namespace

// Finds the container that holds this table as its unfinished one, searching from the innermost
// outwards. It returns an index because containers_ changes while tags are read, and -1 for null
// or for a table already added to its document.
int ImportRun::TableHolderOf(const Table* table) const {
  for (int i = static_cast<int>(containers_.size()) - 1; i >= 0; --i)
    if (table && containers_[static_cast<std::size_t>(i)].pendingTable.get() == table) return i;
  return -1;
}

// Grows the table to count rows or columns, as far as the cell limit allows, and tells whether it
// got there. A table that is already large enough is left alone and gives true. cellsUsed_ counts
// over all tables of the run, not just this one.
bool ImportRun::EnsureLines(Table& table, bool rows, int count) {
  const int have = rows ? table.rowCount() : table.colCount();
  const long across = std::max(rows ? table.colCount() : table.rowCount(), 1);
  // Only whole lines are added. With 3 columns, 2 rows, 5 rows wanted and 7 cells left, 7 / 3
  // allows 2 more rows: 6 cells are used up and the result is false.
  const long add = std::min<long>(count - have, (richdoc::vdoc::kMaxCells - cellsUsed_) / across);
  if (add > 0) {
    if (rows) {
      richdoc::InsertRows(table, have, static_cast<int>(add));
    } else {
      richdoc::InsertColumns(table, have, static_cast<int>(add));
    }
    cellsUsed_ += add * across;
  }
  return (rows ? table.rowCount() : table.colCount()) >= count;
}

// The first column after `col` whose cell exists or can be added and is not
// covered; -1 when the limit allows none.
int ImportRun::NextColumn(const Table& table, int row, int col) const {
  for (int c = col + 1;; ++c) {
    // A column past the last one has to be added first, which costs one cell for each row of the
    // table.
    if (c >= table.colCount()) return cellsUsed_ + std::max(table.rowCount(), 1) <= richdoc::vdoc::kMaxCells ? c : -1;
    if (!table.cell(row, c).covered) return c;
  }
}

// Steps from a cell to the state between cells: tableFilled_ remembers the table for the next row
// or cell tag, and current_ is null. This is also how an outer table becomes the one being filled
// again after an inner one has ended.
bool ImportRun::LeaveCell() {
  if (!IsCell(current_)) return false;
  tableFilled_ = current_->ownerTable();
  current_ = nullptr;
  return true;
}

void ImportRun::OpenTable() {
  // Refused tables are counted, not just flagged, so that each one's end tag is matched in
  // EndTable. While the count is above zero, row and cell tags do nothing.
  if (!current_ || ignoredTables_ > 0) {
    ++ignoredTables_;
    return;
  }
  int depth = 0;
  for (const Container& container : containers_) depth += container.kind == ContainerKind::Table ? 1 : 0;
  if (depth >= richdoc::vdoc::kMaxTableDepth || cellsUsed_ >= richdoc::vdoc::kMaxCells) {
    ++ignoredTables_;
    return;
  }
  // The table starts with one cell, so the first row and first cell tags find their place ready
  // without adding anything.
  auto table = std::make_unique<Table>(1, 1, importer_.document_->styles());
  ++cellsUsed_;
  const auto attr = [this](std::string_view name) { return parser_.GetAttr(name); };
  table->borderWidth = std::max(ParseInt(attr("border"), 0), 0);
  if (table->borderWidth > 0) table->cellBorderWidth = 1;
  const int spacing = std::max(ParseInt(attr("cellspacing"), 2), 0);
  table->borderVSpacing = table->borderHSpacing = table->cellVSpacing = table->cellHSpacing = spacing;
  // Raised and lowered border colours, unless a colour is named.
  table->borderStyle = 0;
  table->cellBorderStyle = 1;
  table->cellPadding = std::max(ParseInt(attr("cellpadding"), 1), 0);
  std::string borderColor = attr("bordercolor");
  if (borderColor.empty()) borderColor = GetImportCssValue(attr("style"), "border-color");
  if (!borderColor.empty()) {
    table->borderColor = HtmlColorToColor(borderColor);
    table->borderStyle = table->cellBorderStyle = 2;
  } else {
    table->borderColor = clBtnShadow;
  }
  table->cellBorderColor = table->borderColor;
  const std::string light = attr("bordercolorlight");
  // A light edge in the colour of the table itself would not show, so the button face colour
  // replaces the highlight in that case.
  table->borderLightColor = !light.empty()                                               ? HtmlColorToColor(light)
                            : ResolveColor(table->color) == ResolveColor(clBtnHighlight) ? clBtnFace
                                                                                         : clBtnHighlight;
  table->cellBorderLightColor = table->borderLightColor;
  if (const std::string address = Text(attr("background")); !importer_.ignorePictures && !address.empty()) {
    if (auto graphic = LoadImportImage(address, 0, 0, nullptr)) {
      table->backgroundGraphic = std::move(graphic);
      table->backgroundStyle = 2;  // tiled
      table->backgroundName = importer_.basePathLinks ? ExpandImportPath(address, importer_.baseAddress_) : address;
    }
  }
  const std::string width = attr("width");
  // A negative width is a percentage, so a table without a width gets the full 100 percent.
  table->bestWidth = width.empty() ? -100 : BestWidth(width, 0);

  // Ownership moves to pendingTable below, but the table itself stays where it is, so this pointer
  // remains usable.
  Table* built = table.get();
  if (top().pendingTable) {  // a table never closed goes in before the next one
    richdoc::Item item(richdoc::ItemKind::Table);
    item.table = richdoc::TableHolder(std::move(top().pendingTable));
    AddItem(std::move(item));
  }
  top().pendingTable = std::move(table);
  // No row or cell has been read yet, so the first tag of each moves on to 0.
  top().tableRow = top().tableCol = -1;
  // This must happen before OpenContainer, while top() is still the surrounding container: its
  // alignment is the default, and EndTable reads the paragraph style from there.
  top().tableParaStyle = FindAlignedPara(AlignAttr(parser_, top().alignments.back()));
  tableFilled_ = built;

  OpenContainer(ContainerKind::Table, ParaAlignment::Left);
  ReadVAlign(parser_, top().vAlign);
  std::string background = attr("bgcolor");
  if (background.empty()) background = GetImportCssValue(attr("style"), "background-color");
  // top() is now the table's container, from which OpenContainer passes the background on to its
  // rows.
  top().background = background.empty() ? richdoc::kNoColour : HtmlColorToColor(background);
  built->color = top().background;
  // Until the first cell opens there is no document to take text.
  current_ = nullptr;
}

void ImportRun::TableRow() {
  if (ignoredTables_ > 0) return;
  // A row the limit refuses: its text joins the cell in progress.
  if (IsCell(current_)) {
    // This is checked before LeaveCell, since afterwards there would be no cell in progress for
    // the text to join. A new row costs one cell for each column.
    const Table& table = *current_->ownerTable();
    const int holder = TableHolderOf(&table);
    if (holder >= 0 && containers_[static_cast<std::size_t>(holder)].tableRow + 1 >= table.rowCount() &&
        cellsUsed_ + table.colCount() > richdoc::vdoc::kMaxCells)
      return;
  }
  LeaveCell();
  // Also closes a cell or row whose end tag is missing.
  CloseContainer(ContainerKind::Row);
  const int holder = TableHolderOf(tableFilled_);
  // A document still set means the tag stands outside a table's cells, and no holder means there
  // is no table being built.
  if (current_ || holder < 0) return;
  Container& owner = containers_[static_cast<std::size_t>(holder)];
  // tableRow counts from 0, so the row after row 0 has index 1 and needs 2 rows. The owner
  // reference is used only up to OpenContainer, which adds to containers_.
  if (!EnsureLines(*tableFilled_, true, owner.tableRow + 2)) return;
  ++owner.tableRow;
  owner.tableCol = -1;
  OpenContainer(ContainerKind::Row, AlignAttr(parser_, ParaAlignment::Left));
  ReadVAlign(parser_, top().vAlign);
}

void ImportRun::TableCell(bool header) {
  if (ignoredTables_ > 0) return;
  if (IsCell(current_)) {
    const Table& table = *current_->ownerTable();
    const int holder = TableHolderOf(&table);
    if (holder >= 0) {
      const Container& owner = containers_[static_cast<std::size_t>(holder)];
      // With no column left the tag is ignored and its text goes on in the current cell, which is
      // why this too precedes LeaveCell.
      if (NextColumn(table, std::max(owner.tableRow, 0), owner.tableCol) < 0) return;
    }
  }
  if (LeaveCell()) CloseContainer(ContainerKind::Cell);
  parser_.previousEndedInSpace = true;
  // Text still waiting is dropped so that it does not turn up in the new cell.
  pending_.clear();
  const int holder = TableHolderOf(tableFilled_);
  if (current_ || holder < 0) return;
  Table& table = *tableFilled_;
  // A cell without a row tag gets row 0, which the table has from the start.
  if (containers_[static_cast<std::size_t>(holder)].tableRow < 0) {
    OpenContainer(ContainerKind::Row, ParaAlignment::Left);
    containers_[static_cast<std::size_t>(holder)].tableRow = 0;
  }
  // Fetched only now, because OpenContainer above may have added to containers_.
  Container& owner = containers_[static_cast<std::size_t>(holder)];
  const int row = owner.tableRow;
  int col = NextColumn(table, row, owner.tableCol);
  // Also true when the column already exists, for example in a second row, since EnsureLines then
  // has nothing to add.
  const bool added = col >= 0 && EnsureLines(table, false, col + 1);
  // No cell can be added: the text goes on in the last cell of the row.
  if (!added) col = table.colCount() - 1;
  owner.tableCol = col;
  // The last column may be covered by a merged cell, and the text then belongs to the cell at the
  // origin of that merge.
  const auto [originRow, originCol] = table.OriginOf(row, col);
  richdoc::Cell& cell = table.cell(originRow, originCol);
  // Only a newly reached cell is emptied. One that is being continued keeps its text.
  if (added) cell.document->Clear();
  current_ = cell.document.get();
  cellParent_[current_] = owner.document;
  OpenContainer(ContainerKind::Cell, AlignAttr(parser_, top().alignments.back()));
  // OpenContainer has copied the parent's document, which must be replaced or the cell's items
  // would land outside the table.
  top().document = current_;
  // Bold comes after OpenContainer, which resets the font to style 0, and after current_ is set,
  // without which MatchTextStyle does nothing.
  if (header) {
    font_.bold = true;
    MatchTextStyle(true);
  }
  ReadCellAttributes(table, cell);
  // A cell that merely takes further text behind a merge must not be spanned again.
  if (originRow == row && originCol == col) SpanCell(table, row, col);
}

void ImportRun::ReadCellAttributes(Table& table, richdoc::Cell& cell) {
  const auto attr = [this](std::string_view name) { return parser_.GetAttr(name); };
  ReadVAlign(parser_, top().vAlign);
  cell.vAlign = top().vAlign;
  if (const std::string address = Text(attr("background")); !importer_.ignorePictures && !address.empty()) {
    // The load decides whether the name is stored, and the cell itself keeps only the name.
    if (LoadImportImage(address, 0, 0, nullptr)) {
      cell.backgroundStyle = 2;  // tiled
      cell.backgroundImageFileName =
          importer_.basePathLinks ? ExpandImportPath(address, importer_.baseAddress_) : address;
    }
  }
  if (const std::string color = attr("bordercolor"); !color.empty()) cell.borderColor = HtmlColorToColor(color);
  const std::string background = attr("bgcolor");
  cell.color = background.empty() ? richdoc::kNoColour : HtmlColorToColor(background);
  top().background = cell.color;
  // An unreadable percentage counts as 100 percent, stored as -100.
  if (const std::string width = attr("width"); !width.empty()) cell.bestWidth = BestWidth(width, 100);
  cell.bestHeight = ParseInt(attr("height"), 0);
  // The width applies to the cell borders of the whole table, so the last cell that names one
  // decides.
  if (const std::string border = GetImportCssValue(attr("style"), "border-width"); !border.empty())
    table.cellBorderWidth = std::max(ParseInt(border.substr(0, border.find("px")), 0), 0);
}

// Grows the table until the span fits, then merges. In a table of one cell, a colspan of 3 adds
// two columns and merges three cells.
void ImportRun::SpanCell(Table& table, int row, int col) {
  const int colSpan = std::clamp(ParseInt(parser_.GetAttr("colspan"), 1), 1, kMaxSpan);
  const int rowSpan = std::clamp(ParseInt(parser_.GetAttr("rowspan"), 1), 1, kMaxSpan);
  if (colSpan == 1 && rowSpan == 1) return;
  // Rows come first, so near the cell limit they use up what is left before columns are added. The
  // results can be ignored because the merge below is cut to the real size.
  EnsureLines(table, true, row + rowSpan);
  EnsureLines(table, false, col + colSpan);
  // Spans the limit cut are clamped to the cells there are; a merge that
  // would cut an existing span is left out.
  richdoc::MergeCells(table, row, col, std::min(rowSpan, table.rowCount() - row),
                      std::min(colSpan, table.colCount() - col));
}

void ImportRun::EndCell(bool header) {
  // The order of the test matters: LeaveCell changes state and must not run for a tag inside an
  // ignored table.
  if (ignoredTables_ > 0 || !LeaveCell()) return;
  CloseContainer(ContainerKind::Cell);
  parser_.previousEndedInSpace = true;
  if (header) RestoreStyle(top().styleStack, true);
}

void ImportRun::EndRow() {
  if (ignoredTables_ > 0) return;
  // A cell without an end tag is left here, and its container is closed along with the row's.
  LeaveCell();
  CloseContainer(ContainerKind::Row);
}

void ImportRun::EndTable() {
  if (ignoredTables_ > 0) {
    --ignoredTables_;
    return;
  }
  CloseContainer(ContainerKind::Table);
  // Text goes to the surrounding document again, which for an inner table is the cell of the outer
  // one.
  current_ = top().document;
  if (top().pendingTable) {
    richdoc::Item item(richdoc::ItemKind::Table);
    // The paragraph style was worked out in OpenTable and kept in the surrounding container, which
    // is on top again now.
    item.paraStyle = top().tableParaStyle;
    item.table = richdoc::TableHolder(std::move(top().pendingTable));
    AddItem(std::move(item));
  }
  // The table now belongs to the document, so a stray row or cell tag must not go on filling it.
  tableFilled_ = nullptr;
  // Text behind the table starts a new paragraph, even in the same paragraph style as before it.
  openPara_ = -1;
}

}  // namespace vlm
