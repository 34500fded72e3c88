/*
 * Paints a light checkerboard and lays the colour over it with the opacity as alpha, so a lower
 * opacity lets more of the squares through. Both setters only store a value and schedule a
 * repaint.
 */
#include "foundation/gui/colours/color_preview.h"

#include <QPainter>
#include <algorithm>

namespace vlm {

OpacityPreview::OpacityPreview(QWidget* parent) : QWidget(parent) {}

void OpacityPreview::setColor(const QColor& color) {
  color_ = color;
  update();
}

void OpacityPreview::setOpacity(int percent) {
  // The clamp keeps the alpha computed in paintEvent within 0 to 1.
  opacity_ = std::clamp(percent, 0, 100);
  update();
}

void OpacityPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  constexpr int kSquare = 6;
  for (int y = 0; y < height(); y += kSquare)
    for (int x = 0; x < width(); x += kSquare)
      painter.fillRect(x, y, kSquare, kSquare, (x / kSquare + y / kSquare) % 2 ? Qt::lightGray : Qt::white);
  QColor shown = color_;
  // This replaces any alpha the colour itself carried.
  shown.setAlphaF(opacity_ / 100.0);
  painter.fillRect(rect(), shown);
  painter.setPen(Qt::gray);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vlm
