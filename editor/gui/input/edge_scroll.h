// Scrolls the page while the mouse selects or drags near its top or bottom
// edge, faster the closer it comes, until it leaves the edge or stops.
#pragma once
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QAbstractScrollArea;

namespace vlm::editor {

class EdgeScroller : public QObject {
  Q_OBJECT
 public:
  static constexpr int kEdge = 20;  // pixels from the top or bottom edge
  static constexpr int kIntervalMs = 50;

  explicit EdgeScroller(QAbstractScrollArea& area);

  // The mouse in viewport coordinates; none stops scrolling.
  void Track(std::optional<QPoint> point);
  bool active() const { return timer_.isActive(); }

 signals:
  // After each step, with the mouse point, so a selection can follow.
  void scrolled(QPoint point);

 private:
  int Step() const;
  void Tick();

  QAbstractScrollArea& area_;
  QTimer timer_;
  QPoint point_;
};

}  // namespace vlm::editor
