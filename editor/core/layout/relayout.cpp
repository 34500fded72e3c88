/*
 * Brings an existing layout up to date in place. The changes are folded into one span of touched
 * items, paragraphs are laid out from just before that span until an old paragraph can follow, and
 * the new boxes are spliced between the kept ones. Changes inside cells are gathered per table and
 * lent, with the table's earlier layout, to the table code, which calls back here for the cell's
 * own document. Items have two numberings, as laid out and as the document stands now; past the
 * span, its delta converts between them.
 */
#include "editor/core/layout/relayout.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>

#include "editor/core/layout/line_filler.h"
#include "editor/core/layout/table_layout.h"

namespace vlm::editor {
namespace {

// Items [lo, hi) of the document now differ from the laid-out ones; items at
// hi and after stood `delta` places earlier.
struct DirtySpan {
  int lo = INT_MAX, hi = -1, delta = 0;
  bool any() const { return hi >= 0; }
  // Each index counts in the document as the earlier changes left it, so the old end moves by the
  // shift unless the removal swallowed it. Example: [2, 5) with delta 1, then two items removed at
  // 1, gives lo 1, hi 3 and delta -1.
  void Add(int index, int removed, int inserted) {
    const int shift = inserted - removed;
    int end = index + inserted;
    if (any()) {
      if (hi >= index + removed)
        end = std::max(end, hi + shift);
      else if (hi <= index)
        end = std::max(end, hi);
      // Two distant changes make one span, which also takes in the untouched items between them.
      lo = std::min(lo, index);
    } else {
      lo = index;
    }
    hi = end;
    delta += shift;
  }
};

// A table whose cells changed: where it stood in the laid-out document (-1
// when an earlier change replaced it) and what changed in which cell.
struct ChangedTable {
  int oldItem = -1;
  CellChanges cells;
};

struct Plan {
  DirtySpan span;
  std::map<int, ChangedTable> tables;  // by the table item's index now
};

// Table keys are renumbered at each change of the document's own items, so that a later cell
// change, which counts items as they stand by then, finds its table.
Plan PlanOf(const std::vector<DocChange>& changes) {
  Plan plan;
  for (const DocChange& change : changes) {
    if (change.path.empty()) {
      // Tables replaced lose their cell changes (they are laid out anew);
      // those after the change move with it.
      std::map<int, ChangedTable> moved;
      for (auto& [item, table] : plan.tables) {
        if (item < change.index)
          moved.emplace(item, std::move(table));
        else if (item >= change.index + change.removed)
          moved.emplace(item + change.inserted - change.removed, std::move(table));
      }
      plan.tables = std::move(moved);
      plan.span.Add(change.index, change.removed, change.inserted);
      continue;
    }
    const CellStep& step = change.path.front();
    auto found = plan.tables.find(step.item);
    if (found == plan.tables.end()) {
      // Read before the span takes in this change. A table below lo still has its old index, one
      // from hi on stood delta places earlier, and one inside may be new and gets -1. With lo 2,
      // hi 4 and delta 1, table item 6 was item 5.
      const DirtySpan& span = plan.span;
      const int oldItem = !span.any() || step.item < span.lo ? step.item
                          : step.item >= span.hi             ? step.item - span.delta
                                                             : -1;
      found = plan.tables.emplace(step.item, ChangedTable{oldItem, {}}).first;
    }
    // Without its outermost step the path starts at the cell's document; a change in a nested
    // table loses its next step when that document is laid out again.
    DocChange inner = change;
    inner.path.erase(inner.path.begin());
    found->second.cells[{step.row, step.col}].push_back(std::move(inner));
    plan.span.Add(step.item, 1, 1);  // the table holding the changed cell
  }
  return plan;
}

// Lends the relaid paragraphs the earlier layouts of their tables.
PriorTables LendTables(DocLayout& layout, const Plan& plan) {
  // The function keeps references to both arguments, so they must outlive it.
  return [&layout, &plan](int item) -> std::optional<PriorTable> {
    const DirtySpan& span = plan.span;
    int oldItem = item < span.lo ? item : item >= span.hi ? item - span.delta : -1;
    const CellChanges* changes = nullptr;
    // A changed table lies inside the span, where the line above gives -1, so its recorded index
    // takes over.
    if (const auto found = plan.tables.find(item); found != plan.tables.end()) {
      oldItem = found->second.oldItem;
      changes = &found->second.cells;
    }
    // The binary search needs the tables in ascending item order.
    const auto old = std::lower_bound(layout.tables.begin(), layout.tables.end(), oldItem,
                                      [](const TableLayout& table, int i) { return table.item < i; });
    if (oldItem < 0 || old == layout.tables.end() || old->item != oldItem) return std::nullopt;
    // The layout is moved out, not copied. The emptied entry keeps its item number, which later
    // searches and the final splice still read.
    return PriorTable{std::move(*old), changes};
  };
}

// The last paragraph that starts at or before the item, or 0 when the item lies ahead of them all.
// The result is a valid index only if there are paragraphs.
size_t ParaHolding(const std::vector<ParaBox>& paras, int item) {
  const auto after =
      std::upper_bound(paras.begin(), paras.end(), item, [](int i, const ParaBox& para) { return i < para.firstItem; });
  return after == paras.begin() ? 0 : static_cast<size_t>(after - paras.begin()) - 1;
}

// Where a paragraph's room begins: its top before its space above and its
// page break (First: its first item as the document has it now).
int RoomTop(const richdoc::Document& doc, const ParaBox& para, int first, const LayoutOptions& options) {
  return para.rect.y - std::max(0, doc.styles()->Para(para.paraStyle).spaceBefore) -
         PageBreakRoom(doc.item(first), options);
}

int RoomBottom(const richdoc::Document& doc, const ParaBox& para) {
  return para.rect.bottom() + std::max(0, doc.styles()->Para(para.paraStyle).spaceAfter);
}

// A missing counter equals an empty one. Comparing the pointers first spares the full comparison
// when both share one counter.
bool SameLists(const std::shared_ptr<const ListCounter>& a, const std::shared_ptr<const ListCounter>& b) {
  if (a == b) return true;
  if (!a || !b) return (a ? a->empty() : true) && (b ? b->empty() : true);
  return *a == *b;
}

// Lines and item boxes store their y in the layout's coordinates, not relative to the paragraph,
// so each level needs the same shift.
void ShiftPara(ParaBox& para, int dy, int delta) {
  para.firstItem += delta;
  para.lastItem += delta;
  para.rect.y += dy;
  for (LineBox& line : para.lines) {
    line.y += dy;
    for (ItemBox& box : line.items) {
      box.item += delta;
      box.rect.y += dy;
    }
  }
}

// The old paragraphs from `resume` on follow the new ones unchanged when they
// begin where a new one would, with the same list numbers, and no float,
// old or new, reaches past that line.
bool Rejoins(const DocLayout& old, const DocLayout& fresh, const LineFiller& filler, const ParaBox& resume, int oldTop,
             int firstRelaid) {
  if (!SameLists(filler.lists(), resume.listsBefore)) return false;
  // These include the floats carried over from above the relaid part, so a tall one there also
  // keeps the relaying going.
  for (const FloatBox& box : fresh.floats)
    if (box.rect.bottom() > filler.y()) return false;
  for (const FloatBox& box : old.floats)
    if (box.item >= firstRelaid && box.item < resume.firstItem && box.rect.bottom() > oldTop) return false;
  return true;
}

// The last paragraph bounds the text, but a float may hang below it. An item reaching to 750 in a
// layout 600 wide makes the layout 750 wide.
void Measure(DocLayout& layout, const richdoc::Document& doc, int width) {
  int bottom = layout.paras.empty() ? 0 : RoomBottom(doc, layout.paras.back());
  int right = 0;
  for (const FloatBox& box : layout.floats) {
    bottom = std::max(bottom, box.rect.bottom());
    right = std::max(right, box.rect.right());
  }
  for (const ParaBox& para : layout.paras)
    for (const LineBox& line : para.lines)
      if (!line.items.empty()) right = std::max(right, line.items.back().rect.right());
  layout.height = bottom;
  layout.width = std::max(std::max(1, width), right);
}

// The fresh values come first, then the old ones the test keeps. The test is asked once per old
// value and may shift the value as it answers.
template <typename T, typename Keep>
std::vector<T> Spliced(std::vector<T>& old, std::vector<T>&& fresh, const Keep& keepsAfter) {
  std::vector<T> out = std::move(fresh);
  for (T& value : old)
    if (keepsAfter(value)) out.push_back(std::move(value));
  return out;
}

}  // namespace

void RelayoutChanges(DocLayout& layout, const richdoc::Document& doc, const std::vector<DocChange>& changes, int width,
                     const TextMeasurer& measurer, const LayoutOptions& options) {
  const Plan plan = PlanOf(changes);
  const DirtySpan& span = plan.span;
  if (!span.any()) return;
  if (layout.paras.empty() || doc.count() == 0) {
    layout = LayoutDocument(doc, width, measurer, options);
    return;
  }
  // From the paragraph before the change: the first changed item may now
  // continue it.
  const size_t first = ParaHolding(layout.paras, std::max(0, span.lo - 1));
  // This index is the same before and after the changes, because it lies at or before lo.
  const int start = layout.paras[first].firstItem;
  DocLayout fresh;
  fresh.width = std::max(1, width);
  for (const FloatBox& box : layout.floats)
    if (box.item < start) fresh.floats.push_back(box);
  const PriorTables priors = LendTables(layout, plan);
  LineFiller filler(doc, fresh, measurer, options, first == 0 ? 0 : RoomBottom(doc, layout.paras[first - 1]),
                    layout.paras[first].listsBefore, &priors);

  const int count = doc.count();
  // Stays past the end when no old paragraph can follow; then all old ones from the first relaid
  // on are dropped.
  size_t resume = layout.paras.size();
  int dy = 0;
  for (int next = start; next < count;) {
    int last = next;
    while (last + 1 < count && doc.item(last + 1).continuesPara) ++last;
    filler.LayoutParagraph(next, last);
    next = last + 1;
    if (next < span.hi || next >= count) continue;
    const size_t candidate = ParaHolding(layout.paras, next - span.delta);
    const ParaBox& old = layout.paras[candidate];
    // An edit may have joined or split paragraphs, so the old layout may have this item in
    // mid-paragraph; then one more paragraph is laid out and the next start is tried.
    if (old.firstItem != next - span.delta) continue;
    const int oldTop = RoomTop(doc, old, next, options);
    if (!Rejoins(layout, fresh, filler, old, oldTop, start)) continue;
    resume = candidate;
    dy = filler.y() - oldTop;
    break;
  }

  const int resumeItem = resume < layout.paras.size() ? layout.paras[resume].firstItem : INT_MAX;
  const int delta = span.delta;
  layout.floats = Spliced(layout.floats, std::move(fresh.floats), [&](FloatBox& box) {
    if (box.item < resumeItem) return false;
    box.item += delta;
    box.rect.y += dy;
    return true;
  });
  std::vector<TableLayout> tables;
  // Tables from above go in first, then the fresh ones, then the shifted rest, which keeps the
  // ascending order that lending relies on.
  for (TableLayout& table : layout.tables)
    if (table.item < start) tables.push_back(std::move(table));
  std::move(fresh.tables.begin(), fresh.tables.end(), std::back_inserter(tables));
  layout.tables = Spliced(layout.tables, std::move(tables), [&](TableLayout& table) {
    if (table.item < resumeItem) return false;
    table.item += delta;
    table.rect.y += dy;
    return true;
  });
  std::vector<ParaBox>& paras = layout.paras;
  // Done before the erase, because resume counts in the old vector. An edit that changes neither
  // the height nor the item count skips this walk.
  if (dy != 0 || delta != 0)
    for (size_t i = resume; i < paras.size(); ++i) ShiftPara(paras[i], dy, delta);
  paras.erase(paras.begin() + static_cast<std::ptrdiff_t>(first), paras.begin() + static_cast<std::ptrdiff_t>(resume));
  paras.insert(paras.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.paras.begin()),
               std::make_move_iterator(fresh.paras.end()));
  Measure(layout, doc, width);
}

}  // namespace vlm::editor
