/*
 * Shows swatches in square cells, filled row by row, with as many columns as the current width
 * allows. Painting, clicks and tooltips go through the same column arithmetic, so a drawn cell and
 * a hit cell have the same index. The selection is an index into the list, with -1 for none, and a
 * click is what emits SelColorChange.
 */
#include "foundation/gui/colours/swatch_palette.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "foundation/core/colours/qt_color.h"

namespace vlm {
namespace {

constexpr int kCell = 22;
constexpr int kSwatch = 18;

QString Hint(TColor color) {
  return QString("RGB(%1, %2, %3)\nHex: %4")
      .arg(RedOf(color))
      .arg(GreenOf(color))
      .arg(BlueOf(color))
      .arg(QString::fromStdString(ColorToHtml(color)));
}

}  // namespace

SwatchPalette::SwatchPalette(QWidget* parent) : QWidget(parent) {}

void SwatchPalette::Add(const Swatch& swatch) {
  swatches_.push_back(swatch);
  update();
}

void SwatchPalette::RemoveAt(int index) {
  if (index < 0 || index >= count()) return;
  swatches_.erase(swatches_.begin() + index);
  // When the selection falls off the end it moves to the new last swatch, or to -1 once the list
  // is empty.
  if (selected_ >= count()) selected_ = count() - 1;
  update();
}

void SwatchPalette::Truncate(int keep) {
  if (keep < count()) swatches_.resize(std::max(0, keep));
  // Unlike RemoveAt, a selection that was cut off is cleared, not moved.
  if (selected_ >= count()) selected_ = -1;
  update();
}

void SwatchPalette::setSelectedIndex(int index) {
  selected_ = index >= 0 && index < count() ? index : -1;
  update();
}

// At least one column, since the other methods divide by this; a width of 100 gives 4.
int SwatchPalette::Columns() const { return std::max(1, width() / kCell); }

void SwatchPalette::FitHeight() {
  // Rounds up: 10 swatches in 4 columns need (10 + 3) / 4 = 3 rows, 66 pixels. The result holds
  // for the present width, so call it again after a change of width.
  const int rows = (count() + Columns() - 1) / Columns();
  setFixedHeight(std::max(1, rows) * kCell);
}

QRect SwatchPalette::CellRect(int index) const {
  return QRect(index % Columns() * kCell, index / Columns() * kCell, kCell, kCell);
}

int SwatchPalette::IndexAt(QPoint point) const {
  // Without the right-hand check, a point beyond the last column would count as a cell of the next
  // row.
  if (point.x() < 0 || point.y() < 0 || point.x() >= Columns() * kCell) return -1;
  // With 4 columns, point (30, 50) gives 50 / 22 * 4 + 30 / 22 = 2 * 4 + 1 = 9.
  const int index = point.y() / kCell * Columns() + point.x() / kCell;
  return index < count() ? index : -1;
}

void SwatchPalette::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int inset = (kCell - kSwatch) / 2;
  for (int i = 0; i < count(); ++i) {
    const QRect swatch = CellRect(i).adjusted(inset, inset, -inset, -inset);
    painter.fillRect(swatch, ToQColor(swatches_[i].color));
    painter.setPen(i == selected_ ? QPen(Qt::black, 2) : QPen(Qt::gray));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
}

void SwatchPalette::mousePressEvent(QMouseEvent* event) {
  const int index = IndexAt(event->position().toPoint());
  if (index < 0) return;
  setSelectedIndex(index);
  emit SelColorChange();
}

bool SwatchPalette::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = IndexAt(help->pos());
    if (index >= 0)
      QToolTip::showText(help->globalPos(), Hint(swatches_[index].color), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace vlm
