// The image factory's picture: shown at 1:1 from its top-left corner. A
// drag with Ctrl held marks a rectangle (shown as a rubber band) and, when
// released with Ctrl, hands it over in picture coordinates.
#pragma once
#include <QLabel>
#include <QPoint>
#include <QScrollArea>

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

// The scrolled pane that holds the picture: it asks the dialog's layout for
// room to show the whole picture, up to two fifths of the screen's width and
// half its height (a larger picture scrolls), so that the controls beside it
// never squeeze it to a sliver.
class FactoryPicturePane : public QScrollArea {
 public:
  explicit FactoryPicturePane(FactoryPictureView* view, QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;
};

}  // namespace vlm
