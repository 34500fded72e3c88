// The upload window's grid as a table model over the session's rows: the
// check box, the row number, the path, the size, the state and the share of
// the file sent so far.
#pragma once
#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "publishing/core/upload/upload_entry.h"

namespace vlm {

class UploadListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kCheck = 0, kNumber, kPath, kSize, kState, kProgress, kColumnCount };
  // The percent the progress column shows, for its delegate.
  static constexpr int kPercentRole = Qt::UserRole + 1;

  explicit UploadListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetRows(const std::vector<FUploadEntry>& entries);
  void SetState(int row, const std::string& state);
  // The row being sent and its share sent so far.
  void SetCurrent(int row, int percent);
  const FUploadEntry& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }

  // A click on a row's box: the session toggles it and shows the rows again.
  std::function<void(int row)> onToggle;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int Percent(int row) const;

  std::vector<FUploadEntry> rows_;
  int current_ = -1;
  int currentPercent_ = 0;
};

}  // namespace vlm
