/*
 * Moves a cursor over the rows of a store that clones can share, through a filtered and ordered
 * view of them. Operations that need the view call Sync first, which rebuilds it when the stamp of
 * store versions and filter has changed, so another cursor's changes show up at the next use.
 * Edits go to a buffer that Post hands to the store and Cancel drops; moving the cursor posts a
 * pending edit first. Handlers and links are told of changes, though never by a clone, and links
 * and data-change notices rest while controls are disabled.
 */
#include "platform/dataset/dataset.h"

#include <algorithm>

#include "platform/dataset/dataset_error.h"
#include "platform/dataset/row_parts.h"

namespace vlm {
namespace {

// What ReadColumn gives for a field when there is no current record.
const Value kNull;

// Empty parts are dropped and outer spaces trimmed: "A; B;" gives "A" and "B". The loop ends
// because start passes names.size() after the last part.
std::vector<std::string> SplitFieldNames(std::string_view names) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= names.size()) {
    std::size_t end = names.find(';', start);
    if (end == std::string_view::npos) end = names.size();
    std::string_view part = names.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

}  // namespace

FilterScope::~FilterScope() {
  if (!dataset_) return;
  try {
    // Filtering goes off before the predicate is cleared: with it still on, SetFilter would call
    // First and lose the current record.
    dataset_->SetFiltered(false);
    dataset_->SetFilter(nullptr);
  } catch (...) {
    // A filter that throws while the view is rebuilt must not escape a destructor.
  }
}

Dataset::Dataset() = default;
Dataset::~Dataset() = default;

void Dataset::RequireActive() const {
  if (!Active()) throw DatasetError("Cannot perform this operation on a closed dataset");
}

void Dataset::Open(TableContents contents) {
  if (Active()) Close();
  store_ = std::make_shared<RowStore>(std::move(contents));
  clone_ = false;
  state_ = DatasetState::Browse;
  // The index name outlives Close, so a reopened table is ordered as before, provided it still has
  // that field; otherwise the name is dropped.
  indexColumn_ = indexName_.empty() ? -1 : store_->FieldIndex(indexName_);
  if (indexColumn_ < 0) indexName_.clear();
  StandOnFirstRecord();
  NotifyRecordChanged();
  Fire(events.afterOpen);
  NotifyDataChange(nullptr);
}

void Dataset::Close() {
  if (!Active()) return;
  // The handler runs while the data can still be read. A pending edit is then discarded, not
  // posted.
  Fire(events.beforeClose);
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) Cancel();
  state_ = DatasetState::Inactive;
  store_.reset();
  view_.clear();
  current_.reset();
  stamp_ = {};
}

TableContents Dataset::Contents() const { return store_ ? store_->Contents() : TableContents{}; }

void Dataset::RememberStoredRows(std::shared_ptr<const StoredRows> stored) const {
  if (store_) store_->SetStoredRows(std::move(stored));
}

// Both cursors work on one store, so each sees what the other posts. Order and filter are not
// taken over, and the clone flag keeps this cursor's events silent.
void Dataset::CloneCursor(const Dataset& source) {
  source.RequireActive();
  store_ = source.store_;
  clone_ = true;
  state_ = DatasetState::Browse;
  indexColumn_ = -1;
  indexName_.clear();
  filter_ = nullptr;
  filtered_ = false;
  StandOnFirstRecord();
}

void Dataset::CloneCursorInOrder(const Dataset& source) {
  source.RequireActive();
  // The source's view can be taken over only if it is unfiltered and up to date; otherwise this
  // cursor builds its own in the same order.
  const bool orderCurrent = !source.filtered_ && source.stamp_ == source.CurrentStamp();
  CloneCursor(source);
  indexColumn_ = source.indexColumn_;
  indexName_ = source.indexName_;
  if (!orderCurrent) {
    StandOnFirstRecord();
    return;
  }
  view_ = source.view_;
  // The stamp must be this cursor's own, since it includes its own filterVersion_; with the
  // source's, the next Sync could rebuild the view just copied.
  stamp_ = CurrentStamp();
  positionsValid_ = false;
  positionScans_ = 0;
  pos_ = 0;
  current_ = view_.empty() ? nullptr : view_.front();
  bof_ = true;
  eof_ = view_.empty();
}

void Dataset::StandOnFirstRecord() {
  // An empty stamp matches no open store, so Sync is sure to rebuild. Without a current record and
  // with position 0 it then lands on the first one.
  stamp_ = {};
  current_.reset();
  pos_ = 0;
  Sync();
  bof_ = true;
  eof_ = view_.empty();
}

