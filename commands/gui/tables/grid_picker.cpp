/*
 * Lets the user pick a table size by pointing at cells in a popup under the opener. Mouse moves
 * set the marked size col_ by row_, and dragging onto the edge adds cells; the release closes the
 * popup and reports the cell under the mouse. Painting, sizing and hit testing share the same cell
 * and line measures, so they must change together.
 */
#include "commands/gui/tables/grid_picker.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vlm {
namespace {

constexpr int kRowsShapeCellWidth = 113;
constexpr int kColumnsShapeCellHeight = 88;
constexpr int kCaptionHeight = 20;

}  // namespace

GridPicker::GridPicker(QWidget* opener, Shape shape, Chosen chosen)
    : QFrame(opener, Qt::Popup), opener_(opener), shape_(shape), chosen_(std::move(chosen)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TdlFPtable");
  setMouseTracking(true);
  // The Rows and Columns shapes have a single column or row, which mouseMoveEvent never extends.
  if (shape_ == Shape::Rows) columns_ = 1;
  if (shape_ == Shape::Columns) rows_ = 1;
  caption_ = new QLabel(this);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setObjectName("caption");
  caption_->setText(Caption());
  Resize();
}

int GridPicker::CellWidth() const { return shape_ == Shape::Rows ? kRowsShapeCellWidth : kCellWidth; }
int GridPicker::CellHeight() const { return shape_ == Shape::Columns ? kColumnsShapeCellHeight : kCellHeight; }

QString GridPicker::Caption() const { return QString("%1 x %2").arg(col_).arg(row_); }

void GridPicker::Resize() {
  // One line precedes each cell and one closes the grid: a single column in the Rows shape is 113
  // plus two lines wide.
  const int w = columns_ * (CellWidth() + kLine) + kLine;
  const int h = rows_ * (CellHeight() + kLine) + kLine;
  setFixedSize(w, h + kCaptionHeight);
  caption_->setGeometry(0, h, w, kCaptionHeight);
}

void GridPicker::Open() {
  if (opener_) move(opener_->mapToGlobal(QPoint(0, opener_->height())));
  show();
}

bool GridPicker::CellAt(const QPoint& at, int& col, int& row) const {
  // Division truncates toward zero, so a position just left of or above the grid would otherwise
  // count as cell 0.
  if (at.x() < 0 || at.y() < 0) return false;
  col = at.x() / (CellWidth() + kLine);
  row = at.y() / (CellHeight() + kLine);
  return col < columns_ && row < rows_;
}

void GridPicker::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const QRect cell(kLine + c * (CellWidth() + kLine), kLine + r * (CellHeight() + kLine), CellWidth(),
                       CellHeight());
      const bool marked = c < col_ && r < row_;
      painter.fillRect(cell, marked ? QColor(Qt::darkBlue) : QColor(Qt::white));
    }
}

void GridPicker::mouseMoveEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  if (!CellAt(event->position().toPoint(), col, row)) return;
  // Cells count from 0 and sizes from 1: column 2, row 1 gives "3 x 2". Outside the grid the last
  // size stays marked.
  col_ = col + 1;
  row_ = row + 1;
  caption_->setText(Caption());
  if (event->buttons() & Qt::LeftButton) {
    // With the left button held, reaching the last cell adds one more in that direction, if the
    // shape allows it.
    const bool growColumns = shape_ != Shape::Rows && col == columns_ - 1;
    const bool growRows = shape_ != Shape::Columns && row == rows_ - 1;
    if (growColumns) ++columns_;
    if (growRows) ++rows_;
    if (growColumns || growRows) Resize();
  }
  update();
}

void GridPicker::mouseReleaseEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  const bool onCell = CellAt(event->position().toPoint(), col, row);
  const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
  // Copied because the popup deletes itself on closing, and the callback runs after that close. A
  // release outside the grid closes without a choice.
  Chosen chosen = chosen_;
  close();
  if (onCell && chosen) chosen(col + 1, row + 1, shift || (event->modifiers() & Qt::ShiftModifier));
}

}  // namespace vlm
