// Item properties: tags, pictures, bullets, lines, checkpoints, clear flags,
// and the switch of the whole page to Unicode.
#include "document/core/vdoc.h"
#include "editor/core/convert/unicode_conversion.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/model/doc_path.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

std::optional<std::string> EditorCore::ItemTag(const Position& at) const {
  if (!IsValidPosition(doc_, at)) return std::nullopt;
  const Document& doc = *Doc(at.path);
  // Guards a position in an empty document, which has no item to read. An item without a tag gives
  // an empty string, not nullopt.
  if (at.item >= doc.count()) return std::nullopt;
  return doc.item(at.item).tag;
}

bool EditorCore::SetItemTag(const Position& at, const std::string& tag) {
  return ModifyItem(at, [&](Item& item) {
    item.tag = tag;
    // A table's kind and background follow its tag.
    if (item.table) richdoc::ApplyTableTag(*item.table, tag, resolver_);
  });
}

// The setters for pictures, bullets and lines go through here, so they return false when the
// caret's item is of another kind and never write one kind's fields into another.
bool EditorCore::ModifyCaretItem(ItemKind kind, const std::function<void(Item&)>& change) {
  const Item* current = CaretItem();
  return current && current->kind == kind && ModifyItem(sel_.caret, change);
}

std::optional<PictureInfo> EditorCore::CurrentPictureInfo() const {
  const Item* item = CaretItem();
  if (!item || item->kind != ItemKind::Picture) return std::nullopt;
  PictureInfo info;
  info.name = item->text;
  info.graphic = item->graphic;
  info.align = item->align;
  info.tag = item->tag;
  info.width = item->width;
  info.height = item->height;
  info.spacing = item->spacing;
  info.marginLeft = item->marginLeft;
  info.marginTop = item->marginTop;
  info.marginRight = item->marginRight;
  info.marginBottom = item->marginBottom;
  info.fixedSize = item->fixedSize;
  return info;
}

bool EditorCore::SetCurrentPictureInfo(const PictureInfo& info) {
  // Refused before the item is looked at, so nothing is half applied.
  if (info.align < 0 || info.align > 10) return false;
  return ModifyCaretItem(ItemKind::Picture, [&](Item& item) {
    // The missing mark belongs to the old name and graphic, so it is cleared when either changes.
    // The test has to come before both are overwritten; a new size or margin alone leaves the
    // mark.
    if (item.text != info.name || !(item.graphic == info.graphic)) item.missing = false;
    item.text = info.name;
    item.graphic = info.graphic;
    item.align = info.align;
    item.tag = info.tag;
    item.width = info.width;
    item.height = info.height;
    item.spacing = info.spacing;
    item.marginLeft = info.marginLeft;
    item.marginTop = info.marginTop;
    item.marginRight = info.marginRight;
    item.marginBottom = info.marginBottom;
    item.fixedSize = info.fixedSize;
  });
}

std::optional<BulletInfo> EditorCore::CurrentBulletInfo() const {
  const Item* item = CaretItem();
  if (!item || item->kind != ItemKind::Bullet) return std::nullopt;
  // The values are given by position, so their order here must match the fields of BulletInfo.
  return BulletInfo{item->text, item->imageList, item->imageIndex, item->tag};
}

bool EditorCore::SetCurrentBulletInfo(const BulletInfo& info) {
  return ModifyCaretItem(ItemKind::Bullet, [&](Item& item) {
    item.text = info.text;
    item.imageList = info.imageList;
    item.imageIndex = info.imageIndex;
    item.tag = info.tag;
  });
}

std::optional<BreakInfo> EditorCore::CurrentBreakInfo() const {
  const Item* item = CaretItem();
  if (!item || item->kind != ItemKind::Break) return std::nullopt;
  return BreakInfo{item->lineColor, item->lineWidth, item->lineStyle, item->tag};
}

bool EditorCore::SetCurrentBreakInfo(const BreakInfo& info) {
  // A width of 0 is accepted; only a negative one is refused.
  if (info.width < 0) return false;
  return ModifyCaretItem(ItemKind::Break, [&](Item& item) {
    item.lineColor = info.color;
    item.lineWidth = info.width;
    item.lineStyle = info.style;
    item.tag = info.tag;
  });
}

namespace {

// An empty document counts as its own end. So does an empty last run at offset 0, where start and
// end are the same place.
bool AtDocumentEnd(const Document& doc, const Position& at) {
  return doc.count() == 0 || (at.item == doc.count() - 1 && at.offset == ItemLength(doc.item(at.item)));
}

}  // namespace

// At the very end of the document the checkpoint is the document's trailing one, because no item
// starts there. Elsewhere it is the one on the caret's item. SetCurrentCheckpoint makes the same
// choice, so what is set at a caret is what is read there.
std::optional<std::string> EditorCore::CurrentCheckpoint() const {
  const Document& doc = currentDocument();
  if (AtDocumentEnd(doc, sel_.caret)) return doc.trailingCheckpoint;
  return doc.item(sel_.caret.item).checkpoint;
}

bool EditorCore::SetCurrentCheckpoint(const std::optional<std::string>& name) {
  if (readOnly_) return false;
  const Document& doc = currentDocument();
  if (!AtDocumentEnd(doc, sel_.caret)) return ModifyItem(sel_.caret, [&](Item& item) { item.checkpoint = name; });
  // Setting the same name again succeeds without an undo step.
  if (doc.trailingCheckpoint == name) return true;
  Operation op(*this, "checkpoint");
  UndoRecord record;
  record.path = sel_.caret.path;
  // Copied before the name changes on the next line. The record holds the document's values and no
  // items, since none of them changes.
  record.values = static_cast<const richdoc::DocumentValues&>(doc);
  CaretDoc().trailingCheckpoint = name;
  // No item is added or removed, so the whole document is journaled with the same count before and
  // after.
  journal_.Record(record.path, 0, doc.count(), doc.count());
  undo_.Record(std::move(record));
  ++changes_;
  return true;
}

bool EditorCore::SetClearFlags(bool left, bool right) {
  if (!CaretItem()) return false;
  return ModifyItem(sel_.caret, [&](Item& item) {
    item.clearLeft = left;
    item.clearRight = right;
  });
}

bool EditorCore::ConvertEditorToUnicode(int codePage) {
  if (readOnly_) return false;
  // The conversion works on a copy, so the live items stay as they are until ReplaceItems puts the
  // new ones in.
  std::vector<Item> items = doc_.items();
  const bool changed = ConvertItemsToUnicode(items, codePage);
  MarkStylesUnicode(*styles_);
  // The styles are marked even when no item needed converting; in that case no undo step is made.
  if (!changed) return true;
  Operation op(*this, "unicode");
  // All top items are replaced at once, so the selection is saved first and set again by position
  // afterwards.
  const Selection keep = sel_;
  ReplaceItems({}, 0, doc_.count(), std::move(items));
  SetSelectionInternal(keep);
  return true;
}

}  // namespace vlm::editor