// The copy has a store of its own, so later changes do not pass between the two. Filter, order and
// an unposted edit stay behind.
std::unique_ptr<Dataset> Dataset::Snapshot() const {
  RequireActive();
  auto copy = std::make_unique<Dataset>();
  copy->Open(Contents());
  return copy;
}

// The column version counts only while a column orders the view, and the value version only while
// filtering is on, so a change that cannot affect the view causes no rebuild.
Dataset::ViewStamp Dataset::CurrentStamp() const {
  return {store_.get(), store_->structureVersion(), indexColumn_ >= 0 ? store_->columnVersion(indexColumn_) : 0,
          filtered_ ? store_->valueVersion() : 0, filterVersion_};
}

void Dataset::Sync() {
  if (!store_) return;
  const ViewStamp now = CurrentStamp();
  if (now == stamp_) return;
  view_.clear();
  view_.reserve(store_->rows().size());
  for (const RowPtr& row : store_->rows())
    if (!filtered_ || !filter_ || filter_(RecordView(*store_, *row->values))) view_.push_back(row);
  if (indexColumn_ >= 0) {
    const int column = indexColumn_;
    // Equal values compare as neither before the other, and the stable sort then leaves them in
    // the store's order.
    const auto before = [column](const RowPtr& a, const RowPtr& b) {
      return CompareValues((*a->values)[column], (*b->values)[column]) < 0;
    };
    // Tables are mostly stored in their index's order already (a build's
    // copy of the page table is ordered at every build): one pass finds that.
    if (!std::is_sorted(view_.begin(), view_.end(), before)) std::stable_sort(view_.begin(), view_.end(), before);
  }
  stamp_ = now;
  // Positions remembered for the old view are void, and the count of scans starts again.
  positionsValid_ = false;
  positionScans_ = 0;
  if (view_.empty()) {
    current_.reset();
    pos_ = 0;
    return;
  }
  // Stay on the same record; when it is gone, on the one that took its place.
  if (current_ && !current_->deleted) {
    const int p = PositionOf(current_.get());
    if (p >= 0) {
      pos_ = p;
      return;
    }
  }
  // pos_ still holds the old place, where the following record has moved up. If the last of five
  // is gone, clamp(4, 0, 3) gives the new last one.
  pos_ = std::clamp(pos_, 0, static_cast<int>(view_.size()) - 1);
  current_ = view_[pos_];
}

// Expects a view that Sync has brought up to date, and gives -1 for a row not in it, such as one
// the filter hides. The current and the last place are tried before any search.
int Dataset::PositionOf(const Row* row) {
  if (pos_ >= 0 && pos_ < static_cast<int>(view_.size()) && view_[pos_].get() == row) return pos_;
  // A record just appended in file order is last: no map over every row for it.
  if (!view_.empty() && view_.back().get() == row) return static_cast<int>(view_.size()) - 1;
  // The first look-ups after the view changed scan it (a build after one
  // edit makes a few); a map over every row costs as much as dozens of scans.
  constexpr int kScansBeforeMap = 32;
  // Counts only look-ups that the two shortcuts did not answer: 32 of them scan, the 33rd builds
  // the map.
  if (!positionsValid_ && positionScans_ < kScansBeforeMap) {
    ++positionScans_;
    for (std::size_t i = 0; i < view_.size(); ++i)
      if (view_[i].get() == row) return static_cast<int>(i);
    return -1;
  }
  if (!positionsValid_) {
    positionOf_.clear();
    positionOf_.reserve(view_.size());
    for (std::size_t i = 0; i < view_.size(); ++i) positionOf_.emplace(view_[i].get(), static_cast<int>(i));
    positionsValid_ = true;
  }
  auto it = positionOf_.find(row);
  return it == positionOf_.end() ? -1 : it->second;
}

// Unlike the data notices, these handlers also run while controls are disabled.
void Dataset::Fire(const std::function<void(Dataset&)>& handler) {
  if (!clone_ && handler) handler(*this);
}

void Dataset::NotifyDataChange(const FieldDef* field) {
  if (!clone_ && controlsDisabled_ == 0 && events.onDataChange) events.onDataChange(*this, field);
}

void Dataset::EnableControls() {
  // Calls nest and only the outermost gives notice, once for all changes made meanwhile. A surplus
  // call does nothing.
  if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
    NotifyRecordChanged();
    NotifyDataChange(nullptr);
  }
}

