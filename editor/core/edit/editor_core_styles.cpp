// Text and paragraph styles, style conversions and list markers.
#include <algorithm>

#include "editor/core/edit/editor_core.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/toolbar/toolbar_binding.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

// Cuts the runs at both ends so that the selection consists of whole items, and returns the first
// and last of them, both included.
std::pair<int, int> EditorCore::SplitAtSelection(Stretch& stretch, Place& start, Place& end) {
  // Both places are tracked because the cut at the start can move the end into a new item; the
  // second cut must use the moved end.
  const Tracked tracked{&start, &end};
  SplitRun(stretch.items, start.item, start.offset, tracked);
  SplitRun(stretch.items, end.item, end.offset, tracked);
  // A start offset above 0 lies at the far side of an unselected item, so the selection begins
  // with the next one; an end offset of 0 leaves its item out. Start {1,3} and end {2,4} give 2
  // and 2.
  const int first = start.offset == 0 ? start.item : start.item + 1;
  const int last = end.offset == 0 ? end.item - 1 : end.item;
  return {first, last};
}

// Callers open the Operation and rule out empty and cell selections first. `alsoChange` may be
// empty; otherwise it runs on each selected item after its restyling.
bool EditorCore::RestyleSelection(const std::function<int(int)>& newStyle,
                                  const std::function<void(Item&)>& alsoChange) {
  // Read before the edit, because the ordered ends used below no longer tell on which side the
  // caret was.
  const bool backward = Before(sel_.caret, sel_.anchor);
  const auto [start, end] = Ordered();
  Stretch stretch = Take(start.path, start.item - 1, end.item + 1);
  // Indexes count from stretch.first, not from the start asked for, which would be -1 for a
  // selection starting in item 0.
  Place a{start.item - stretch.first, start.offset}, b{end.item - stretch.first, end.offset};
  const auto [first, last] = SplitAtSelection(stretch, a, b);
  // Whole tables in the selection take the style in all their cells.
  for (int i = first; i <= last; ++i) {
    RestyleItem(stretch.items[static_cast<size_t>(i)], newStyle);
    if (alsoChange) alsoChange(stretch.items[static_cast<size_t>(i)]);
  }
  // Put also updates the two places; afterwards they are used as item numbers of the document,
  // with no stretch.first added.
  Put(stretch, {&a, &b});
  Position from{start.path, a.item, a.offset}, to{start.path, b.item, b.offset};
  SetSelectionInternal(backward ? Selection{to, from} : Selection{from, to});
  return true;
}

bool EditorCore::ApplyTextStyle(int styleNo) {
  if (readOnly_ || !ValidStyle(styleNo)) return false;
  return RestyleText([styleNo](int) { return styleNo; });
}

// `styleOf` maps an old style number to a new one. With an empty selection it gets the current
// text style, and the result becomes the typing style without touching any item.
bool EditorCore::RestyleText(const std::function<int(int)>& styleOf) {
  if (readOnly_) return false;
  if (sel_.empty()) return SetTypingStyle(styleOf(CurrentTextStyle()));
  Operation op(*this, "style");
  return sel_.cells ? RestyleCells(styleOf) : RestyleSelection(styleOf);
}

// The callback chooses the new style for each old one; without a callback nothing is changed.
bool EditorCore::ApplyStyleConversion(int code) {
  if (!events_.onStyleConversion) return false;
  return RestyleText([this, code](int style) { return events_.onStyleConversion(style, code); });
}

// Restyling and tagging happen in one pass under one Operation. Only items of kind Text get the
// tag; other selected items are just restyled.
bool EditorCore::LinkSelectedText(const std::string& tag) {
  if (readOnly_ || sel_.empty() || sel_.cells || !events_.onStyleConversion) return false;
  Operation op(*this, "link");
  return RestyleSelection([this](int style) { return events_.onStyleConversion(style, kConvertMakeLink); },
                          [&tag](Item& item) {
                            if (item.kind == richdoc::ItemKind::Text) item.tag = tag;
                          });
}

// Runs `change` over a stretch holding every paragraph the selection touches;
// start and end are the stretch indexes of their first and last items.
bool EditorCore::ForParagraphs(const std::function<bool(std::vector<Item>&, int, int, Tracked&)>& change) {
  const Document& doc = currentDocument();
  if (readOnly_ || doc.count() == 0) return false;
  const auto [start, end] = Ordered();
  const int from = ParagraphStart(doc, start.item), to = ParagraphEnd(doc, end.item);
  Stretch stretch = Take(start.path, from, to);
  // Anchor and caret are tracked separately, not as start and end, so a backward selection stays
  // backward.
  Place anchor{sel_.anchor.item - from, sel_.anchor.offset}, caret{sel_.caret.item - from, sel_.caret.offset};
  Tracked tracked{&anchor, &caret};
  bool changed = false;
  Operation op(*this, "paragraphs");
  for (int i = 0; i < static_cast<int>(stretch.items.size());) {
    int last = i;
    // A paragraph is its opening item and the items after it that have continuesPara set.
    while (last + 1 < static_cast<int>(stretch.items.size()) &&
           stretch.items[static_cast<size_t>(last + 1)].continuesPara)
      ++last;
    const int before = static_cast<int>(stretch.items.size());
    // The call runs for every paragraph, even after an earlier one reported a change; the result
    // tells whether at least one did.
    changed |= change(stretch.items, i, last, tracked);
    // `change` may insert or erase items, so the next start moves by the difference in size. Of 5
    // items, a paragraph 0 to 2 that gains one gives 2 + 1 + 6 - 5 = 4.
    i = last + 1 + static_cast<int>(stretch.items.size()) - before;
  }
  Put(stretch, tracked);
  SetSelectionInternal(
      Selection{Position{start.path, anchor.item, anchor.offset}, Position{start.path, caret.item, caret.offset}});
  return changed;
}

