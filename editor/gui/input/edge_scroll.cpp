/*
 * Scrolls an area by timer while the tracked point stays near its top or bottom edge. Track starts
 * or stops the timer, and Tick moves the bar.
 */
#include "editor/gui/input/edge_scroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace vlm::editor {

EdgeScroller::EdgeScroller(QAbstractScrollArea& area) : area_(area) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &EdgeScroller::Tick);
}

int EdgeScroller::Step() const {
  const int height = area_.viewport()->height();
  // With kEdge 20, y = 5 gives -15; in a height of 400, y = 390 gives 10.
  if (point_.y() < kEdge) return -(kEdge - point_.y());
  if (point_.y() > height - kEdge) return point_.y() - (height - kEdge);
  return 0;
}

void EdgeScroller::Track(std::optional<QPoint> point) {
  if (point) point_ = *point;
  if (point && Step() != 0) {
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

void EdgeScroller::Tick() {
  const int step = Step();
  QScrollBar* bar = area_.verticalScrollBar();
  const int before = bar->value();
  bar->setValue(before + step);
  // The bar clamps its value, so no change means the end is reached.
  if (step == 0 || bar->value() == before) {
    timer_.stop();
    return;
  }
  emit scrolled(point_);
}

}  // namespace vlm::editor
