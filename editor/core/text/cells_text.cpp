/*
 * Turns a rectangle of table cells into plain text with one line per row. CellsPlainText finds the
 * table and walks the rectangle, while FlatText reduces a cell's document to a single run of words
 * and calls itself for nested tables.
 */
#include "editor/core/text/cells_text.h"

#include "editor/core/model/doc_path.h"

namespace vlm::editor {
namespace {

void AppendWords(std::string& text, const std::string& words) {
  if (words.empty()) return;
  if (!text.empty() && text.back() != ' ') text += ' ';
  text += words;
}

std::string FlatText(const richdoc::Document& doc) {
  std::string text;
  for (const richdoc::Item& item : doc.items()) {
    // Items that merely continue a paragraph are joined without a blank, so a word split over two
    // runs stays whole.
    if (!text.empty() && text.back() != ' ' && (!item.continuesPara || item.lineBreak)) text += ' ';
    if (HoldsText(item)) {
      // A tab left in the text would read as a column separator.
      for (const char c : item.text) text += c == '\t' ? ' ' : c;
    } else if (item.kind == richdoc::ItemKind::Tab) {
      text += ' ';
    } else if (item.table) {
      const richdoc::Table& table = *item.table;
      for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.colCount(); ++c)
          if (table.cell(r, c).document) AppendWords(text, FlatText(*table.cell(r, c).document));
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string CellsPlainText(const richdoc::Document& page, const CellRange& cells) {
  const richdoc::Document* doc = ResolvePath(page, cells.table.path);
  if (!doc || cells.table.item < 0 || cells.table.item >= doc->count() || !doc->item(cells.table.item).table) return "";
  const richdoc::Table& table = *doc->item(cells.table.item).table;
  std::string text;
  // Rows and columns past the table's end are cut off here, so a range larger than the table is
  // allowed.
  for (int r = cells.top; r <= cells.bottom && r < table.rowCount(); ++r) {
    if (r > cells.top) text += '\n';
    for (int c = cells.left; c <= cells.right && c < table.colCount(); ++c) {
      if (c > cells.left) text += '\t';
      const richdoc::Cell& cell = table.cell(r, c);
      // The tab is already written when a covered cell is skipped, so "a", a covered cell and "b"
      // give two tabs between the letters.
      if (!cell.covered && cell.document) text += FlatText(*cell.document);
    }
  }
  return text;
}

}  // namespace vlm::editor
