#include "imaging/gui/factory/factory_picture_view.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QRubberBand>

namespace vlm {

FactoryPictureView::FactoryPictureView(QWidget* parent)
    : QLabel(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
}

void FactoryPictureView::ShowPicture(const Picture& picture) {
  setPixmap(QPixmap::fromImage(picture.image));
  resize(picture.image.size());
}

QRect FactoryPictureView::Dragged() const { return QRect(start_, end_).normalized(); }

void FactoryPictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !(event->modifiers() & Qt::ControlModifier)) {
    QLabel::mousePressEvent(event);
    return;
  }
  dragging_ = true;
  start_ = end_ = event->position().toPoint();
  band_->setGeometry(Dragged());
  band_->hide();
}

void FactoryPictureView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->modifiers() & Qt::ControlModifier)) return;
  end_ = event->position().toPoint();
  band_->setGeometry(Dragged());
  band_->setVisible(!Dragged().isEmpty());
}

void FactoryPictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) return;
  dragging_ = false;
  band_->hide();
  end_ = event->position().toPoint();
  const QRect rect = Dragged();
  // A release without Ctrl, or a click without a drag, crops nothing.
  if (!(event->modifiers() & Qt::ControlModifier) || rect.width() < 1 || rect.height() < 1) return;
  emit regionChosen({rect.left(), rect.top(), rect.right(), rect.bottom()});
}

}  // namespace vlm
