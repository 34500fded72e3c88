/*
 * Shows a saturation and lightness square beside a hue bar and turns mouse positions into a
 * colour. Hue, saturation and lightness are kept as separate numbers next to the RGB colour,
 * because RGB loses the hue of a grey. The square is cached as an image for the current hue and
 * size, so a change of either must call RenderSquare before the next paint. Mouse input ends in
 * PickAt, which emits Change; setColor updates the same state without the signal.
 */
#include "foundation/gui/colours/hue_picker.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vlm {
namespace {

constexpr int kHueBarWidth = 18;
constexpr int kGap = 6;

// Maps pixel 0 .. span - 1 onto 0 .. range and clamps positions outside: pixel 50 of 101 with
// range 255 gives 127. A span of 1 or less would divide by zero or less, so it gives 0.
int Scale(int value, int span, int range) { return span <= 1 ? 0 : std::clamp(value * range / (span - 1), 0, range); }

}  // namespace

HueLightnessPicker::HueLightnessPicker(QWidget* parent) : QWidget(parent) {
  setToolTip("Hue, saturation and lightness");
  setCursor(Qt::CrossCursor);
}

void HueLightnessPicker::setColor(const QColor& color) {
  color_ = color.toRgb();
  const QColor hsl = color_.toHsl();
  // Qt reports hue -1 for a grey; keeping the old hue leaves the square and the bar's marker where
  // they were.
  if (hsl.hslHue() >= 0) hue_ = hsl.hslHue();
  saturation_ = hsl.hslSaturation();
  lightness_ = hsl.lightness();
  // Must follow the hue update, since the square is drawn from hue_.
  RenderSquare();
  update();
}

QRect HueLightnessPicker::SquareRect() const {
  // At least one pixel wide, even when the bar and gap use up the whole width.
  return QRect(0, 0, std::max(1, width() - kHueBarWidth - kGap), height());
}

QRect HueLightnessPicker::HueRect() const { return QRect(width() - kHueBarWidth, 0, kHueBarWidth, height()); }

void HueLightnessPicker::RenderSquare() {
  const QRect area = SquareRect();
  square_ = QImage(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const int lightness = 255 - Scale(y, area.height(), 255);
    // Format_RGB32 stores each pixel as one 32-bit QRgb, so a row can be written directly.
    auto* line = reinterpret_cast<QRgb*>(square_.scanLine(y));
    for (int x = 0; x < area.width(); ++x)
      line[x] = QColor::fromHsl(hue_, Scale(x, area.width(), 255), lightness).rgb();
  }
}

void HueLightnessPicker::resizeEvent(QResizeEvent*) { RenderSquare(); }

void HueLightnessPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect square = SquareRect();
  painter.drawImage(square.topLeft(), square_);
  const QRect bar = HueRect();
  for (int y = 0; y < bar.height(); ++y) {
    painter.setPen(QColor::fromHsl(Scale(y, bar.height(), 359), 255, 128));
    painter.drawLine(bar.left(), y, bar.right(), y);
  }
  // Markers: a ring on the square, a line across the hue bar.
  const QPoint at(saturation_ * (square.width() - 1) / 255, (255 - lightness_) * (square.height() - 1) / 255);
  painter.setPen(lightness_ > 128 ? Qt::black : Qt::white);
  painter.drawEllipse(at, 4, 4);
  // The reverse of Scale: in a bar 101 pixels high, hue 180 lands on row 50.
  const int hueY = hue_ * (bar.height() - 1) / 359;
  painter.setPen(Qt::black);
  painter.drawRect(bar.left(), hueY - 1, bar.width() - 1, 2);
}

void HueLightnessPicker::mousePressEvent(QMouseEvent* event) {
  // Decided once at the press, so a drag begun in the square keeps picking there even when it
  // crosses the bar.
  draggingHue_ = HueRect().contains(event->position().toPoint());
  PickAt(event->position().toPoint(), draggingHue_);
}

void HueLightnessPicker::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) PickAt(event->position().toPoint(), draggingHue_);
}

void HueLightnessPicker::PickAt(QPoint point, bool inHueBar) {
  if (inHueBar) {
    hue_ = Scale(point.y(), HueRect().height(), 359);
    // Only a new hue changes the square's pixels; a pick inside the square just moves the ring.
    RenderSquare();
  } else {
    const QRect square = SquareRect();
    saturation_ = Scale(point.x(), square.width(), 255);
    lightness_ = 255 - Scale(point.y(), square.height(), 255);
  }
  color_ = QColor::fromHsl(hue_, saturation_, lightness_).toRgb();
  update();
  emit Change();
}

}  // namespace vlm
