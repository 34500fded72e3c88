/*
 * Keeps a gradient as a ready-made image and stretches it over the widget when painting. Setters
 * that affect the gradient mark the image stale and rebuild it at once, or only at the last
 * EndUpdate when calls are bracketed by BeginUpdate and EndUpdate. Shape and border are applied
 * while painting, so changing them only repaints. A resize needs no rebuild either, since the
 * image is scaled to the current size.
 */
#include "properties/gui/gradient/gradient_bar.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "foundation/core/colours/qt_color.h"

namespace vlm::props {

TGradient::TGradient(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  Rebuild();
}

void TGradient::SetColor(int stop, TColor color) {
  // Cleared before the comparison, so setting even the same colour stops the bar from following
  // the palette.
  useSysColors_ = false;
  if (stops_.colors[stop - 1] == color) return;
  stops_.colors[stop - 1] = color;
  Invalidate();
}

void TGradient::SetColorPos(int stop, int position) {
  useSysColors_ = false;
  if (stops_.positions[stop - 1] == position) return;
  stops_.positions[stop - 1] = position;
  Invalidate();
}

void TGradient::SetStyle(GradientStyle style) {
  if (style_ == style) return;
  style_ = style;
  Invalidate();
}

void TGradient::SetShape(TShapeType shape) {
  shape_ = shape;
  // Only the rectangle covers the whole control.
  setAttribute(Qt::WA_OpaquePaintEvent, shape == TShapeType::stRectangle);
  update();
}

void TGradient::SetRotation(int rotation) {
  // Clamping comes before the comparison: after 150 was stored as 100, another 150 changes nothing
  // and costs no rebuild.
  rotation = std::clamp(rotation, -100, 100);
  if (options_.rotation == rotation) return;
  options_.rotation = rotation;
  Invalidate();
}

void TGradient::SetBorderColor(TColor color) {
  borderColor_ = color;
  update();
}

void TGradient::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  update();
}

void TGradient::TakeSystemColors() {
  // Written straight into the stops, because SetColor would clear useSysColors_ and end the
  // following of later palette changes.
  stops_.colors[0] = FromQColor(palette().color(QPalette::Active, QPalette::Highlight));
  stops_.colors[3] = FromQColor(palette().color(QPalette::Active, QPalette::Window));
  Invalidate();
}

void TGradient::EndUpdate() {
  // Brackets may nest; only the outermost end rebuilds, and only if a setter marked the image
  // stale. A surplus EndUpdate leaves the count at 0.
  if (updates_ > 0) --updates_;
  if (updates_ == 0 && !valid_) Rebuild();
}

void TGradient::Refresh() { Rebuild(); }

void TGradient::Invalidate() {
  valid_ = false;
  if (updates_ == 0) Rebuild();
}

void TGradient::Rebuild() {
  ramp_ = BuildGradientRamp(stops_, options_);
  const GradientPattern p = BuildGradientPattern(style_, ramp_);
  pattern_ = QImage(p.width, p.height, QImage::Format_RGB32);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) pattern_.setPixel(x, y, ToQColor(p.At(x, y)).rgb());
  // The handler gets the image already filled by BuildGradientPattern and may draw over it. It
  // runs before valid_ is set and the repaint is requested.
  if (style_ == GradientStyle::gsCustom && OnCustom) OnCustom(ramp_, pattern_);
  valid_ = true;
  update();
}

void TGradient::paintEvent(QPaintEvent*) {
  if (!valid_ || pattern_.isNull()) return;
  QPainter painter(this);
  if (borderWidth_ == 0 && shape_ == TShapeType::stRectangle) {
    painter.drawImage(rect(), pattern_);
    return;
  }
  const int half = borderWidth_ / 2;
  const int extra = borderWidth_ > 0 ? 1 : 0;
  // The pen is centred on the outline, so the box starts half a border inside the widget. For
  // width 196 and border 1, half is 0 and the box keeps the full 196.
  QRect box(half, half, width() - borderWidth_ + extra, height() - borderWidth_ + extra);
  if (shape_ == TShapeType::stSquare || shape_ == TShapeType::stRoundSquare || shape_ == TShapeType::stCircle) {
    // The largest centred square: a box of 196 by 18 gives side 18, moved right by (196 - 18) / 2
    // = 89.
    const int side = std::min(box.width(), box.height());
    box = QRect(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2, side, side);
  }
  QPainterPath outline;
  const int corner = std::min(box.width(), box.height()) / 4;
  switch (shape_) {
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: outline.addRoundedRect(box, corner, corner); break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle: outline.addEllipse(box); break;
    default: outline.addRect(box); break;
  }
  painter.setRenderHint(QPainter::Antialiasing, shape_ != TShapeType::stRectangle && shape_ != TShapeType::stSquare);
  painter.setClipPath(outline);
  painter.drawImage(box, pattern_);
  // The frame is drawn without the clip, which would cut off the outer half of the pen.
  painter.setClipping(false);
  if (borderWidth_ > 0) {
    painter.setPen(QPen(ToQColor(borderColor_), borderWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
  }
}

void TGradient::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && useSysColors_) TakeSystemColors();
  QWidget::changeEvent(event);
}

void TGradient::enterEvent(QEnterEvent*) { emit mouseEntered(); }
void TGradient::leaveEvent(QEvent*) { emit mouseLeft(); }

}  // namespace vlm::props
