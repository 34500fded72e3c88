/*
 * Paints a progress bar and an arrow straight onto the caller's canvas. The bar sets its own
 * colours and restores the canvas's pen and brush afterwards. The arrow uses the pen and brush it
 * finds, so the caller sets them first.
 */
#include "imaging/core/canvas/canvas_shapes.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace vlm {
namespace {

constexpr int kHeadLength = 17;
constexpr TColor kBarGrey = 14013909;  // $D5D5D5

}  // namespace

void DrawPercentBar(QPainter& canvas, PictureRect rect, int percent, TColor color) {
  const QColor fill = QColor::fromRgb(PixelOfColor(color));
  canvas.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), fill);
  canvas.save();
  canvas.setPen(QPen(Qt::white, 1));
  canvas.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 1 is taken off
  // to keep the outline inside.
  canvas.drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
  canvas.restore();
  if (percent <= 0) return;
  const int barLeft = rect.left + 2, barTop = rect.top + 2;
  // For a rectangle from 0 to 102, 50 percent puts the bar's right edge at 50 and 100 percent puts
  // it at 100, just inside the border.
  const int barRight = rect.left + static_cast<int>(std::lrint(percent * (rect.right - rect.left - 2) / 100.0));
  const int barBottom = rect.bottom - 3;
  canvas.fillRect(QRect(barLeft, barTop, barRight - barLeft, barBottom - barTop),
                  QColor::fromRgb(PixelOfColor(kBarGrey)));
  // Stripes in the background colour look like gaps in the grey. With the right edge at 50 they
  // start at 8, 17, 26, 35 and 44; one at 53 would pass the end.
  for (int stripe = rect.left + 8; stripe + 2 < barRight; stripe += 9)
    canvas.fillRect(QRect(stripe, barTop, 2, barBottom + 1 - barTop), fill);
}

void DrawArrowLine(QPainter& canvas, QPoint fromPoint, QPoint toPoint, int lineWidth, int headWidth) {
  const double dx = toPoint.x() - fromPoint.x(), dy = toPoint.y() - fromPoint.y();
  // Distances are compared squared. The shortest arrow drawn is 17 pixels long (289), just the
  // head's length; this also keeps the division by length below away from 0.
  if (dx * dx + dy * dy <= 288) return;
  lineWidth = std::max(lineWidth, 2);
  // Both halves are whole-number divisions, so a head width of 9 gives 4. The minimum keeps the
  // head at least one pixel wider than the shaft on each side.
  const double headHalf = std::max(headWidth, lineWidth + 2) / 2;
  const double shaftHalf = lineWidth / 2;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / length, uy = dy / length;  // along the arrow
  const double nx = -uy, ny = ux;                   // across it
  const QPointF s(toPoint.x() - ux * kHeadLength, toPoint.y() - uy * kHeadLength);
  const auto at = [&](QPointF base, double across) {
    return QPoint(static_cast<int>(std::lrint(base.x() + nx * across)),
                  static_cast<int>(std::lrint(base.y() + ny * across)));
  };
  canvas.drawLine(fromPoint, s.toPoint());
  const QPointF from(fromPoint);
  // The outline runs from the tip down one side to the tail and back up the other. From (0,0) to
  // (100,0) with widths 4 and 12, the head's corners are (83,6) and (83,-6) and the shaft's edges
  // lie at 2 and -2.
  const QPolygon head({toPoint, at(s, headHalf), at(s, shaftHalf), at(from, shaftHalf), at(from, -shaftHalf),
                       at(s, -shaftHalf), at(s, -headHalf), toPoint});
  canvas.drawPolygon(head);
}

}  // namespace vlm
