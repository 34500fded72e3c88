/*
 * Shows a picture unscaled in a scrolling pane and lets the user mark a region on it. Press, move
 * and release share the drag's state, which the rubber band mirrors until the release emits the
 * region. The label has the size of the image and draws it from the top-left corner, so mouse
 * positions serve directly as picture coordinates.
 */
#include "imaging/gui/factory/factory_picture_view.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QRubberBand>
#include <QScreen>
#include <QStyle>

namespace vlm {

FactoryPictureView::FactoryPictureView(QWidget* parent)
    : QLabel(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
}

void FactoryPictureView::ShowPicture(const Picture& picture) {
  setPixmap(QPixmap::fromImage(picture.image));
  resize(picture.image.size());
  // The pane's room follows the picture.
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* pane = dynamic_cast<FactoryPicturePane*>(up)) pane->updateGeometry();
}

// Normalizing lets a drag run up or to the left as well.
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
  // Without Ctrl the band stays where it was, but the drag is still on and follows the mouse again
  // once Ctrl is back.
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
  // QRect's right edge is left + width - 1, so left 10 and width 30 give 39, a pixel inside the
  // region.
  emit regionChosen({rect.left(), rect.top(), rect.right(), rect.bottom()});
}

FactoryPicturePane::FactoryPicturePane(FactoryPictureView* view, QWidget* parent) : QScrollArea(parent) {
  setWidget(view);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setBackgroundRole(QPalette::Base);
}

QSize FactoryPicturePane::minimumSizeHint() const {
  const QSize least = QScrollArea::minimumSizeHint();
  if (widget() == nullptr || screen() == nullptr) return least;
  const QRect area = screen()->availableGeometry();
  const int frame = 2 * frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize picture = widget()->size() + QSize(frame, frame);
  // A screen area of 1920 × 1080 allows 768 × 540. A picture 1000 wide and 400 high then asks for
  // 768 in width and gets the scroll bar's thickness added to its height.
  const QSize most(area.width() * 2 / 5, area.height() / 2);
  // A picture cut in one direction brings that direction's scroll bar.
  const QSize room(picture.height() > most.height() ? picture.width() + bar : picture.width(),
                   picture.width() > most.width() ? picture.height() + bar : picture.height());
  // The scroll area's own minimum is applied last and so wins over the screen limit.
  return room.boundedTo(most).expandedTo(least);
}

}  // namespace vlm
