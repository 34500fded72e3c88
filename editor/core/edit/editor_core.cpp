/*
 * Applies edits to the page document and keeps selection, undo, change journal and events in step
 * with it. An edit copies items with Take, alters the copy and hands it to Put, which narrows the
 * difference and passes it to ReplaceItems; that splices the document, records the inverse and
 * raises changes_. An Operation around the edit opens and closes the undo group and compares
 * changes_ to decide whether to report a change. Undo and redo run the same records through
 * SwapRecord instead, and report for themselves.
 */
#include "editor/core/edit/editor_core.h"

#include <iterator>

#include "editor/core/model/doc_path.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;

// Members are initialised in declaration order, so styles_ must stay declared ahead of doc_, which
// is built from it.
EditorCore::EditorCore(richdoc::SharedStyleSheet styles) : styles_(std::move(styles)), doc_(styles_) {}

void EditorCore::SetDocument(Document document) {
  document.SetStyles(styles_);
  doc_ = std::move(document);
  undo_.Clear();
  sel_ = Selection{};
  typingStyle_.reset();
  modified_ = false;
  journal_.RecordAll();
  ++changes_;
  if (events_.onChange && suspended_ == 0) events_.onChange();
  NotifyCaret();
}

void EditorCore::SetMargins(int left, int top, int right, int bottom) {
  doc_.leftMargin = left;
  doc_.topMargin = top;
  doc_.rightMargin = right;
  doc_.bottomMargin = bottom;
  journal_.RecordAll();
}

EditorCore::Operation::Operation(EditorCore& core, const std::string& name)
    : core_(core), changesBefore_(core.changes_) {
  ++core_.operationDepth_;
  core_.undo_.Begin(name, core_.sel_);
}

EditorCore::Operation::~Operation() {
  core_.undo_.End(core_.sel_);
  --core_.operationDepth_;
  // An operation that replaced nothing leaves changes_ as it was, so it neither marks the page
  // modified nor raises onChange.
  if (core_.changes_ != changesBefore_) {
    core_.modified_ = true;
    if (core_.suspended_ > 0)
      core_.changedWhileSuspended_ = true;
    else if (core_.events_.onChange)
      core_.events_.onChange();
  }
  // Operations nest; the style events wait for the outermost one, when the edit is complete.
  if (core_.operationDepth_ == 0) core_.NotifyCaret();
}

void EditorCore::BeginUndoGroup(const std::string& name) { undo_.Begin(name, sel_); }

void EditorCore::EndUndoGroup() { undo_.End(sel_); }

void EditorCore::ResumeUpdates() {
  // Suspensions nest too: only the call that brings the count to 0 goes on, and a call without a
  // matching suspension does nothing.
  if (suspended_ == 0 || --suspended_ > 0) return;
  if (changedWhileSuspended_ && events_.onChange) events_.onChange();
  changedWhileSuspended_ = false;
  if (view_) view_->Repaint();
}

richdoc::Document* EditorCore::ResolvePathOf(const DocPath& path) { return ResolvePath(doc_, path); }

const richdoc::Document* EditorCore::Doc(const DocPath& path) const { return ResolvePath(doc_, path); }

const Item* EditorCore::CaretItem() const {
  const Document* doc = Doc(sel_.caret.path);
  // The caret's item index can equal the item count, as in an empty document, so this has to be
  // tested before the item is read.
  if (!doc || sel_.caret.item >= doc->count()) return nullptr;
  return &doc->item(sel_.caret.item);
}

bool EditorCore::ValidStyle(int styleNo) const {
  return styleNo >= 0 && styleNo < static_cast<int>(styles_->textStyles.size());
}

std::pair<Position, Position> EditorCore::Ordered() const {
  if (Before(sel_.caret, sel_.anchor)) return {sel_.caret, sel_.anchor};
  return {sel_.anchor, sel_.caret};
}

int EditorCore::ParagraphStart(const Document& doc, int index) {
  while (index > 0 && doc.item(index).continuesPara) --index;
  return index;
}

int EditorCore::ParagraphEnd(const Document& doc, int index) {
  while (index + 1 < doc.count() && doc.item(index + 1).continuesPara) ++index;
  return index;
}

EditorCore::Stretch EditorCore::Take(const DocPath& path, int first, int last) {
  const Document& doc = *Doc(path);
  Stretch stretch;
  stretch.path = path;
  stretch.first = std::max(0, first);
  last = std::min(last, doc.count() - 1);
  // A last index before the first gives an empty stretch, which Put can use as a pure insertion.
  stretch.count = std::max(0, last - stretch.first + 1);
  stretch.items.assign(doc.items().begin() + stretch.first, doc.items().begin() + stretch.first + stretch.count);
  return stretch;
}

