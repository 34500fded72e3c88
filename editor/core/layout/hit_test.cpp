/*
 * Maps a point on a laid-out page to a place in its document, and a place back to a box and a
 * caret rectangle. HitTest tries floats, then tables, then paragraph lines; InTable calls it again
 * on a cell's own layout, so nested tables resolve by recursion. LayoutAtPath walks the resulting
 * cell path the other way, and its layout is the one BoxOfPlace searches. Places count code points
 * while boxes hold byte ranges, so the functions convert between the two.
 */
#include "editor/core/layout/hit_test.h"

#include <cmath>
#include <cstdlib>

#include "editor/core/text/code_points.h"

namespace vlm::editor {
namespace {

bool IsText(const richdoc::Item& item) {
  return item.kind == richdoc::ItemKind::Text || item.kind == richdoc::ItemKind::Label;
}

// The code point boundary inside the box nearest to X.
int NearestOffset(const richdoc::Document& doc, const ItemBox& box, int x, const TextMeasurer& measurer) {
  const richdoc::Item& item = doc.item(box.item);
  const std::string_view text(item.text);
  const richdoc::TextStyle& style = ItemTextStyle(doc, item);
  size_t best = static_cast<size_t>(box.from);
  double bestDistance = std::abs(x - box.rect.x);
  for (size_t at = static_cast<size_t>(box.from); at < static_cast<size_t>(box.to);) {
    at += static_cast<size_t>(CodePointBytes(text, at));
    // The whole prefix is measured from the box's start, not one character at a time, so the edge
    // agrees with text measured as a run. With edges at 10, 18 and 26 and x at 15, the distances 5
    // and 3 make 18 the nearest.
    const double edge = box.rect.x + measurer.Advance(text.substr(box.from, at - box.from), style);
    if (std::abs(x - edge) < bestDistance) {
      bestDistance = std::abs(x - edge);
      best = at;
    }
    // Edges grow to the right, so none after the first one past x can be nearer.
    if (edge > x) break;
  }
  return CodePointOffset(text, best);
}

Hit InBox(const richdoc::Document& doc, const ItemBox& box, int x, const TextMeasurer& measurer) {
  const richdoc::Item& item = doc.item(box.item);
  if (IsText(item)) return {{{}, box.item, NearestOffset(doc, box, x, measurer)}, HitZone::Text};
  const HitZone zone = item.kind == richdoc::ItemKind::Picture ? HitZone::Picture : HitZone::Text;
  // An item that is not text has two places, 0 before it and 1 after it, and its middle divides
  // them. A box at 100 that is 21 wide gives 0 up to 109 and 1 from 110.
  return {{{}, box.item, x >= box.rect.x + box.rect.w / 2 ? 1 : 0}, zone};
}

int EndOffset(const richdoc::Document& doc, const ItemBox& box) {
  const richdoc::Item& item = doc.item(box.item);
  return IsText(item) ? CodePointOffset(item.text, static_cast<size_t>(box.to)) : 1;
}

Hit InTable(const richdoc::Document& doc, const TableLayout& table, const TextMeasurer& measurer, int x, int y) {
  const Hit gap{{{}, table.item, 0}, HitZone::CellGap};
  if (table.placeholder) return gap;
  const int tx = x - table.rect.x, ty = y - table.rect.y;
  const richdoc::Table& data = *doc.item(table.item).table;
  for (const CellBox& cell : table.cells) {
    if (!cell.shown || !cell.rect.Contains(tx, ty)) continue;
    const richdoc::Cell& content = data.cell(cell.row, cell.col);
    if (!cell.doc || !content.document) return gap;
    Hit hit = HitTest(*content.document, *cell.doc, measurer, tx - cell.content.x, ty - cell.content.y);
    // The inner call knows only its own path, so this step goes in front. The path then reads from
    // the outermost table inwards, the order LayoutAtPath follows.
    hit.at.path.insert(hit.at.path.begin(), CellStep{table.item, cell.row, cell.col});
    return hit;
  }
  return gap;
}

}  // namespace

Hit HitTest(const richdoc::Document& doc, const DocLayout& layout, const TextMeasurer& measurer, int x, int y) {
  for (const FloatBox& box : layout.floats)
    if (box.rect.Contains(x, y)) return {{{}, box.item, x >= box.rect.x + box.rect.w / 2 ? 1 : 0}, HitZone::Picture};
  for (const TableLayout& table : layout.tables)
    if (table.rect.Contains(x, y)) return InTable(doc, table, measurer, x, y);
  const LineBox* line = nullptr;
  // Picks the first line with items whose bottom lies below y, so a point in the space between
  // paragraphs goes to the line after it. When y is below them all, the last such line remains.
  for (const ParaBox& para : layout.paras) {
    for (const LineBox& candidate : para.lines) {
      if (candidate.items.empty()) continue;
      line = &candidate;
      if (y < candidate.y + candidate.height) break;
    }
    if (line && y < line->y + line->height) break;
  }
  if (!line) return {{{}, 0, 0}, HitZone::AfterEnd};
  const bool below = y >= line->y + line->height;
  const ItemBox& last = line->items.back();
  if (x >= last.rect.right() || below) return {{{}, last.item, EndOffset(doc, last)}, HitZone::AfterEnd};
  for (const ItemBox& box : line->items)
    if (x < box.rect.right()) return InBox(doc, box, x, measurer);
  return InBox(doc, last, x, measurer);
}

// X and y are added to, not set, so they must start at zero to give a corner relative to the
// layout.
const DocLayout* LayoutAtPath(const DocLayout& layout, const DocPath& path, int& x, int& y) {
  const DocLayout* at = &layout;
  for (const CellStep& step : path) {
    const TableLayout* table = at->TableOf(step.item);
    const CellBox* cell = table ? table->CellAt(step.row, step.col) : nullptr;
    if (!cell || !cell->shown || !cell->doc) return nullptr;
    x += table->rect.x + cell->content.x;
    y += table->rect.y + cell->content.y;
    at = cell->doc.get();
  }
  return at;
}

const ItemBox* BoxOfPlace(const richdoc::Document& doc, const DocLayout& layout, int item, int offset,
                          const LineBox** line) {
  if (item < 0 || item >= doc.count()) return nullptr;
  const richdoc::Item& data = doc.item(item);
  const int byte = IsText(data) ? static_cast<int>(ByteOffset(data.text, offset)) : 0;
  const ItemBox* found = nullptr;
  for (const ParaBox& para : layout.paras) {
    if (item < para.firstItem || item > para.lastItem) continue;
    for (const LineBox& candidate : para.lines)
      for (const ItemBox& box : candidate.items) {
        if (box.item != item) continue;
        found = &box;
        *line = &candidate;
        // Boxes end before their to byte, so a place at a wrap belongs to the next line. With
        // boxes 0 to 6 and 6 to 11, byte 6 finds the second; byte 11 passes both and the last one
        // seen is returned.
        if (byte < box.to || !IsText(data)) return found;
      }
  }
  return found;
}

Box CaretBox(const richdoc::Document& doc, const ItemBox& box, int lineTop, int lineHeight, int offset,
             const TextMeasurer& measurer) {
  const richdoc::Item& item = doc.item(box.item);
  int x = box.rect.x;
  if (IsText(item)) {
    const size_t at = ByteOffset(item.text, offset);
    // Offsets at or before the box's start keep its left edge, which also keeps the unsigned
    // subtraction from wrapping.
    if (at > static_cast<size_t>(box.from))
      x += static_cast<int>(std::lround(measurer.Advance(
          std::string_view(item.text).substr(box.from, at - static_cast<size_t>(box.from)), ItemTextStyle(doc, item))));
  } else if (offset > 0) {
    x = box.rect.right();
  }
  return {x, lineTop, 1, lineHeight};
}

}  // namespace vlm::editor
