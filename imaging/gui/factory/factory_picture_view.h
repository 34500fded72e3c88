// The image factory's picture: shown at 1:1 from its top-left corner. A
// drag with Ctrl held marks a rectangle (shown as a rubber band) and, when
// released with Ctrl, hands it over in picture coordinates.
#pragma once
#include <QLabel>
#include <QPoint>

#include "imaging/core/pictures/picture.h"

class QRubberBand;

namespace vlm {

class FactoryPictureView : public QLabel {
  Q_OBJECT

 public:
  explicit FactoryPictureView(QWidget* parent = nullptr);

  void ShowPicture(const Picture& picture);

 signals:
  // Right and bottom edges inside the rectangle.
  void regionChosen(PictureRect rect);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect Dragged() const;

  QRubberBand* band_;
  bool dragging_ = false;
  QPoint start_, end_;
};

}  // namespace vlm
