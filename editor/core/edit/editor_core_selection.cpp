// Caret, selection and what stands at the caret.
#include "editor/core/edit/editor_core.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"
#include "editor/core/text/word_chars.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

// A caret is stored as a selection whose two ends are the same position. A position the document
// does not have is refused before anything changes, so the old selection stays.
bool EditorCore::SetCaret(const Position& caret) {
  if (!IsValidPosition(doc_, caret)) return false;
  SetSelectionInternal(Selection{caret, caret});
  NotifyCaret();
  return true;
}

namespace {

// The item an end belongs to in the document at `level`: the table item it passes through when its
// path goes deeper, otherwise its own item.
int ItemAtLevel(const Position& at, size_t level) { return at.path.size() > level ? at.path[level].item : at.item; }

// An end inside a cell below `level` stands for its table item: before it
// when it is the earlier end, after it when the later.
Position Lift(const Position& at, size_t level, bool earlier) {
  // An end whose path stops at this level already names an item of the common document and keeps
  // its offset.
  if (at.path.size() <= level) return at;
  Position lifted;
  lifted.path.assign(at.path.begin(), at.path.begin() + static_cast<long>(level));
  lifted.item = at.path[level].item;
  lifted.offset = earlier ? 0 : 1;
  return lifted;
}

}  // namespace

// The ends may lie at different table depths. The loop finds how many path steps they share; the
// ends then either turn into a cell selection or are lifted into the deepest document that holds
// both.
bool EditorCore::SetSelection(const Position& anchor, const Position& caret) {
  if (!IsValidPosition(doc_, anchor) || !IsValidPosition(doc_, caret)) return false;
  size_t level = 0;
  while (level < anchor.path.size() && level < caret.path.size() && anchor.path[level] == caret.path[level]) ++level;
  // Ends in two cells of one table select those cells.
  if (anchor.path.size() > level && caret.path.size() > level && anchor.path[level].item == caret.path[level].item) {
    // With paths {(2,0,0)} and {(2,1,3)} the level is 0, and cells (0,0) to (1,3) of the table in
    // item 2 are selected.
    const CellStep& a = anchor.path[level];
    const CellStep& c = caret.path[level];
    return SelectCells(
        Position{DocPath(anchor.path.begin(), anchor.path.begin() + static_cast<long>(level)), a.item, 0}, a.row, a.col,
        c.row, c.col);
  }
  Selection sel{anchor, caret};
  // When neither path goes past the common level, both ends are in one document and are kept as
  // given.
  if (anchor.path.size() != level || caret.path.size() != level) {
    const int a = ItemAtLevel(anchor, level), c = ItemAtLevel(caret, level);
    // Equal item numbers here mean that one end is on the table item itself and the other in one
    // of its cells. An anchor in a cell counts as first; an anchor on the item does so only at
    // offset 0.
    const bool anchorFirst = a < c || (a == c && anchor.path.size() > level) ||
                             (a == c && anchor.path.size() == level && anchor.offset == 0);
    sel.anchor = Lift(anchor, level, anchorFirst);
    sel.caret = Lift(caret, level, !anchorFirst);
    // Both ends in one table: the whole table.
    if (sel.anchor.item == sel.caret.item) {
      // Lifting alone can leave both ends equal: an anchor in a cell of item 3 and a caret at
      // offset 0 of item 3 both give 0. Setting 0 and 1 makes the selection span the table.
      sel.anchor.offset = anchorFirst ? 0 : 1;
      sel.caret.offset = anchorFirst ? 1 : 0;
    }
  }
  SetSelectionInternal(sel);
  NotifyCaret();
  return true;
}

// The word is looked up in the caret item's own text, so it ends where the run ends. An empty
// result leaves the selection alone.
bool EditorCore::SelectWord() {
  const Item* item = CaretItem();
  if (!item || !HoldsText(*item)) return false;
  const auto [from, to] = WordAt(item->text, sel_.caret.offset);
  if (from == to) return false;
  Position anchor = sel_.caret, caret = sel_.caret;
  anchor.offset = from;
  caret.offset = to;
  SetSelectionInternal(Selection{anchor, caret});
  NotifyCaret();
  return true;
}

bool EditorCore::SelectItem() {
  const Item* item = CaretItem();
  if (!item) return false;
  Position anchor = sel_.caret, caret = sel_.caret;
  anchor.offset = 0;
  caret.offset = ItemLength(*item);
  SetSelectionInternal(Selection{anchor, caret});
  NotifyCaret();
  return true;
}

