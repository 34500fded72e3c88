// A cursor over an in-memory table: the primary cursor that opens a table,
// clones that share its rows (each with its own position, order, filter and
// busy mark), and snapshots, which are independent copies.
//
//   Dataset pages;  pages.Open(contents);
//   Dataset lookup; lookup.CloneCursor(pages);
//   if (lookup.Locate("W_ID", 22)) lookup.FieldByName("W_NAME").AsString();
//   pages.Edit(); pages.FieldByName("W_Changed").SetBoolean(true); pages.Post();
//
// A post through any cursor is seen by all others at once. Events fire on a
// primary only; moves and edits through a clone fire none.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dataset/field.h"
#include "platform/dataset/row_store.h"

namespace vlm {

enum class DatasetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
  bool caseInsensitive = false;
};

struct DatasetEvents {
  std::function<void(Dataset&)> afterOpen, beforeClose, beforeEdit, beforePost, afterPost, beforeDelete, onNewRecord,
      beforeScroll, afterScroll;
  // After every move and every field change; `field` is null for a move or a
  // change of the whole record. Quiet while controls are disabled.
  std::function<void(Dataset&, const FieldDef* field)> onDataChange;
};

// A control that shows the current record (the page editor over W_PAGE).
// It is told when the record it shows changed and asked to write its
// content back before a post; both stay quiet while controls are disabled.
class DataLink {
 public:
  virtual ~DataLink() = default;
  virtual void RecordChanged(Dataset& dataset) {}
  virtual void UpdateRecord(Dataset& dataset) {}
};

// A place in the table that survives inserts and reordering.
class Bookmark {
 public:
  Bookmark() = default;

 private:
  friend class Dataset;
  explicit Bookmark(const RowPtr& row) : row_(row) {}
  std::weak_ptr<Row> row_;
};

class Dataset;

// Switches a cursor's filter off (and forgets it) when the scope ends.
class [[nodiscard]] FilterScope {
 public:
  explicit FilterScope(Dataset& dataset) : dataset_(&dataset) {}
  FilterScope(FilterScope&& other) noexcept : dataset_(other.dataset_) { other.dataset_ = nullptr; }
  FilterScope(const FilterScope&) = delete;
  FilterScope& operator=(const FilterScope&) = delete;
  FilterScope& operator=(FilterScope&&) = delete;
  ~FilterScope();

 private:
  Dataset* dataset_;
};

class Dataset {
 public:
  Dataset();
  ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  // Opening and closing. Open takes a whole table (a packet reader's result),
  // stands on the first record and fires afterOpen.
  void Open(TableContents contents);
  void CreateDataSet(std::vector<FieldDef> fields) { Open({std::move(fields), {}}); }
  void Close();  // fires beforeClose; a pending edit is cancelled
  bool Active() const { return state_ != DatasetState::Inactive; }
  DatasetState State() const { return state_; }
  // Every record in file order, whatever this cursor's order and filter.
  TableContents Contents() const;
  // Where the rows now stand on disk, after a file writer saved them (a
  // remembered place, not a value: every cursor of the table shares it).
  void RememberStoredRows(std::shared_ptr<const StoredRows> stored) const;
  // Grows with every post and delete through any cursor of the table.
  std::uint64_t ChangeStamp() const { return store_ ? store_->valueVersion() : 0; }
  // Finer stamps for a reader of some columns: the table (each opened one
  // has its own number), rows added or removed, one column's values.
  std::uint64_t TableNumber() const { return store_ ? store_->serial() : 0; }
  std::uint64_t RowsStamp() const { return store_ ? store_->structureVersion() : 0; }
  std::uint64_t ColumnStamp(int column) const { return store_ ? store_->columnVersion(column) : 0; }

  // Shares the rows of `source`, which must be open; no order, no filter.
  void CloneCursor(const Dataset& source);
  // Shares the rows of `source` in its order (its index, not its filter),
  // on the first record. The order is taken over when `source` is up to
  // date, so the cursors a build makes for its threads sort nothing again.
  void CloneCursorInOrder(const Dataset& source);
  // An independent copy: later posts to either side are not seen by the other.
  std::unique_ptr<Dataset> Snapshot() const;

  // Columns. Names are matched ignoring ASCII case.
  const std::vector<FieldDef>& FieldDefs() const;
  int FieldCount() const { return static_cast<int>(FieldDefs().size()); }
  Field FieldByName(std::string_view name);  // throws DatasetError when absent
  std::optional<Field> FindField(std::string_view name);
  bool HasField(std::string_view name) const;
  Field Fields(int column);

