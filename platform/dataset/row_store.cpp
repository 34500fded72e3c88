#include "platform/dataset/row_store.h"

#include <algorithm>
#include <atomic>

#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

std::uint64_t NextStoreSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

std::size_t FoldedNameHash::operator()(std::string_view name) const {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211ULL;
  return static_cast<std::size_t>(hash);
}

bool FoldedNameEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

RowStore::RowStore(TableContents contents)
    : fields_(std::move(contents.fields)), stored_(std::move(contents.stored)), serial_(NextStoreSerial()) {
  rows_.reserve(contents.rows.size());
  for (RowValues& values : contents.rows) rows_.push_back(std::make_shared<Row>(Row{std::move(values)}));
  for (std::size_t i = 0; i < fields_.size(); ++i) columnByName_.emplace(fields_[i].name, static_cast<int>(i));
  columnVersions_.assign(fields_.size(), 0);
}

TableContents RowStore::Contents() const {
  TableContents contents{fields_, {}, stored_};
  contents.rows.reserve(rows_.size());
  for (const RowPtr& row : rows_) contents.rows.push_back(row->values);
  return contents;
}

int RowStore::FieldIndex(std::string_view name) const {
  auto it = columnByName_.find(name);
  return it == columnByName_.end() ? -1 : it->second;
}

bool RowStore::HasKeyColumn() const { return !fields_.empty() && StorageOf(fields_[0].type) == StorageKind::Integer; }

bool RowStore::RowsWithKey(std::int64_t key, std::vector<Row*>& found) {
  found.clear();
  if (!HasKeyColumn()) return false;
  // Cursors of one table on several threads (a build's workers, each with
  // its own clone) look up together; the index is built by one of them.
  const std::lock_guard lock(keyIndexMutex_);
  const std::uint64_t stamp = structure_ * 1'000'003 + columnVersions_[0];
  if (stamp != keyIndexStamp_) {
    keyIndex_.clear();
    keyIndexBuilt_ = false;
    keyScans_ = 0;
    keyIndexStamp_ = stamp;
  }
  // The first look-ups after rows came or went or a key changed scan the
  // rows: a build after one edit makes a few, and an index over a large
  // table costs as much as dozens of scans (an allocation for every key).
  // Later look-ups, until the next such change, take one hash probe each.
  constexpr int kScansBeforeIndex = 32;
  if (!keyIndexBuilt_ && keyScans_ < kScansBeforeIndex) {
    ++keyScans_;
    for (const RowPtr& row : rows_)
      if (const std::int64_t* k = (*row->values)[0].AsIntegerPtr(); k && *k == key) found.push_back(row.get());
    return true;
  }
  if (!keyIndexBuilt_) {
    keyIndex_.reserve(rows_.size());
    for (const RowPtr& row : rows_)
      if (const std::int64_t* k = (*row->values)[0].AsIntegerPtr()) keyIndex_[*k].push_back(row.get());
    keyIndexBuilt_ = true;
  }
  if (auto it = keyIndex_.find(key); it != keyIndex_.end()) found = it->second;
  return true;
}

void RowStore::Insert(std::size_t at, RowPtr row) {
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows_.size())), std::move(row));
  ++structure_;
  ++values_;
}

void RowStore::Remove(const RowPtr& row) {
  auto it = std::find(rows_.begin(), rows_.end(), row);
  if (it == rows_.end()) return;
  row->deleted = true;
  rows_.erase(it);
  ++structure_;
  ++values_;
}

void RowStore::Replace(Row& row, RowValues values) {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (!((*row.values)[i] == (*values)[i])) ++columnVersions_[i];
  row.values = std::move(values);
  ++values_;
}

std::size_t RowStore::NaturalIndexOf(const Row* row) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].get() == row) return i;
  return rows_.size();
}

}  // namespace vlm
