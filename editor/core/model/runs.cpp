/*
 * Edits a vector of items in place while keeping the tracked places on the same text. SplitRun
 * cuts a run in two so that a part can be changed alone, and Tidy merges what no longer needs to
 * be apart. Offsets are in code points and are turned into byte offsets just before the text is
 * touched. Each insertion or removal of an item also shifts the item indexes of the places behind
 * it.
 */
#include "editor/core/model/runs.h"

#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"

namespace vlm::editor {

using richdoc::Item;
using richdoc::ItemKind;

bool OwnParagraph(const Item& item) { return item.kind == ItemKind::Table || item.kind == ItemKind::Break; }

void TakeParagraphStart(Item& to, const Item& from) {
  to.continuesPara = from.continuesPara;
  to.lineBreak = from.lineBreak;
  to.pageBreakBefore = from.pageBreakBefore;
  to.paraStyle = from.paraStyle;
}

void MakeContinuation(Item& item, int paraStyle) {
  item.continuesPara = true;
  item.lineBreak = false;
  item.pageBreakBefore = false;
  item.paraStyle = paraStyle;
}

bool SplitRun(std::vector<Item>& items, int index, int offset, const Tracked& tracked) {
  Item& run = items[static_cast<size_t>(index)];
  if (!HoldsText(run) || offset <= 0 || offset >= ItemLength(run)) return false;
  const size_t at = ByteOffset(run.text, offset);
  Item right = run;
  right.text = run.text.substr(at);
  run.text.resize(at);
  MakeContinuation(right, run.paraStyle);
  // The checkpoint and the clear flags stay with the left part alone, so a split does not
  // duplicate them.
  right.checkpoint.reset();
  right.clearLeft = right.clearRight = false;
  // The insertion may move the vector's storage, so `run` must not be used after this.
  items.insert(items.begin() + index + 1, std::move(right));
  for (Place* place : tracked) {
    if (place->item > index)
      ++place->item;
    else if (place->item == index && place->offset > offset) {
      place->item = index + 1;
      place->offset -= offset;
    }
  }
  return true;
}

void EraseText(Item& item, int from, int to) {
  const size_t begin = ByteOffset(item.text, from);
  item.text.erase(begin, ByteOffset(item.text, to) - begin);
}

void InsertText(Item& item, int offset, const std::string& text) {
  item.text.insert(ByteOffset(item.text, offset), text);
}

namespace {

// What belongs to the start of `b` would be lost in a join, so a break, checkpoint or clear flag
// there keeps the runs apart.
bool Joinable(const Item& a, const Item& b) {
  return a.kind == ItemKind::Text && b.kind == ItemKind::Text && b.continuesPara && !b.lineBreak &&
         !b.pageBreakBefore && !b.checkpoint && !b.clearLeft && !b.clearRight && a.textStyle == b.textStyle &&
         a.tag == b.tag && a.hint == b.hint && a.wide == b.wide && a.styleName == b.styleName;
}

bool EmptyRun(const Item& item) { return item.kind == ItemKind::Text && item.text.empty(); }

// Removes item `index`, moving the places in it to `to` (an index before removal).
void RemoveItem(std::vector<Item>& items, int index, Place to, const Tracked& tracked) {
  items.erase(items.begin() + index);
  for (Place* place : tracked) {
    if (place->item == index) *place = to;
    // Also corrects places just moved by the line above: a target of index + 1 becomes index,
    // while index - 1 stays.
    if (place->item > index) --place->item;
  }
}

}  // namespace

void Tidy(std::vector<Item>& items, bool pageStart, const Tracked& tracked) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    Item& item = items[static_cast<size_t>(i)];
    const bool hasNext = i + 1 < static_cast<int>(items.size());
    // An empty run beside other items of its paragraph is only a leftover.
    if (EmptyRun(item) && !item.checkpoint) {
      // An empty run that is alone in its paragraph matches neither this case nor the next, and so
      // stays as an empty paragraph.
      if (hasNext && items[static_cast<size_t>(i + 1)].continuesPara && !item.lineBreak) {
        TakeParagraphStart(items[static_cast<size_t>(i + 1)], item);
        RemoveItem(items, i, Place{i + 1, 0}, tracked);
        // Visits the same index again, so the item that moved up can still join the run on its
        // left.
        --i;
        continue;
      }
      if (item.continuesPara && !item.lineBreak && i > 0) {
        const Item& left = items[static_cast<size_t>(i - 1)];
        RemoveItem(items, i, Place{i - 1, ItemLength(left)}, tracked);
        --i;
        continue;
      }
    }
    if (i > 0 && Joinable(items[static_cast<size_t>(i - 1)], item)) {
      Item& left = items[static_cast<size_t>(i - 1)];
      const int leftLength = ItemLength(left);
      left.text += item.text;
      // Done before the removal, which would put all places at the seam: joining "ab" and "cd"
      // turns offset 1 of "cd" into 3.
      for (Place* place : tracked)
        if (place->item == i) *place = Place{i - 1, leftLength + place->offset};
      RemoveItem(items, i, Place{i - 1, leftLength}, tracked);
      --i;
      continue;
    }
    const bool afterOwn = i > 0 && OwnParagraph(items[static_cast<size_t>(i - 1)]);
    if (item.continuesPara && (OwnParagraph(item) || afterOwn || (i == 0 && pageStart))) {
      item.continuesPara = false;
      item.lineBreak = false;
    }
  }
}

}  // namespace vlm::editor
