// A small arrow on a ruler beside the font image preview: dragging it moves
// the text's left (horizontal ruler) or top (vertical ruler) offset. The
// arrow's middle follows the mouse while dragging.
#pragma once
#include <QWidget>

namespace vlm::props {

class OffsetArrow : public QWidget {
  Q_OBJECT

 public:
  OffsetArrow(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The arrow's position along the ruler, in preview pixels.
  int position() const { return position_; }
  void setPosition(int position);

 signals:
  void dragged(int position);   // while the mouse moves with the button held
  void released(int position);  // once, when the button is let go

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  QSize sizeHint() const override;

 private:
  int Along(const QPoint& point) const;

  Qt::Orientation orientation_;
  int position_ = 0;
  bool dragging_ = false;
};

}  // namespace vlm::props
