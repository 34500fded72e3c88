/*
 * Hands each mouse event to QSlider before emitting value(), and emits even when the value stayed
 * the same, so a signal does not prove a change.
 */
#include "foundation/gui/controls/trackbar_m.h"

namespace vlm {

TTrackBarM::TTrackBarM(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setTickPosition(QSlider::NoTicks);
  resize(165, 14);
}

void TTrackBarM::mousePressEvent(QMouseEvent* event) {
  QSlider::mousePressEvent(event);
  emit MouseDown(value());
}

void TTrackBarM::mouseMoveEvent(QMouseEvent* event) {
  QSlider::mouseMoveEvent(event);
  emit MouseMove(value());
}

void TTrackBarM::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  emit MouseUp(value());
}

}  // namespace vlm
