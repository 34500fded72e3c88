// Deleting, copying and cutting.
#include "editor/core/edit/editor_core.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

namespace {

// The part of an item before `offset` (text), or the item when the offset
// stands after it.
std::optional<Item> HeadOf(const Item& item, int offset) {
  // Nothing lies before offset 0. An item without text is kept whole for a larger offset, since it
  // cannot be cut.
  if (offset <= 0) return std::nullopt;
  Item head = item;
  if (HoldsText(item)) head.text.resize(ByteOffset(item.text, offset));
  return head;
}

std::optional<Item> TailOf(const Item& item, int offset) {
  // Also true for an empty run at offset 0, which has length 0 and so leaves no tail.
  if (offset >= ItemLength(item)) return std::nullopt;
  Item tail = item;
  if (HoldsText(item)) tail.text.erase(0, ByteOffset(item.text, offset));
  // The checkpoint marks the item's start. A tail cut further in drops it, or head and tail would
  // both carry it.
  if (offset > 0) tail.checkpoint.reset();
  return tail;
}

}  // namespace

// Both positions must lie in the same document, since only from.path is used. Returns false for an
// empty or reversed range. Callers open the Operation.
bool EditorCore::DeleteRange(const Position& from, const Position& to) {
  if (!Before(from, to)) return false;
  // One neighbour on each side is taken as well, because the item after the range may have to join
  // the paragraph. From item 4 to item 6 asks for 3 to 7; if the stretch starts at 3, a is 1 and b
  // is 3.
  Stretch stretch = Take(from.path, from.item - 1, to.item + 1);
  auto& items = stretch.items;
  const int a = from.item - stretch.first, b = to.item - stretch.first;
  Place caret{a, from.offset};
  if (a == b && HoldsText(items[static_cast<size_t>(a)])) {
    EraseText(items[static_cast<size_t>(a)], from.offset, to.offset);
  } else {
    // A copy, since the original is erased below while its paragraph data and kind are still
    // needed.
    const Item start = items[static_cast<size_t>(a)];
    std::optional<Item> head = HeadOf(start, from.offset);
    std::optional<Item> tail = TailOf(items[static_cast<size_t>(b)], to.offset);
    bool crossed = false;
    // True when a paragraph start lies inside the range, so that two paragraphs become one.
    for (int i = a + 1; i <= b; ++i) crossed |= !items[static_cast<size_t>(i)].continuesPara;
    // What stands after the range joins the paragraph the range began in.
    Item* joining = tail ? &*tail : nullptr;
    const bool nextContinues =
        b + 1 < static_cast<int>(items.size()) && items[static_cast<size_t>(b + 1)].continuesPara;
    if (!joining && nextContinues) joining = &items[static_cast<size_t>(b + 1)];
    if (joining) {
      // With no head left, the joining item must itself open the paragraph. With a head and a
      // crossed start it becomes a continuation in the head's style. Otherwise it already
      // continues the right paragraph.
      if (!head)
        TakeParagraphStart(*joining, start);
      else if (crossed)
        MakeContinuation(*joining, head->paraStyle);
    }
    std::vector<Item> replacement;
    if (head) replacement.push_back(std::move(*head));
    if (tail) replacement.push_back(std::move(*tail));
    // No empty run is needed when a following run carries the paragraph on, or when the range
    // began in a run that continued earlier ones.
    if (replacement.empty() && !nextContinues && !start.continuesPara) {
      // The paragraph lost all it held: it stays as an empty one.
      Item empty(ItemKind::Text);
      TakeParagraphStart(empty, start);
      empty.textStyle = start.kind == ItemKind::Text ? start.textStyle : 0;
      replacement.push_back(std::move(empty));
    }
    items.erase(items.begin() + a, items.begin() + b + 1);
    items.insert(items.begin() + a, std::make_move_iterator(replacement.begin()),
                 std::make_move_iterator(replacement.end()));
    // For an item without text the caret stands after it if it was kept, otherwise at the start of
    // what took its place.
    if (!HoldsText(start)) caret.offset = head ? 1 : 0;
    // Everything from the caret on was deleted, so it falls back to the end of the last item left.
    if (caret.item >= static_cast<int>(items.size())) {
      caret = items.empty() ? Place{} : Place{caret.item - 1, ItemLength(items.back())};
    }
  }
  // The caret is relative to the stretch until here; Put gets its address and leaves it as a place
  // in the document.
  Put(stretch, {&caret});
  const Document& after = *Doc(from.path);
  Position now{from.path, caret.item, caret.offset};
  if (after.count() == 0 || !IsValidPosition(doc_, now)) now = Position{from.path, 0, 0};
  SetSelectionInternal(Selection{now, now});
  return true;
}

// Opens no Operation and does not test readOnly_, so callers must do both. Selected cells are
// emptied but stay in the table.
bool EditorCore::DeleteSelectionInternal() {
  if (sel_.empty()) return false;
  if (sel_.cells) return EmptySelectedCells();
  const auto [start, end] = Ordered();
  return DeleteRange(start, end);
}

