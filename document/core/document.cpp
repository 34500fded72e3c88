/*
 * Keeps the ordered items of a page or table cell and the links that join nested documents.
 * Copying an item clones its table, and each method here that puts items into a document runs
 * Adopt, which points the table at that document and gives it the same style sheet. parentDocument
 * climbs these links, while Walk descends through the cells. A table added directly through the
 * mutable items() bypasses Adopt.
 */
#include "document/core/document.h"

#include <iterator>
#include <stdexcept>

namespace vlm::richdoc {

TableHolder::TableHolder(const TableHolder& other) : table_(other.table_ ? other.table_->Clone() : nullptr) {}

TableHolder& TableHolder::operator=(const TableHolder& other) {
  if (this != &other) table_ = other.table_ ? other.table_->Clone() : nullptr;
  return *this;
}

TableHolder::~TableHolder() = default;

bool TableHolder::operator==(const TableHolder& other) const {
  if (!table_ || !other.table_) return table_ == other.table_;
  return *table_ == *other.table_;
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

Item TableItem(int rows, int cols, const SharedStyleSheet& styles) {
  Item item(ItemKind::Table);
  item.table = std::make_unique<Table>(rows, cols, styles);
  return item;
}

Document::Document(SharedStyleSheet styles) : styles_(std::move(styles)) {
  // styleSheet() dereferences the pointer unchecked, so a null argument is replaced by a new
  // default sheet.
  if (!styles_) styles_ = std::make_shared<StyleSheet>();
}

Document::Document(Document&& other) noexcept { *this = std::move(other); }

Document& Document::operator=(Document&& other) noexcept {
  items_ = std::move(other.items_);
  // `other` is left without a sheet and needs a new value before styleSheet() is called on it.
  styles_ = std::move(other.styles_);
  static_cast<DocumentValues&>(*this) = std::move(other);
  // The owner link belongs to the place, not to the content: a cell keeps its table.
  for (Item& item : items_) Adopt(item);
  return *this;
}

Document::~Document() = default;

Document Document::Clone() const {
  Document copy(styles_);
  static_cast<DocumentValues&>(copy) = *this;
  for (const Item& item : items_) copy.Append(item);
  return copy;
}

void Document::SetStyles(SharedStyleSheet styles) {
  styles_ = std::move(styles);
  for (Item& item : items_)
    if (item.table) item.table->SetStyles(styles_);
}

Document* Document::parentDocument() const { return ownerTable_ ? ownerTable_->owner() : nullptr; }

// The link holds the document's address, not the item's, so items may shift within the vector
// without being adopted again.
void Document::Adopt(Item& item) {
  if (!item.table) return;
  item.table->owner_ = this;
  if (item.table->styles_ != styles_) item.table->SetStyles(styles_);
}

Item& Document::Append(Item item) {
  items_.push_back(std::move(item));
  Adopt(items_.back());
  return items_.back();
}

Item& Document::Insert(int index, Item item) {
  if (index < 0 || index > count()) throw std::out_of_range("item index");
  auto it = items_.insert(items_.begin() + index, std::move(item));
  Adopt(*it);
  return *it;
}

void Document::Delete(int index) {
  if (index < 0 || index >= count()) throw std::out_of_range("item index");
  items_.erase(items_.begin() + index);
}

// Replacing two of five items at index 1 with three new ones returns old items 1 and 2 and leaves
// six. Tables in the returned items still name this document as owner until another document
// adopts them.
std::vector<Item> Document::Splice(int index, int count, std::vector<Item> items) {
  if (index < 0 || count < 0 || index + count > this->count()) throw std::out_of_range("item range");
  const auto first = items_.begin() + index;
  std::vector<Item> removed(std::make_move_iterator(first), std::make_move_iterator(first + count));
  if (static_cast<size_t>(count) == items.size()) {
    std::move(items.begin(), items.end(), first);
  } else {
    items_.erase(first, first + count);
    // erase invalidated `first`, so the position is computed afresh.
    items_.insert(items_.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  for (size_t i = 0; i < items.size(); ++i) Adopt(items_[static_cast<size_t>(index) + i]);
  return removed;
}

void Document::Clear() {
  items_.clear();
  trailingCheckpoint.reset();
}

// Ends out of range are clamped: with five items, (-2, 9) copies 0 to 4, and a range that ends
// before it starts gives an empty fragment.
Document Document::CopyRange(int first, int last) const {
  Document fragment(styles_);
  if (first < 0) first = 0;
  if (last >= count()) last = count() - 1;
  for (int i = first; i <= last; ++i) fragment.Append(items_[static_cast<size_t>(i)]);
  if (fragment.count() > 0) fragment.items_.front().continuesPara = false;
  return fragment;
}

void Document::InsertFragment(int index, const Document& fragment) {
  if (index < 0 || index > count()) throw std::out_of_range("item index");
  // The fragment must be another document, because Insert can reallocate the vector this loop
  // reads.
  for (const Item& item : fragment.items()) Insert(index++, item);
}

namespace {

// Visits a table's item before its cells, row by row. The visitor must not add or remove items in
// `doc`, since the loop holds iterators into them.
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

bool Document::operator==(const Document& o) const {
  // The cast selects the comparison of the base values; without it this operator would call
  // itself.
  return items_ == o.items_ && static_cast<const DocumentValues&>(*this) == o;
}

}  // namespace vlm::richdoc
