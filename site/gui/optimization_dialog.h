// The optimiser's result: the files it would delete, each with a tick the
// user can clear (a click in the tick's cell or Space on its row), and a
// preview of the selected picture. The dialog owns the toggling, so the ticks
// shown are always the marks it returns.
#pragma once
#include <QDialog>
#include <vector>

#include "site/core/optimizer/optimizer_ports.h"

class QLabel;
class QTableWidget;

namespace vlm {

class OptimizationDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OptimizationDialog(std::vector<DeleteEntry> entries, QWidget* parent = nullptr);

  const std::vector<DeleteEntry>& Entries() const { return entries_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* Preview() const { return preview_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ClickCell(int row, int column);
  void DoubleClickRow(int row);
  void ToggleMark(int row);
  void ShowMark(int row);
  void PreviewRow(int row);
  void FitPathColumn();

  std::vector<DeleteEntry> entries_;
  QTableWidget* grid_;
  QLabel* preview_;
};

// Shows the dialog as the optimiser's confirmation while it lives.
class OptimizationDialogConfirmer final : public DeletionConfirmer {
 public:
  explicit OptimizationDialogConfirmer(QWidget* parent = nullptr);
  ~OptimizationDialogConfirmer() override;
  bool ConfirmDeletions(std::vector<DeleteEntry>& entries) override;

 private:
  QWidget* parent_;
  DeletionConfirmer* previous_;
};

}  // namespace vlm
