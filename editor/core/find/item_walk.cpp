/*
 * Walks a page depth first and hands each item to a callback together with its position. One path
 * is shared by the whole recursion, growing on the way into a cell and shrinking on the way out.
 * The lookups go the other way, from a position to its item.
 */
#include "editor/core/find/item_walk.h"

#include "editor/core/model/doc_path.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;

namespace {

// `path` must name `doc` on entry and is the same again on return.
void WalkDocument(const Document& doc, DocPath& path,
                  const std::function<void(const Position&, const Document&, const Item&)>& visit) {
  for (int i = 0; i < doc.count(); ++i) {
    const Item& item = doc.item(i);
    visit(Position{path, i, 0}, doc, item);
    if (!item.table) continue;
    const richdoc::Table& table = *item.table;
    for (int r = 0; r < table.rowCount(); ++r)
      for (int c = 0; c < table.colCount(); ++c) {
        const richdoc::Cell& cell = table.cell(r, c);
        // Covered places are skipped, so a merged cell is visited once, at its origin.
        if (cell.covered || !cell.document) continue;
        path.push_back(CellStep{i, r, c});
        WalkDocument(*cell.document, path, visit);
        path.pop_back();
      }
  }
}

}  // namespace

void WalkItems(const Document& page, const std::function<void(const Position&, const Document&, const Item&)>& visit) {
  DocPath path;
  WalkDocument(page, path, visit);
}

std::vector<Position> ItemPositions(const Document& page) {
  std::vector<Position> positions;
  WalkItems(page, [&](const Position& at, const Document&, const Item&) { positions.push_back(at); });
  return positions;
}

const Item* ItemAt(const Document& page, const Position& at) {
  const Document* doc = ResolvePath(page, at.path);
  if (!doc || at.item < 0 || at.item >= doc->count()) return nullptr;
  return &doc->item(at.item);
}

// Labels give -1 too, as only the kind Text counts.
int TextStyleAt(const Document& page, const Position& at) {
  const Item* item = ItemAt(page, at);
  return item && item->kind == richdoc::ItemKind::Text ? item->textStyle : -1;
}

}  // namespace vlm::editor