// Links are held as bare pointers and not owned, so each must be removed before it is destroyed.
// Null and repeated links are ignored.
void Dataset::AddDataLink(DataLink* link) {
  if (link && std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void Dataset::RemoveDataLink(DataLink* link) { std::erase(links_, link); }

void Dataset::NotifyRecordChanged() {
  if (clone_ || controlsDisabled_ > 0) return;
  // A link may remove itself while it is told.
  const std::vector<DataLink*> links = links_;
  // links_ is searched again before each call, because a link told earlier may have removed this
  // one.
  for (DataLink* link : links)
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->RecordChanged(*this);
}

// Runs before every move. If Post throws, the move does not take place and the caller gets the
// error.
void Dataset::CheckBrowseMode() {
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) Post();
}

// The caller has synced the view, checked that pos lies in it and set bof_ and eof_, so handlers
// already see the new flags. beforeScroll still runs on the old record.
void Dataset::MoveTo(int pos) {
  Fire(events.beforeScroll);
  pos_ = pos;
  current_ = view_[pos];
  NotifyRecordChanged();
  Fire(events.afterScroll);
  NotifyDataChange(nullptr);
}

void Dataset::First() {
  RequireActive();
  CheckBrowseMode();
  Sync();
  bof_ = true;
  eof_ = view_.empty();
  if (!view_.empty()) MoveTo(0);
}

void Dataset::Last() {
  RequireActive();
  CheckBrowseMode();
  Sync();
  bof_ = view_.empty();
  eof_ = true;
  if (!view_.empty()) MoveTo(static_cast<int>(view_.size()) - 1);
}

void Dataset::Next() {
  RequireActive();
  CheckBrowseMode();
  Sync();
  // On the last record only eof_ is set and no scroll event fires. A loop of Next until Eof thus
  // visits two records as 1, 2, and ends at the second Next.
  if (pos_ + 1 < static_cast<int>(view_.size())) {
    bof_ = eof_ = false;
    MoveTo(pos_ + 1);
  } else {
    eof_ = true;
  }
}

void Dataset::Prior() {
  RequireActive();
  CheckBrowseMode();
  Sync();
  if (pos_ > 0 && !view_.empty()) {
    bof_ = eof_ = false;
    MoveTo(pos_ - 1);
  } else {
    bof_ = true;
  }
}

bool Dataset::Eof() {
  // A closed dataset is at both ends at once, so loops over it end before their first step.
  if (!Active()) return true;
  Sync();
  return eof_ || view_.empty();
}

bool Dataset::Bof() {
  if (!Active()) return true;
  Sync();
  return bof_ || view_.empty();
}

int Dataset::RecordCount() {
  if (!Active()) return 0;
  Sync();
  return static_cast<int>(view_.size());
}

int Dataset::RecNo() {
  if (!Active()) return 0;
  Sync();
  return view_.empty() ? 0 : pos_ + 1;
}

void Dataset::SetRecNo(int recNo) {
  RequireActive();
  CheckBrowseMode();
  Sync();
  if (view_.empty()) return;
  bof_ = eof_ = false;
  // Numbers start at 1 and are clamped: 9 in a view of three records goes to the third, position
  // 2.
  MoveTo(std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1);
}

Bookmark Dataset::GetBookmark() {
  if (Active()) Sync();
  return Bookmark(current_);
}

bool Dataset::GotoBookmark(const Bookmark& bookmark) {
  RequireActive();
  CheckBrowseMode();
  Sync();
  const RowPtr row = bookmark.row_.lock();
  // The bookmark holds the row weakly. A removed row may live on while something else holds it,
  // hence the second test.
  if (!row || row->deleted) return false;
  const int p = PositionOf(row.get());
  if (p < 0) return false;
  bof_ = eof_ = false;
  MoveTo(p);
  return true;
}

FieldValue Dataset::ReadColumn(int column) {
  RequireActive();
  const FieldDef& def = store_->fields().at(static_cast<std::size_t>(column));
  // During an edit the unposted values are read, which no other cursor sees yet.
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return FieldValue(def, buffer_[column]);
  Sync();
  return FieldValue(def, current_ ? (*current_->values)[column] : kNull);
}

void Dataset::WriteColumn(int column, const Value& value) {
  RequireActive();
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
    throw DatasetError("Dataset not in edit or insert mode");
  const FieldDef& def = store_->fields().at(static_cast<std::size_t>(column));
  // If the conversion throws, the buffer keeps its former value.
  buffer_[column] = ConvertForColumn(value, def.type, def.name);
  NotifyDataChange(&def);
}

void Dataset::Edit() {
  RequireActive();
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return;
  Sync();
  if (!current_) {
    Append();
    return;
  }
  Fire(events.beforeEdit);
  // The stored row stays untouched until Post. editRow_ keeps hold of it so that Post can tell
  // whether another cursor has deleted it.
  buffer_ = *current_->values;
  editRow_ = current_;
  state_ = DatasetState::Edit;
}

// naturalIndex is a place in the store's order, not in the view. current_ is left alone, so Cancel
// returns to the record that was current.
void Dataset::StartInsert(std::size_t naturalIndex) {
  buffer_.assign(FieldDefs().size(), Value());
  editRow_.reset();
  insertAt_ = naturalIndex;
  state_ = DatasetState::Insert;
  // The state is Insert already, so the handler can write default values into the new record.
  Fire(events.onNewRecord);
  NotifyRecordChanged();
  NotifyDataChange(nullptr);
}

void Dataset::Append() {
  RequireActive();
  CheckBrowseMode();
  StartInsert(store_->rows().size());
}

void Dataset::Insert() {
  RequireActive();
  CheckBrowseMode();
  Sync();
  // The new record goes before the current one in the store; in an ordered view its place depends
  // on its value.
  StartInsert(current_ ? store_->NaturalIndexOf(current_.get()) : store_->rows().size());
}

void Dataset::Post() {
  RequireActive();
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  // Links come before beforePost, so the handler sees whatever they write into the buffer.
  if (!clone_ && controlsDisabled_ == 0)
    for (DataLink* link : std::vector<DataLink*>(links_)) link->UpdateRecord(*this);
  Fire(events.beforePost);
  // The state is tested again because a handler may have cancelled or otherwise ended the edit.
  if (state_ == DatasetState::Edit) {
    if (editRow_->deleted) {
      // The edit is dropped before the throw, so the cursor is back in Browse and can move on.
      Cancel();
      throw DatasetError("Record not found: another cursor deleted it");
    }
    store_->Replace(*editRow_, std::make_shared<const std::vector<Value>>(std::move(buffer_)));
    current_ = editRow_;
  } else if (state_ == DatasetState::Insert) {
    auto row = std::make_shared<Row>(Row{std::make_shared<const std::vector<Value>>(std::move(buffer_))});
    store_->Insert(insertAt_, row);
    current_ = row;
  } else {
    return;  // the handler cancelled
  }
  state_ = DatasetState::Browse;
  editRow_.reset();
  buffer_.clear();
  // Moves the record to its place in the order. If the filter now hides it, the one at the old
  // position becomes current.
  Sync();
  bof_ = eof_ = false;
  Fire(events.afterPost);
  NotifyRecordChanged();
  NotifyDataChange(nullptr);
}

// Goes through all rows of the store, including those the filter hides, and fires neither edit nor
// post events.
void Dataset::SetColumnWhere(int column, const Value& value, const std::function<bool(const FieldValue&)>& change,
                             int threads) {
  RequireActive();
  CheckBrowseMode();
  const FieldDef& def = store_->fields().at(static_cast<std::size_t>(column));
  // Converted before any row is touched, so a value the column cannot hold changes nothing.
  const Value converted = ConvertForColumn(value, def.type, def.name);
  std::vector<Row*> rows;
  for (const RowPtr& row : store_->rows())
    if (change(FieldValue(def, (*row->values)[column]))) rows.push_back(row.get());
  if (rows.empty()) return;

  std::vector<RowValues> changed(rows.size());
  auto copy = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      auto values = std::make_shared<std::vector<Value>>(*rows[i]->values);
      (*values)[column] = converted;
      changed[i] = std::move(values);
    }
  };
  // A few hundred records are copied sooner than threads are started.
  constexpr std::size_t kRowsPerThread = 256;
  // Threads only make copies, each in its own slots of changed; the store itself is altered
  // afterwards by the calling thread alone.
  ForEachPart(rows.size(), threads, kRowsPerThread, copy);
  for (std::size_t i = 0; i < rows.size(); ++i) store_->Replace(*rows[i], std::move(changed[i]));
  Sync();
  NotifyRecordChanged();
  NotifyDataChange(nullptr);
}

