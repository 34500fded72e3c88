/*
 * Gives rich documents their value behaviour: deep copies, moves, comparison, edits by index and a
 * walk through nested tables. A document holds its items, an item may own a table, and the table's
 * cells may hold further documents. Items that enter by Append, Insert or a move pass through
 * Adopt, which links their table back to the document and gives it the same style sheet. That
 * sheet is shared by pointer, so clones and copied ranges use the one of their source.
 */
#include "platform/richdoc/document.h"

#include <stdexcept>

namespace vlm::richdoc {

// Starts from the members' defaults and leaves the copying to the assignment, so the field list is
// written only once.
Item::Item(const Item& other) { *this = other; }

// The table is cloned first and put in place last. A clone that throws leaves this item unchanged,
// and an item from inside this item's own table can be assigned, since the old table lives until
// everything is read. A new field must be added here and in operator==.
Item& Item::operator=(const Item& other) {
  if (this == &other) return *this;
  std::unique_ptr<Table> copy = other.table ? other.table->Clone() : nullptr;
  kind = other.kind;
  paraStyle = other.paraStyle;
  continuesPara = other.continuesPara;
  lineBreak = other.lineBreak;
  pageBreakBefore = other.pageBreakBefore;
  clearLeft = other.clearLeft;
  clearRight = other.clearRight;
  wide = other.wide;
  tag = other.tag;
  checkpoint = other.checkpoint;
  hint = other.hint;
  text = other.text;
  textStyle = other.textStyle;
  styleName = other.styleName;
  align = other.align;
  hot = other.hot;
  width = other.width;
  height = other.height;
  vShift = other.vShift;
  vShiftPercent = other.vShiftPercent;
  spacing = other.spacing;
  borderWidth = other.borderWidth;
  noSizeOption = other.noSizeOption;
  fixedSize = other.fixedSize;
  graphic = other.graphic;
  missing = other.missing;
  imageList = other.imageList;
  imageIndex = other.imageIndex;
  lineColor = other.lineColor;
  lineWidth = other.lineWidth;
  lineStyle = other.lineStyle;
  listNo = other.listNo;
  listLevel = other.listLevel;
  startFrom = other.startFrom;
  resetNumbering = other.resetNumbering;
  table = std::move(copy);
  return *this;
}

Item::~Item() = default;

// Tables are compared by content, not by address: both items have none, or both have one and the
// two are equal.
bool Item::operator==(const Item& o) const {
  const bool sameTable = (!table && !o.table) || (table && o.table && *table == *o.table);
  return sameTable && kind == o.kind && paraStyle == o.paraStyle && continuesPara == o.continuesPara &&
         lineBreak == o.lineBreak && pageBreakBefore == o.pageBreakBefore && clearLeft == o.clearLeft &&
         clearRight == o.clearRight && wide == o.wide && tag == o.tag && checkpoint == o.checkpoint &&
         hint == o.hint && text == o.text && textStyle == o.textStyle && styleName == o.styleName &&
         align == o.align && hot == o.hot && width == o.width && height == o.height && vShift == o.vShift &&
         vShiftPercent == o.vShiftPercent && spacing == o.spacing && borderWidth == o.borderWidth &&
         noSizeOption == o.noSizeOption && fixedSize == o.fixedSize && graphic == o.graphic &&
         missing == o.missing && imageList == o.imageList && imageIndex == o.imageIndex &&
         lineColor == o.lineColor && lineWidth == o.lineWidth && lineStyle == o.lineStyle &&
         listNo == o.listNo && listLevel == o.listLevel && startFrom == o.startFrom &&
         resetNumbering == o.resetNumbering;
}

Item TextItem(std::string text, int textStyle, int paraStyle, bool continuesPara) {
  Item item(ItemKind::Text);
  item.text = std::move(text);
  item.textStyle = textStyle;
  item.paraStyle = paraStyle;
  item.continuesPara = continuesPara;
  return item;
}

Item PictureItem(std::string name, bool hot) {
  Item item(ItemKind::Picture);
  item.text = std::move(name);
  item.hot = hot;
  return item;
}

// The styles given here last only until the item joins a document with another sheet, because
// Adopt then replaces them.
Item TableItem(int rows, int cols, const SharedStyleSheet& styles) {
  Item item(ItemKind::Table);
  item.table = std::make_unique<Table>(rows, cols, styles);
  return item;
}

// A null sheet is replaced by an empty one, so a newly constructed document has a sheet to hand to
// its tables.
Document::Document(SharedStyleSheet styles) : styles_(std::move(styles)) {
  if (!styles_) styles_ = std::make_shared<StyleSheet>();
}

Document::Document(Document&& other) noexcept { *this = std::move(other); }

// The moved tables still point to the old document until the loop at the end adopts them. The
// source is left without a style sheet.
Document& Document::operator=(Document&& other) noexcept {
  items_ = std::move(other.items_);
  styles_ = std::move(other.styles_);
  color = other.color;
  backgroundPicture = std::move(other.backgroundPicture);
  backgroundStyle = other.backgroundStyle;
  leftMargin = other.leftMargin;
  topMargin = other.topMargin;
  rightMargin = other.rightMargin;
  bottomMargin = other.bottomMargin;
  trailingCheckpoint = std::move(other.trailingCheckpoint);
  // The owner link belongs to the place, not to the content: a cell keeps its table.
  for (Item& item : items_) Adopt(item);
  return *this;
}

Document::~Document() = default;

// Append takes its item by value, so each table is cloned along with its item. The link to an
// owning table is not copied: the clone stands on its own.
Document Document::Clone() const {
  Document copy(styles_);
  copy.color = color;
  copy.backgroundPicture = backgroundPicture;
  copy.backgroundStyle = backgroundStyle;
  copy.leftMargin = leftMargin;
  copy.topMargin = topMargin;
  copy.rightMargin = rightMargin;
  copy.bottomMargin = bottomMargin;
  copy.trailingCheckpoint = trailingCheckpoint;
  for (const Item& item : items_) copy.Append(item);
  return copy;
}

// Passes the sheet on to each table, so that nested content does not keep using the old one.
void Document::SetStyles(SharedStyleSheet styles) {
  styles_ = std::move(styles);
  for (Item& item : items_)
    if (item.table) item.table->SetStyles(styles_);
}

// Climbs one level, from a cell's document through its table to the document that holds the table;
// null when no table owns this one.
Document* Document::parentDocument() const { return ownerTable_ ? ownerTable_->owner() : nullptr; }

void Document::Adopt(Item& item) {
  if (!item.table) return;
  item.table->owner_ = this;
  // Compares the pointers, so a table that already shares this sheet is not walked again.
  if (item.table->styles_ != styles_) item.table->SetStyles(styles_);
}

Item& Document::Append(Item item) {
  items_.push_back(std::move(item));
  Adopt(items_.back());
  return items_.back();
}

Item& Document::Insert(int index, Item item) {
  // An index equal to the count is valid and appends; Delete refuses it, since no item stands
  // there.
  if (index < 0 || index > count()) throw std::out_of_range("item index");
  auto it = items_.insert(items_.begin() + index, std::move(item));
  Adopt(*it);
  return *it;
}

void Document::Delete(int index) {
  if (index < 0 || index >= count()) throw std::out_of_range("item index");
  items_.erase(items_.begin() + index);
}

// Drops the content only: colour, background, margins and styles stay.
void Document::Clear() {
  items_.clear();
  trailingCheckpoint.reset();
}

// Both ends are included and clamped: with five items, -1 to 9 copies items 0 to 4. A first beyond
// last gives an empty fragment.
Document Document::CopyRange(int first, int last) const {
  Document fragment(styles_);
  if (first < 0) first = 0;
  if (last >= count()) last = count() - 1;
  for (int i = first; i <= last; ++i) fragment.Append(items_[static_cast<size_t>(i)]);
  // The item that this one continued may lie outside the range, so the fragment's first item has
  // to begin a paragraph itself.
  if (fragment.count() > 0) fragment.items_.front().continuesPara = false;
  return fragment;
}

// The index moves on with each insertion, so three items inserted at 2 land at 2, 3 and 4 in their
// order. The fragment must be a different document, because its items are read while this one's
// list grows.
void Document::InsertFragment(int index, const Document& fragment) {
  if (index < 0 || index > count()) throw std::out_of_range("item index");
  for (const Item& item : fragment.items()) Insert(index++, item);
}

namespace {

// One template serves both the const and the changeable walk. An item is visited before the cells
// of its table, which follow row by row one level deeper; cells without a document are skipped.
// The visitor may change an item but must not add or remove items in the list being walked.
template <class Doc, class Visit>
void WalkItems(Doc& doc, const Visit& visit, int depth) {
  for (auto& item : doc.items()) {
    visit(doc, item, depth);
    if (!item.table) continue;
    for (auto& row : item.table->rows)
      for (auto& cell : row.cells)
        if (cell.document) WalkItems(*cell.document, visit, depth + 1);
  }
}

}  // namespace

void Document::Walk(const std::function<void(Document&, Item&, int)>& visit) { WalkItems(*this, visit, 0); }

void Document::Walk(const std::function<void(const Document&, const Item&, int)>& visit) const {
  WalkItems(*this, visit, 0);
}

// Style sheet and owner are left out, so documents with the same content are equal even if their
// sheets differ.
bool Document::operator==(const Document& o) const {
  return items_ == o.items_ && color == o.color && backgroundPicture == o.backgroundPicture &&
         backgroundStyle == o.backgroundStyle && leftMargin == o.leftMargin && topMargin == o.topMargin &&
         rightMargin == o.rightMargin && bottomMargin == o.bottomMargin &&
         trailingCheckpoint == o.trailingCheckpoint;
}

}  // namespace vlm::richdoc
