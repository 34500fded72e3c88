/*
 * Paints a panel from the outside in: background, single-line border, outer bevel, border width,
 * inner bevel, then the caption in what is left. InnerRect adds up the same parts for layout, so
 * the two must change together. Setters that alter the frame call BordersChanged, which a derived
 * panel can override to lay out its contents again.
 */
#include "foundation/gui/controls/panel.h"

#include <QPainter>
#include <algorithm>

namespace vlm {

TPanel::TPanel(QWidget* parent) : QWidget(parent), color_(palette().color(QPalette::Window)) {}

void TPanel::SetBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  BordersChanged();
}
void TPanel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  BordersChanged();
}
void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = std::max(1, width);
  BordersChanged();
}
void TPanel::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  BordersChanged();
}
void TPanel::SetColor(const QColor& color) {
  color_ = color;
  update();
}
void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

QRect TPanel::InnerRect() const {
  // For example, a single-line border, border width 2 and one bevel of width 1 give an inset of 1
  // + 2 + 1 = 4 per side, so 100 x 50 leaves 92 x 42.
  int inset = borderWidth_ + (borderStyle_ == TBorderStyle::bsSingle ? 1 : 0);
  if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
  if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
  return rect().adjusted(inset, inset, -inset, -inset);
}

// Shrinks the caller's rectangle by one pixel per ring, so the next part of the frame can be drawn
// inside it. bvSpace draws nothing but still takes its room, and the loop ends early when the
// rectangle is used up.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width) {
  if (cut == TBevelCut::bvNone) return;
  const QColor light(Qt::white), dark(128, 128, 128);
  const bool raised = cut == TBevelCut::bvRaised;
  for (int i = 0; i < width && rect.isValid(); ++i) {
    if (cut != TBevelCut::bvSpace) {
      painter.fillRect(rect.left(), rect.top(), rect.width(), 1, raised ? light : dark);
      painter.fillRect(rect.left(), rect.top(), 1, rect.height(), raised ? light : dark);
      painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, raised ? dark : light);
      painter.fillRect(rect.right(), rect.top(), 1, rect.height(), raised ? dark : light);
    }
    rect.adjust(1, 1, -1, -1);
  }
}

void TPanel::PaintBackground(QPainter& painter) { painter.fillRect(rect(), color_); }

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackground(painter);
  QRect r = rect();
  if (borderStyle_ == TBorderStyle::bsSingle) {
    painter.setPen(palette().color(QPalette::WindowText));
    // drawRect with a one-pixel pen reaches one pixel past the given size, hence the - 1.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  DrawBevel(painter, r, bevelOuter_, bevelWidth_);
  r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  DrawBevel(painter, r, bevelInner_, bevelWidth_);
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, Qt::AlignCenter, caption_);
  }
}

}  // namespace vlm