void Dataset::Cancel() {
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  // Back to Browse before the notices, so that links read the stored record and not the buffer.
  state_ = DatasetState::Browse;
  editRow_.reset();
  buffer_.clear();
  NotifyRecordChanged();
  NotifyDataChange(nullptr);
}

void Dataset::Delete() {
  RequireActive();
  // A record not yet posted is not in the store, so dropping the buffer is all there is to do.
  if (state_ == DatasetState::Insert) {
    Cancel();
    return;
  }
  Cancel();
  Sync();
  if (!current_) throw DatasetError("Cannot perform this operation on an empty dataset");
  Fire(events.beforeDelete);
  Fire(events.beforeScroll);
  const int oldPos = pos_;
  store_->Remove(current_);
  Sync();
  bof_ = view_.empty();
  // The old position shows whether the last record went: deleting the third of three leaves two, 2
  // >= 2 sets eof_, and the second becomes current. In the middle, the next record moves up and
  // eof_ stays false.
  eof_ = view_.empty() || oldPos >= static_cast<int>(view_.size());
  NotifyRecordChanged();
  Fire(events.afterScroll);
  NotifyDataChange(nullptr);
}

void Dataset::SetIndexFieldNames(std::string_view fieldName) {
  RequireActive();
  int column = -1;
  if (!fieldName.empty()) {
    column = store_->FieldIndex(fieldName);
    if (column < 0) throw DatasetError("Field '" + std::string(fieldName) + "' not found");
  }
  indexColumn_ = column;
  indexName_ = std::string(fieldName);
  // The stamp holds the column's version but not its number, so two columns with equal versions
  // would look alike and the old order would stay.
  ++filterVersion_;
  Sync();
}