void EditorCore::Put(Stretch& stretch, const Tracked& tracked) {
  // Tidying works on stretch indexes and may move the tracked places, so they are shifted to
  // document indexes only afterwards.
  Tidy(stretch.items, stretch.first == 0, tracked);
  for (Place* place : tracked) place->item += stretch.first;
  // Only the items that differ are replaced, so a step keeps no more than it changed.
  const Document& doc = *Doc(stretch.path);
  auto& items = stretch.items;
  int same = 0;
  const int size = static_cast<int>(items.size());
  while (same < size && same < stretch.count && items[static_cast<size_t>(same)] == doc.item(stretch.first + same))
    ++same;
  // The common tail may not overlap the common head, hence the limits less `same`. With first 4,
  // five old items, six new ones, a head of 2 and a tail of 3, one item is inserted at index 6 and
  // none is removed.
  int sameEnd = 0;
  while (sameEnd < size - same && sameEnd < stretch.count - same &&
         items[static_cast<size_t>(size - 1 - sameEnd)] == doc.item(stretch.first + stretch.count - 1 - sameEnd))
    ++sameEnd;
  if (same == size && size == stretch.count) return;
  std::vector<Item> changed(std::make_move_iterator(items.begin() + same),
                            std::make_move_iterator(items.end() - sameEnd));
  ReplaceItems(stretch.path, stretch.first + same, stretch.count - same - sameEnd, std::move(changed));
}

void EditorCore::ReplaceItems(const DocPath& path, int index, int count, std::vector<Item> items) {
  Document& doc = *Doc(path);
  UndoRecord record;
  record.path = path;
  record.index = index;
  record.count = static_cast<int>(items.size());
  journal_.Record(path, index, count, record.count);
  // Splice hands back the items it took out. The record thus holds the old items and the count of
  // the new ones, which is all that undoing needs.
  record.items = doc.Splice(index, count, std::move(items));
  undo_.Record(std::move(record));
  ++changes_;
}

bool EditorCore::ModifyItem(const Position& at, const std::function<void(Item&)>& change) {
  if (readOnly_ || !IsValidPosition(doc_, at)) return false;
  const Document& doc = *Doc(at.path);
  if (at.item >= doc.count()) return false;
  Item changed = doc.item(at.item);
  change(changed);
  // A change without effect still succeeds, but adds no undo step and raises no event.
  if (changed == doc.item(at.item)) return true;
  Operation op(*this, "modify");
  std::vector<Item> items;
  items.push_back(std::move(changed));
  ReplaceItems(at.path, at.item, 1, std::move(items));
  return true;
}

void EditorCore::SwapRecord(UndoRecord& record) {
  Document& doc = *Doc(record.path);
  if (record.values) {
    // Swapping leaves the former values in the record, so the same record serves the opposite
    // step.
    std::swap(static_cast<richdoc::DocumentValues&>(doc), *record.values);
    journal_.Record(record.path, 0, doc.count(), doc.count());
    return;
  }
  const int count = static_cast<int>(record.items.size());
  journal_.Record(record.path, record.index, record.count, count);
  // If 2 items had been replaced by 3, undo takes out 3 and puts back 2; the record then holds
  // those 3 items and count 2, ready for redo.
  record.items = doc.Splice(record.index, record.count, std::move(record.items));
  record.count = count;
}

bool EditorCore::Undo() { return StepHistory(true); }

bool EditorCore::Redo() { return StepHistory(false); }

bool EditorCore::StepHistory(bool back) {
  if (readOnly_) return false;
  // An Operation would open a new undo group here, so the counting and the change event are done
  // by hand below.
  const auto swap = [this](UndoRecord& record) { SwapRecord(record); };
  const auto restore = back ? undo_.Undo(swap) : undo_.Redo(swap);
  if (!restore) return false;
  SetSelectionInternal(*restore);
  ++changes_;
  modified_ = true;
  if (suspended_ > 0)
    changedWhileSuspended_ = true;
  else if (events_.onChange)
    events_.onChange();
  NotifyCaret();
  return true;
}

void EditorCore::SetSelectionInternal(const Selection& sel) {
  // If either end is no longer a valid place, the whole selection falls back to the start of the
  // page.
  sel_ = IsValidPosition(doc_, sel.anchor) && IsValidPosition(doc_, sel.caret) ? sel : Selection{};
  if (sel_.cells) {
    // A cell range that reaches beyond its table is dropped, while the anchor and caret stay.
    const richdoc::Table* table = TableAt(sel_.cells->table);
    if (!table || sel_.cells->bottom >= table->rowCount() || sel_.cells->right >= table->colCount()) sel_.cells.reset();
  }
  typingStyle_.reset();
}

void EditorCore::NotifyCaret() {
  const int text = CurrentTextStyle();
  const int para = CurrentParaStyle();
  if (text != shownTextStyle_) {
    // Stored before the callback, so that a notification raised from inside it finds the style
    // already shown and does not repeat the event.
    shownTextStyle_ = text;
    if (events_.onCurrentTextStyleChanged) events_.onCurrentTextStyleChanged(text);
  }
  if (para != shownParaStyle_) {
    shownParaStyle_ = para;
    if (events_.onCurrentParaStyleChanged) events_.onCurrentParaStyleChanged(para);
  }
}

}  // namespace vlm::editor