  // Moving. Moving while editing posts first.
  void First();
  void Last();
  void Next();
  void Prior();
  bool Eof();
  bool Bof();
  bool IsEmpty() { return RecordCount() == 0; }
  int RecordCount();
  int RecNo();  // 1-based; 0 when there is no record
  void SetRecNo(int recNo);
  Bookmark GetBookmark();
  bool GotoBookmark(const Bookmark& bookmark);

  // Editing.
  void Edit();
  void Append();
  void Insert();  // before the current record in file order
  void Post();
  void Cancel();
  void Delete();
  // Puts `value` into `column` of every record for which `change` holds of
  // its value there, as Edit and Post of each would, but firing no events.
  // The records' new values are copied on up to `threads` threads: copying
  // every record of a large table is most of the work of such a change.
  void SetColumnWhere(int column, const Value& value, const std::function<bool(const FieldValue&)>& change,
                      int threads);

  // Order by one column, nulls first; "" for file order.
  void SetIndexFieldNames(std::string_view fieldName);
  const std::string& IndexFieldNames() const { return indexName_; }

  // Finds the first record, in this cursor's order and filter, whose columns
  // (names separated by ";") equal the values, and moves there. False leaves
  // the cursor where it was. A search on the table's integer key column
  // (its first column) takes a hash look-up.
  bool Locate(std::string_view fieldNames, const std::vector<Value>& values, LocateOptions options = {});
  bool Locate(std::string_view fieldName, const Value& value, LocateOptions options = {}) {
    return Locate(fieldName, std::vector<Value>{value}, options);
  }

  // Filters are predicates, never parsed expressions. Switching a filter on
  // (or changing it while on) moves to the first record that passes.
  void SetFilter(RowPredicate predicate);
  void SetFiltered(bool on);
  bool Filtered() const { return filtered_; }
  FilterScope ScopedFilter(RowPredicate predicate);

  // General-purpose integer tag (the busy mark lives here).
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // Nested: data-change notices stay quiet until the outermost enable, which
  // sends one.
  void DisableControls() { ++controlsDisabled_; }
  void EnableControls();
  bool ControlsDisabled() const { return controlsDisabled_ > 0; }

  DatasetEvents events;

  // Links of the primary cursor; a clone tells none.
  void AddDataLink(DataLink* link);
  void RemoveDataLink(DataLink* link);

  // For Field.
  FieldValue ReadColumn(int column);
  void WriteColumn(int column, const Value& value);
  FieldDef& MutableFieldDef(int column);

 private:
  struct ViewStamp {
    const RowStore* store = nullptr;
    std::uint64_t structure = 0, index = 0, values = 0, filter = 0;
    bool operator==(const ViewStamp&) const = default;
  };

  void RequireActive() const;
  void CheckBrowseMode();
  void Sync();
  void StandOnFirstRecord();  // after the rows or the cursor's settings were replaced
  ViewStamp CurrentStamp() const;
  void MoveTo(int pos);
  int PositionOf(const Row* row);
  void Fire(const std::function<void(Dataset&)>& handler);
  void NotifyDataChange(const FieldDef* field);
  void NotifyRecordChanged();
  void StartInsert(std::size_t naturalIndex);
  const std::vector<Value>& CurrentValues();
  int ColumnNamed(std::string_view name);

  std::shared_ptr<RowStore> store_;
  DatasetState state_ = DatasetState::Inactive;
  bool clone_ = false;

  // The cursor's order and filter over the shared rows, rebuilt when the
  // rows it depends on change.
  std::vector<RowPtr> view_;
  ViewStamp stamp_;
  std::unordered_map<const Row*, int> positionOf_;
  bool positionsValid_ = false;
  int positionScans_ = 0;  // look-ups answered by a scan since the view changed

  RowPtr current_;
  int pos_ = 0;
  bool bof_ = true, eof_ = true;

  std::vector<Value> buffer_;  // the record being edited or inserted
  RowPtr editRow_;
  std::size_t insertAt_ = 0;

  int indexColumn_ = -1;
  std::string indexName_;
  RowPredicate filter_;
  bool filtered_ = false;
  std::uint64_t filterVersion_ = 0;

  // Columns found by name lately, by where the name's text stands: a walk
  // over every record asks for the same few names (literals) for each.
  struct NameHit {
    const char* text = nullptr;
    std::size_t size = 0;
    std::uint64_t table = 0;  // the store's serial
    int column = -1;
  };
  std::array<NameHit, 16> nameHits_{};

  int tag_ = 0;
  int controlsDisabled_ = 0;
  std::vector<DataLink*> links_;
};

}  // namespace vlm
