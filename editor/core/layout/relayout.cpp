#include "editor/core/layout/relayout.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "editor/core/layout/line_filler.h"

namespace vlm::editor {
namespace {

// Items [lo, hi) of the document now differ from the laid-out ones; items at
// hi and after stood `delta` places earlier.
struct DirtySpan {
  int lo = INT_MAX, hi = -1, delta = 0;
  bool any() const { return hi >= 0; }
  void Add(int index, int removed, int inserted) {
    const int shift = inserted - removed;
    int end = index + inserted;
    if (any()) {
      if (hi >= index + removed)
        end = std::max(end, hi + shift);
      else if (hi <= index)
        end = std::max(end, hi);
      lo = std::min(lo, index);
    } else {
      lo = index;
    }
    hi = end;
    delta += shift;
  }
};

DirtySpan SpanOf(const std::vector<DocChange>& changes) {
  DirtySpan span;
  for (const DocChange& change : changes) {
    if (change.path.empty())
      span.Add(change.index, change.removed, change.inserted);
    else
      span.Add(change.path.front().item, 1, 1);  // the table holding the changed cell
  }
  return span;
}

size_t ParaHolding(const std::vector<ParaBox>& paras, int item) {
  const auto after = std::upper_bound(paras.begin(), paras.end(), item,
                                      [](int i, const ParaBox& para) { return i < para.firstItem; });
  return after == paras.begin() ? 0 : static_cast<size_t>(after - paras.begin()) - 1;
}

// Where a paragraph's room begins: its top before its space above.
int RoomTop(const richdoc::Document& doc, const ParaBox& para) {
  return para.rect.y - std::max(0, doc.styles()->Para(para.paraStyle).spaceBefore);
}

int RoomBottom(const richdoc::Document& doc, const ParaBox& para) {
  return para.rect.bottom() + std::max(0, doc.styles()->Para(para.paraStyle).spaceAfter);
}

bool SameLists(const std::shared_ptr<const ListCounter>& a, const std::shared_ptr<const ListCounter>& b) {
  if (a == b) return true;
  if (!a || !b) return (a ? a->empty() : true) && (b ? b->empty() : true);
  return *a == *b;
}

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
bool Rejoins(const DocLayout& old, const DocLayout& fresh, const LineFiller& filler, const ParaBox& resume,
             int oldTop, int firstRelaid) {
  if (!SameLists(filler.lists(), resume.listsBefore)) return false;
  for (const FloatBox& box : fresh.floats)
    if (box.rect.bottom() > filler.y()) return false;
  for (const FloatBox& box : old.floats)
    if (box.item >= firstRelaid && box.item < resume.firstItem && box.rect.bottom() > oldTop) return false;
  return true;
}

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

template <typename T, typename Keep>
std::vector<T> Spliced(std::vector<T>& old, std::vector<T>&& fresh, const Keep& keepsAfter) {
  std::vector<T> out = std::move(fresh);
  for (T& value : old)
    if (keepsAfter(value)) out.push_back(std::move(value));
  return out;
}

}  // namespace

void RelayoutChanges(DocLayout& layout, const richdoc::Document& doc, const std::vector<DocChange>& changes,
                     int width, const TextMeasurer& measurer, const LayoutOptions& options) {
  const DirtySpan span = SpanOf(changes);
  if (!span.any()) return;
  if (layout.paras.empty() || doc.count() == 0) {
    layout = LayoutDocument(doc, width, measurer, options);
    return;
  }
  // From the paragraph before the change: the first changed item may now
  // continue it.
  const size_t first = ParaHolding(layout.paras, std::max(0, span.lo - 1));
  const int start = layout.paras[first].firstItem;
  DocLayout fresh;
  fresh.width = std::max(1, width);
  for (const FloatBox& box : layout.floats)
    if (box.item < start) fresh.floats.push_back(box);
  LineFiller filler(doc, fresh, measurer, options, first == 0 ? 0 : RoomBottom(doc, layout.paras[first - 1]),
                    layout.paras[first].listsBefore);

  const int count = doc.count();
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
    if (old.firstItem != next - span.delta) continue;
    const int oldTop = RoomTop(doc, old);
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
  if (dy != 0 || delta != 0)
    for (size_t i = resume; i < paras.size(); ++i) ShiftPara(paras[i], dy, delta);
  paras.erase(paras.begin() + static_cast<std::ptrdiff_t>(first), paras.begin() + static_cast<std::ptrdiff_t>(resume));
  paras.insert(paras.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.paras.begin()),
               std::make_move_iterator(fresh.paras.end()));
  Measure(layout, doc, width);
}

}  // namespace vlm::editor