bool EditorCore::DeleteSelection() {
  if (readOnly_ || sel_.empty()) return false;
  Operation op(*this, "delete");
  return DeleteSelectionInternal();
}

namespace {

bool IsTable(const Item& item) { return item.kind == ItemKind::Table; }

}  // namespace

bool EditorCore::DeleteBackward() {
  if (readOnly_) return false;
  if (!sel_.empty()) return DeleteSelection();
  const Document& doc = currentDocument();
  if (doc.count() == 0) return false;
  Position at = sel_.caret;
  // Step over the starts of runs that continue a paragraph.
  while (at.offset == 0 && at.item > 0 && doc.item(at.item).continuesPara) {
    // Moves to the end of the run before, passing empty runs. At the start of a run that follows
    // "ab", the caret becomes offset 2 in "ab", and the "b" is what gets deleted.
    --at.item;
    at.offset = ItemLength(doc.item(at.item));
    if (at.offset > 0) break;
  }
  const Item& item = doc.item(at.item);
  Position from = at;
  if (at.offset > 0) {
    from.offset = at.offset - 1;
    // A table is only selected at first; a second call finds the selection and deletes it.
    if (IsTable(item)) return SetSelection(from, at);
  } else {
    if (at.item == 0) return false;
    // At a paragraph's start: join it to the paragraph before.
    const Item& before = doc.item(at.item - 1);
    if (IsTable(before)) return SetSelection(Position{at.path, at.item - 1, 0}, Position{at.path, at.item - 1, 1});
    // From the end of "ab" to the start of the next paragraph there are no characters, but the
    // range crosses a paragraph start, which makes DeleteRange join the two.
    from = Position{at.path, at.item - 1, ItemLength(before)};
    // A table cannot be joined to text, so the caret just moves back, unless the paragraph before
    // is empty and can be removed.
    if (IsTable(item) && !(before.kind == ItemKind::Text && before.text.empty())) return SetCaret(from);
    if (before.kind == ItemKind::Text && before.text.empty()) from.offset = 0;
  }
  Operation op(*this, "delete");
  return DeleteRange(from, at);
}

// Mirrors DeleteBackward: it steps forward over the seams between runs, selects a table before
// deleting it, and joins the next paragraph when at the end of one.
bool EditorCore::DeleteForward() {
  if (readOnly_) return false;
  if (!sel_.empty()) return DeleteSelection();
  const Document& doc = currentDocument();
  if (doc.count() == 0) return false;
  Position at = sel_.caret;
  while (at.offset == ItemLength(doc.item(at.item)) && at.item + 1 < doc.count() &&
         doc.item(at.item + 1).continuesPara) {
    ++at.item;
    at.offset = 0;
    if (ItemLength(doc.item(at.item)) > 0) break;
  }
  const Item& item = doc.item(at.item);
  Position to = at;
  if (at.offset < ItemLength(item)) {
    to.offset = at.offset + 1;
    if (IsTable(item)) return SetSelection(at, to);
  } else {
    if (at.item + 1 >= doc.count()) return false;
    const Item& next = doc.item(at.item + 1);
    if (IsTable(next)) return SetSelection(Position{at.path, at.item + 1, 0}, Position{at.path, at.item + 1, 1});
    // Text after a table is not pulled into it; the caret only moves to that text.
    if (IsTable(item)) return SetCaret(Position{at.path, at.item + 1, 0});
    to = Position{at.path, at.item + 1, 0};
    if (item.kind == ItemKind::Text && item.text.empty()) at.offset = 0;
  }
  Operation op(*this, "delete");
  return DeleteRange(at, to);
}

Document EditorCore::CopySelection() const {
  Document fragment(styles_);
  if (sel_.empty()) return fragment;
  if (sel_.cells) return CopySelectedCells();
  const auto [start, end] = Ordered();
  const Document& doc = *Doc(start.path);
  for (int i = start.item; i <= end.item; ++i) {
    std::optional<Item> piece = doc.item(i);
    // The end is cut before the start, because both offsets count from the item's beginning. For
    // "abcdef" from 2 to 4, the head is "abcd" and its tail from 2 is "cd"; the other order would
    // shift the end offset.
    if (i == end.item) piece = HeadOf(*piece, end.offset);
    if (piece && i == start.item) piece = TailOf(*piece, start.offset);
    if (piece) fragment.Append(std::move(*piece));
  }
  if (fragment.count() > 0) {
    // The first piece may come from the middle of a paragraph, yet it has to open one in the
    // fragment.
    fragment.item(0).continuesPara = false;
    fragment.item(0).lineBreak = false;
  }
  return fragment;
}

// The copy is taken before the deletion. A read-only editor deletes nothing and gives back an
// empty document.
Document EditorCore::CutSelection() {
  Document fragment = CopySelection();
  if (!readOnly_) DeleteSelection();
  return readOnly_ ? Document(styles_) : std::move(fragment);
}

}  // namespace vlm::editor
