/*
 * Adds and removes columns of a strip whose first row holds titles and whose second row holds
 * pages. Each operation opens an undo group, lets the editor change the columns, then reworks the
 * table through ModifyTable so the pages share the width evenly. Insertion also copies the
 * neighbour's settings, picks an unused title and finally moves the caret into it.
 */
#include "commands/core/tables/tab_strip_columns.h"

#include <algorithm>

#include "document/core/document.h"
#include "editor/core/api/editor.h"
#include "editor/core/model/doc_path.h"

namespace vlm {
namespace {

// Joins the text items directly, without separators, and skips other kinds, so a title split over
// several items still compares as one string.
std::string CellText(const richdoc::Cell& cell) {
  std::string text;
  if (cell.document)
    for (const richdoc::Item& item : cell.document->items())
      if (item.kind == richdoc::ItemKind::Text) text += item.text;
  return text;
}

// The lowest number no title of the strip uses yet: the new title names one tab only.
std::string FreeTitle(const richdoc::Table& t, const std::string& prefix) {
  // With "tab 1" and "tab 3" present the result is "tab 2". The loop ends because a strip has
  // finitely many titles.
  for (int n = 1;; ++n) {
    const std::string title = prefix + std::to_string(n);
    bool taken = false;
    for (int c = 0; c < t.colCount() && !taken; ++c) taken = CellText(t.cell(0, c)) == title;
    if (!taken) return title;
  }
}

// Each page takes an equal share of the block's width, as a new block's pages do.
void SpreadPages(richdoc::Table& t) {
  if (t.rowCount() < 2 || t.colCount() < 1) return;
  // A negative width is a percentage. Three pages get -33 each, as the integer division drops the
  // remainder.
  for (richdoc::Cell& page : t.rows[1].cells) page.bestWidth = -(100 / t.colCount());
}

}  // namespace

// An empty result also tells the table commands that the block is not a strip.
std::string TabStripTitlePrefix(const std::string& tag) {
  if (tag.find("type=tab") != std::string::npos) return "tab ";
  if (tag.find("type=scr") != std::string::npos) return "slide ";
  return "";
}

bool InsertTabStripColumn(editor::IEditor& editor, const editor::CellRange& beside, bool right,
                          const std::string& prefix) {
  editor::UndoGroupGuard group(editor, "insert tab");
  if (!editor.InsertColumns(1, right)) return false;
  // Beside columns 1 to 2, an insert on the right lands at 3 with neighbour 2; one on the left
  // lands at 1, and its neighbour has moved to 2.
  const int added = right ? beside.right + 1 : beside.left;
  const int neighbour = right ? added - 1 : added + 1;
  bool titled = false;
  editor.ModifyTable(beside.table, [&](richdoc::Table& t) {
    if (added >= t.colCount() || neighbour < 0 || neighbour >= t.colCount()) return;
    for (richdoc::Row& row : t.rows) {
      richdoc::Cell& cell = row.cells[static_cast<size_t>(added)];
      // Assigning only the CellProperties base copies the look and leaves the new cell its own
      // document. Spans and the covered flag are reset next, since the neighbour's merge does not
      // extend to this cell.
      static_cast<richdoc::CellProperties&>(cell) = row.cells[static_cast<size_t>(neighbour)];
      cell.colSpan = cell.rowSpan = 1;
      cell.covered = false;
    }
    t.cell(0, added).document->Append(richdoc::TextItem(FreeTitle(t, prefix)));
    SpreadPages(t);
    titled = true;
  });
  // Skipped when the indexes did not fit the table; the inserted column still makes the call
  // succeed.
  if (titled) PutCaretInCell(editor, beside.table, 0, added);
  return true;
}

bool DeleteTabStripColumns(editor::IEditor& editor, const editor::CellRange& cells) {
  editor::UndoGroupGuard group(editor, "delete tabs");
  if (!editor.DeleteSelectedColumns()) return false;
  // The whole block may have gone with its last tabs.
  if (editor.CommandTable() == cells.table) editor.ModifyTable(cells.table, SpreadPages);
  return true;
}

void PutCaretInCell(editor::IEditor& editor, const editor::Position& table, int row, int col) {
  // Item 0 at offset 0 serves an empty cell; otherwise the caret goes behind the last item. A path
  // that does not resolve leaves the caret where it was.
  editor::Position caret{table.path, 0, 0};
  caret.path.push_back(editor::CellStep{table.item, row, col});
  const richdoc::Document* doc = editor::ResolvePath(editor.document(), caret.path);
  if (!doc) return;
  if (doc->count() > 0) {
    caret.item = doc->count() - 1;
    caret.offset = editor::ItemLength(doc->item(caret.item));
  }
  editor.SetCaret(caret);
}

}  // namespace vlm
