/*
 * Draws a small triangle on a ruler and lets the left mouse button drag it, with the same code for
 * both orientations. A press, a move and a release each turn the mouse point into a ruler
 * position, store it for the next paint and then signal it. A position set from outside repaints
 * the arrow without a signal, so the owner can move it without being called back.
 */
#include "properties/gui/font_image/offset_arrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace vlm::props {
namespace {
constexpr int kArrowSize = 10;   // the triangle's length along the ruler
constexpr int kRulerOrigin = 5;  // ruler pixels before the preview's first pixel, so -5 stays visible
}  // namespace

OffsetArrow::OffsetArrow(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
  setCursor(orientation == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  if (orientation == Qt::Horizontal)
    setFixedHeight(kArrowSize + 2);
  else
    setFixedWidth(kArrowSize + 2);
}

QSize OffsetArrow::sizeHint() const {
  return orientation_ == Qt::Horizontal ? QSize(200, kArrowSize + 2) : QSize(kArrowSize + 2, 80);
}

void OffsetArrow::setPosition(int position) {
  position_ = position;
  update();
}

// The ruler starts kRulerOrigin pixels into the widget: a mouse at pixel 25 gives position 20, and
// pixel 0 gives -5. paintEvent adds the same 5 back.
int OffsetArrow::Along(const QPoint& point) const {
  return (orientation_ == Qt::Horizontal ? point.x() : point.y()) - kRulerOrigin;
}

void OffsetArrow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(palette().color(dragging_ ? QPalette::Highlight : QPalette::WindowText));
  painter.setPen(Qt::NoPen);
  const int at = position_ + kRulerOrigin;
  const int half = kArrowSize / 2;
  QPolygon triangle;
  if (orientation_ == Qt::Horizontal)
    triangle << QPoint(at - half, 0) << QPoint(at + half, 0) << QPoint(at, kArrowSize);
  else
    triangle << QPoint(0, at - half) << QPoint(0, at + half) << QPoint(kArrowSize, at);
  painter.drawPolygon(triangle);
}

void OffsetArrow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  setPosition(Along(event->position().toPoint()));
  emit dragged(position_);
}

void OffsetArrow::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  setPosition(Along(event->position().toPoint()));
  emit dragged(position_);
}

void OffsetArrow::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  // The lower limit applies only here. A release at pixel -3 gives -8 and is stored and sent as
  // -5, while dragged may have reported lower values on the way.
  setPosition(std::max(-5, Along(event->position().toPoint())));
  emit released(position_);
}

}  // namespace vlm::props