bool EditorCore::ApplyParaStyle(int styleNo) {
  if (styleNo < 0 || styleNo >= static_cast<int>(styles_->paraStyles.size())) return false;
  return RestyleParagraphs([styleNo](int) { return styleNo; });
}

// A number from `styleOf` outside the style table leaves the old style in place, so the function
// can decline single paragraphs.
bool EditorCore::RestyleParagraphs(const std::function<int(int)>& styleOf) {
  const int count = static_cast<int>(styles_->paraStyles.size());
  if (sel_.cells)
    return ChangeSelectedCells([&](Item& item) {
      // In cells the style is asked for item by item, including items of nested tables, and not
      // once per paragraph.
      ForEachItemDeep(item, [&](Item& each) {
        const int style = styleOf(each.paraStyle);
        if (style >= 0 && style < count) each.paraStyle = style;
      });
    });
  return ForParagraphs([&](std::vector<Item>& items, int start, int end, Tracked&) {
    // A paragraph's items share its style; its first item speaks for it.
    const int style = styleOf(items[static_cast<size_t>(start)].paraStyle);
    if (style < 0 || style >= count) return false;
    // Every item of the paragraph is written, which keeps the rule that they share one style.
    for (int i = start; i <= end; ++i) items[static_cast<size_t>(i)].paraStyle = style;
    return true;
  });
}

namespace {

// Keeps places on the same items when items are inserted at `index`. A place on `index` itself
// moves too, and offsets stay.
void Shift(const Tracked& tracked, int index, int by) {
  for (Place* place : tracked)
    if (place->item >= index) place->item += by;
}

}  // namespace

// A paragraph that already opens with a marker gets the new list and level in that marker; others
// get a marker inserted in front.
bool EditorCore::ApplyList(int listNo, int level) {
  if (listNo < 0 || listNo >= static_cast<int>(styles_->listStyles.size())) return false;
  // A list style without levels counts as having one, so level 0 is accepted for it.
  const int levels = std::max<int>(1, static_cast<int>(styles_->List(listNo).levels.size()));
  if (level < 0 || level >= levels) return false;
  return ForParagraphs([&](std::vector<Item>& items, int start, int, Tracked& tracked) {
    Item& first = items[static_cast<size_t>(start)];
    if (OwnParagraph(first)) return false;
    if (first.kind == ItemKind::ListMarker) {
      first.listNo = listNo;
      first.listLevel = level;
      return true;
    }
    Item marker(ItemKind::ListMarker);
    marker.listNo = listNo;
    marker.listLevel = level;
    // The marker takes over the paragraph start while `first` still holds it; only then is `first`
    // turned into a continuation.
    TakeParagraphStart(marker, first);
    MakeContinuation(first, first.paraStyle);
    // Places move with their item: with start 4, a caret at {4,2} becomes {5,2}. The insert below
    // can invalidate `first`, so it must not be used after it.
    Shift(tracked, start, 1);
    items.insert(items.begin() + start, std::move(marker));
    return true;
  });
}

bool EditorCore::ChangeListLevel(int delta) {
  return ForParagraphs([&](std::vector<Item>& items, int start, int, Tracked&) {
    Item& first = items[static_cast<size_t>(start)];
    if (first.kind != ItemKind::ListMarker) return false;
    const int levels = std::max<int>(1, static_cast<int>(styles_->List(first.listNo).levels.size()));
    // The level stops at either end: with three levels, level 2 plus 1 stays 2, which the next
    // line reports as no change.
    const int level = std::clamp(first.listLevel + delta, 0, levels - 1);
    if (level == first.listLevel) return false;
    first.listLevel = level;
    return true;
  });
}

bool EditorCore::RemoveList() {
  return ForParagraphs([&](std::vector<Item>& items, int start, int end, Tracked& tracked) {
    Item& first = items[static_cast<size_t>(start)];
    if (first.kind != ItemKind::ListMarker) return false;
    // A marker standing alone is the whole paragraph. Erasing it would lose the paragraph, so an
    // empty text item replaces it.
    if (start == end) {
      Item empty(ItemKind::Text);
      TakeParagraphStart(empty, first);
      empty.textStyle = CurrentTextStyle();
      first = std::move(empty);
      for (Place* place : tracked)
        if (place->item == start) place->offset = 0;  // the marker's far side is gone
      return true;
    }
    // The next item must take the paragraph start before the marker is erased. It exists because
    // start is below end here.
    TakeParagraphStart(items[static_cast<size_t>(start + 1)], first);
    items.erase(items.begin() + start);
    for (Place* place : tracked) {
      // A place on the marker first goes to the start of the next item, then moves back with the
      // rest: with start 3, {3,1} becomes {4,0} and then {3,0}, while {5,2} becomes {4,2}.
      if (place->item == start) *place = Place{start + 1, 0};
      if (place->item > start) --place->item;
    }
    return true;
  });
}

// A list paragraph is known by its first item, which is where ApplyList puts the marker.
bool EditorCore::IsInList() const {
  const Document& doc = currentDocument();
  if (doc.count() == 0) return false;
  return doc.item(ParagraphStart(doc, sel_.caret.item)).kind == ItemKind::ListMarker;
}

}  // namespace vlm::editor
