/*
 * Holds a copy of the upload rows and serves them to the grid. The setters change that copy and
 * signal the view, which reads it back through data(). A click on a check box changes nothing
 * here: setData passes the row to onToggle, and the new state arrives by a later SetRows.
 */
#include "publishing/gui/upload/upload_list_model.h"

namespace vlm {

void UploadListModel::SetRows(const std::vector<FUploadEntry>& entries) {
  beginResetModel();
  rows_ = entries;
  // The old row number means nothing in the new list, so the progress starts afresh.
  current_ = -1;
  currentPercent_ = 0;
  endResetModel();
}

void UploadListModel::SetState(int row, const std::string& state) {
  if (row < 0 || row >= rowCount()) return;
  rows_[static_cast<size_t>(row)].state = state;
  // The range reaches to the progress column because the state "uploaded" also turns the
  // percentage into 100.
  emit dataChanged(index(row, kState), index(row, kProgress));
}

void UploadListModel::SetCurrent(int row, int percent) {
  const int before = current_;
  current_ = row;
  currentPercent_ = percent;
  // The row left behind is redrawn too, as its percentage falls to 0 unless it is uploaded. A
  // value of -1, for no row, is skipped.
  for (int changed : {before, row})
    if (changed >= 0 && changed < rowCount()) emit dataChanged(index(changed, kProgress), index(changed, kProgress));
}

int UploadListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat, so a valid parent, meaning a cell, has no rows below it.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int UploadListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

int UploadListModel::Percent(int row) const {
  // The state wins over the current percentage, so a sent file stays at 100 after the next row
  // becomes current.
  if (rows_[static_cast<size_t>(row)].state == "uploaded") return 100;
  return row == current_ ? currentPercent_ : 0;
}

QVariant UploadListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const FUploadEntry& entry = rows_[static_cast<size_t>(index.row())];
  if (role == Qt::CheckStateRole && index.column() == kCheck) return entry.checked ? Qt::Checked : Qt::Unchecked;
  if (role == kPercentRole && index.column() == kProgress) return Percent(index.row());
  if (role == Qt::TextAlignmentRole && index.column() == kSize)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kNumber: return QString::number(index.row() + 1) + ".";
    case kPath: return QString::fromStdString(entry.path);
    // The size is in bytes: 1536 is shown as "1.50kb".
    case kSize: return QString::number(static_cast<double>(entry.size) / 1024, 'f', 2) + "kb";
    case kState: return QString::fromStdString(entry.state);
    default: return {};
  }
}

bool UploadListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != kCheck || !onToggle) return false;
  // The handler may reset the rows, so the index must not be used after this call.
  onToggle(index.row());
  return true;
}

Qt::ItemFlags UploadListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == kCheck) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

}  // namespace vlm