// Works on the document around the caret: inside a cell, both ends take the caret's path and only
// that cell's content is selected.
bool EditorCore::SelectAll() {
  const Document& doc = currentDocument();
  if (doc.count() == 0) return false;
  Position anchor{sel_.caret.path, 0, 0};
  Position caret{sel_.caret.path, doc.count() - 1, ItemLength(doc.item(doc.count() - 1))};
  SetSelectionInternal(Selection{anchor, caret});
  NotifyCaret();
  return true;
}

// Collapses to the caret end, even when the anchor comes first, and drops a cell range as well.
void EditorCore::Deselect() {
  sel_.anchor = sel_.caret;
  sel_.cells.reset();
  NotifyCaret();
}

// True only when the ends were swapped; a selection that already runs forward reports no change.
bool EditorCore::NormalizeSelection() {
  if (sel_.empty() || !Before(sel_.caret, sel_.anchor)) return false;
  std::swap(sel_.anchor, sel_.caret);
  NotifyCaret();
  return true;
}

std::string EditorCore::SelectedText() const {
  if (sel_.empty()) return "";
  const auto [start, end] = Ordered();
  const Document& doc = *Doc(start.path);
  std::string text;
  for (int i = start.item; i <= end.item && i < doc.count(); ++i) {
    const Item& item = doc.item(i);
    if (i > start.item && (!item.continuesPara || item.lineBreak)) text += "\n";
    if (item.kind == ItemKind::Tab) {
      // Offset 1 is the far side of the tab, so a selection starting there leaves it out.
      if (i > start.item || start.offset == 0) text += "\t";
      continue;
    }
    if (!HoldsText(item)) continue;
    const int from = i == start.item ? start.offset : 0;
    const int to = i == end.item ? end.offset : ItemLength(item);
    // Offsets count code points but substr counts bytes. After a two-byte first character, offset
    // 1 is byte 2.
    const size_t begin = ByteOffset(item.text, from);
    text += item.text.substr(begin, ByteOffset(item.text, to) - begin);
  }
  return text;
}

// An item without text has offset 0 before it and 1 after it, so a picture is selected when the
// ends are exactly 0 and 1 of the same item.
const Item* EditorCore::SelectedPicture() const {
  if (sel_.empty()) return nullptr;
  const auto [start, end] = Ordered();
  const Document& doc = *Doc(start.path);
  if (start.item != end.item || start.offset != 0 || end.offset != 1) return nullptr;
  const Item& item = doc.item(start.item);
  return item.kind == ItemKind::Picture ? &item : nullptr;
}

int EditorCore::CurrentItemCode() const {
  const Item* item = CaretItem();
  if (!item) return CurrentTextStyle();
  switch (item->kind) {
    case ItemKind::Text:
    case ItemKind::Label: return item->textStyle;
    case ItemKind::Picture: return kCodePicture;
    case ItemKind::Bullet: return kCodeBullet;
    case ItemKind::Break: return kCodeBreak;
    case ItemKind::Tab: return kCodeTab;
    case ItemKind::ListMarker: return kCodeListMarker;
    case ItemKind::Table: return kCodeTable;
  }
  return 0;
}

// The result is dereferenced unchecked, so the caret's path must resolve in the document whenever
// this is called.
const Document& EditorCore::currentDocument() const { return *Doc(sel_.caret.path); }

int EditorCore::CurrentTextStyle() const {
  if (typingStyle_) return *typingStyle_;
  const Item* item = CaretItem();
  if (item && HoldsText(*item)) return item->textStyle;
  // Beside a picture or a table: the run before it in the paragraph.
  const Document& doc = currentDocument();
  // Stops at the item that opens the paragraph, so no style comes from the paragraph above. From
  // item 5, with items 4 and 5 continuing, it looks at 4 and then 3.
  for (int i = sel_.caret.item; item && i > 0 && doc.item(i).continuesPara; --i)
    if (HoldsText(doc.item(i - 1))) return doc.item(i - 1).textStyle;
  return 0;
}

int EditorCore::CurrentParaStyle() const {
  const Document& doc = currentDocument();
  if (doc.count() == 0) return 0;
  return doc.item(ParagraphStart(doc, sel_.caret.item)).paraStyle;
}

// Changes no item. Listeners are told because CurrentTextStyle now answers with this number first.
bool EditorCore::SetTypingStyle(int styleNo) {
  if (!ValidStyle(styleNo)) return false;
  typingStyle_ = styleNo;
  NotifyCaret();
  return true;
}

}  // namespace vlm::editor
