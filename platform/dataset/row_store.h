// The rows and columns that a primary cursor and its clones share.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dataset/field_types.h"

namespace vlm {

// A record's values, one per column. Never changed in place: a post puts a
// new vector in, so a snapshot that still holds the old one keeps it.
using RowValues = std::shared_ptr<const std::vector<Value>>;

struct Row {
  RowValues values;
  bool deleted = false;
};
using RowPtr = std::shared_ptr<Row>;

// Where a table's rows stand in the file it was read from or last written
// to, kept by the file readers and writers so a save can copy the rows that
// did not change instead of encoding them again. Opaque here; a row counts
// as unchanged while its RowValues is the very one the file gave.
class StoredRows {
 public:
  virtual ~StoredRows() = default;
};

// A whole table in file order, as packet readers give it and writers take it.
struct TableContents {
  std::vector<FieldDef> fields;
  std::vector<RowValues> rows;
  std::shared_ptr<const StoredRows> stored = nullptr;  // null when unknown
};

// Column names hashed and compared ignoring ASCII case, so a look-up by a
// name as written (a walk over every record asks for several columns of each)
// makes no folded copy of it.
struct FoldedNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct FoldedNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class RowStore {
 public:
  explicit RowStore(TableContents contents);

  std::vector<FieldDef>& fields() { return fields_; }
  const std::vector<FieldDef>& fields() const { return fields_; }
  const std::vector<RowPtr>& rows() const { return rows_; }
  TableContents Contents() const;
  void SetStoredRows(std::shared_ptr<const StoredRows> stored) { stored_ = std::move(stored); }

  // Column number by name ignoring ASCII case; -1 when there is none.
  int FieldIndex(std::string_view name) const;

  // Puts the rows whose key (the first column, when it holds integers)
  // equals `key` into `found`, in file order; false when the table has no
  // key column.
  bool RowsWithKey(std::int64_t key, std::vector<Row*>& found);
  bool HasKeyColumn() const;

  void Insert(std::size_t at, RowPtr row);  // at >= size appends
  void Remove(const RowPtr& row);
  void Replace(Row& row, RowValues values);
  std::size_t NaturalIndexOf(const Row* row) const;

  // Change counters: rows added or removed, values of one column, any value.
  std::uint64_t structureVersion() const { return structure_; }
  std::uint64_t columnVersion(int column) const { return columnVersions_[column]; }
  std::uint64_t valueVersion() const { return values_; }
  // Each store made in this run has its own number, so a reader can tell
  // the table it read from a later one (opened again) at the same address.
  std::uint64_t serial() const { return serial_; }

 private:
  std::vector<FieldDef> fields_;
  std::vector<RowPtr> rows_;
  std::shared_ptr<const StoredRows> stored_;
  std::unordered_map<std::string, int, FoldedNameHash, FoldedNameEqual> columnByName_;
  std::uint64_t structure_ = 0, values_ = 0;
  std::vector<std::uint64_t> columnVersions_;
  const std::uint64_t serial_;
  std::unordered_map<std::int64_t, std::vector<Row*>> keyIndex_;
  std::uint64_t keyIndexStamp_ = ~std::uint64_t{0};
  bool keyIndexBuilt_ = false;
  int keyScans_ = 0;  // look-ups answered by a scan since the keys last changed
  std::mutex keyIndexMutex_;
};

}  // namespace vlm
