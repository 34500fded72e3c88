// The optimiser's result: the files it would delete, each with a tick the
// user can clear, and a preview of the selected picture.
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

  // What the grid's mouse handlers do, callable from tests.
  void ClickCell(int row, int column);
  void DoubleClickRow(int row);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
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