bool Dataset::Locate(std::string_view fieldNames, const std::vector<Value>& values, LocateOptions options) {
  RequireActive();
  CheckBrowseMode();
  const std::vector<std::string> names = SplitFieldNames(fieldNames);
  // The cursor stays where it is when the search fails, but a pending edit has been posted by now.
  if (names.empty() || names.size() != values.size())
    throw DatasetError("Locate needs one value for each field of '" + std::string(fieldNames) + "'");
  std::vector<int> columns;
  std::vector<Value> wanted;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Field field = FieldByName(names[i]);
    columns.push_back(field.Index());
    try {
      wanted.push_back(ConvertForColumn(values[i], field.DataType(), field.FieldName()));
    } catch (const DatasetError&) {
      return false;  // a value the column cannot hold matches no record
    }
  }
  Sync();
  int found = -1;
  // One integer looked for in the first column can be answered by the store's keys. If RowsWithKey
  // declines, the scan below does the work.
  if (columns.size() == 1 && columns[0] == 0 && wanted[0].AsIntegerPtr()) {
    if (std::vector<Row*> rows; store_->RowsWithKey(*wanted[0].AsIntegerPtr(), rows)) {
      for (const Row* row : rows) {
        const int p = PositionOf(row);
        // Hidden rows give -1 and are passed over; of the others the one nearest the top wins, as
        // in the scan.
        if (p >= 0 && (found < 0 || p < found)) found = p;
      }
      columns.clear();  // answered by the key
    }
  }
  for (int i = 0; !columns.empty() && i < static_cast<int>(view_.size()) && found < 0; ++i) {
    const std::vector<Value>& row = *view_[i]->values;
    bool all = true;
    for (std::size_t c = 0; c < columns.size() && all; ++c)
      all = SameValue(row[columns[c]], wanted[c], options.caseInsensitive);
    if (all) found = i;
  }
  if (found < 0) return false;
  bof_ = eof_ = false;
  MoveTo(found);
  return true;
}

void Dataset::SetFilter(RowPredicate predicate) {
  filter_ = std::move(predicate);
  ++filterVersion_;
  // While filtering is off the predicate is only stored; when on, the cursor goes to the first
  // record that passes.
  if (filtered_ && Active()) First();
}

void Dataset::SetFiltered(bool on) {
  if (on == filtered_) return;
  filtered_ = on;
  ++filterVersion_;
  if (!Active()) return;
  // Turning the filter on goes to the first match; turning it off keeps the current record.
  if (on)
    First();
  else
    Sync();
}

FilterScope Dataset::ScopedFilter(RowPredicate predicate) {
  SetFilter(std::move(predicate));  // moves to the first record when already on
  // Does nothing if filtering was on already. The end of the scope turns it off either way and
  // does not bring back an earlier predicate.
  SetFiltered(true);
  return FilterScope(*this);
}

}  // namespace vlm
