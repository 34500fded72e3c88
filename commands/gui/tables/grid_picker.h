// The drop-down grid in which the user drags out the size of a new table or
// block: cells up to the mouse are marked, the caption shows "columns x
// rows", holding the button on the last column or row adds one, and a
// release on a cell chooses that size. A release elsewhere closes it.
#pragma once
#include <QFrame>
#include <functional>

class QLabel;

namespace vlm {

class GridPicker : public QFrame {
 public:
  enum class Shape { Grid, Rows, Columns };  // rows: one column; columns: one row
  // Columns and rows counted from 1; shift: Shift was held at the release.
  using Chosen = std::function<void(int cols, int rows, bool shift)>;

  GridPicker(QWidget* opener, Shape shape, Chosen chosen);

  // Shows the picker just below the opener; it deletes itself when closed.
  void Open();

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  QString Caption() const;

  static constexpr int kCellWidth = 21, kCellHeight = 20, kLine = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int CellWidth() const;
  int CellHeight() const;
  bool CellAt(const QPoint& at, int& col, int& row) const;
  void Resize();

  QWidget* opener_;
  Shape shape_;
  Chosen chosen_;
  QLabel* caption_;
  int columns_ = 5, rows_ = 4;
  int col_ = 1, row_ = 1;  // the chosen size, counted from 1
};

}  // namespace vlm
