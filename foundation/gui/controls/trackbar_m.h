// The slider of the property dialogs: a horizontal slider without ticks that
// reports the mouse, so a dialog can apply a value when the user lets go of
// the thumb rather than on every move.
#pragma once
#include <QSlider>

namespace vlm {

class TTrackBarM : public QSlider {
  Q_OBJECT

 public:
  explicit TTrackBarM(QWidget* parent = nullptr);

  // Kept for the dialogs that set it (0, 5 or 15); it changes nothing.
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }

 signals:
  // The value after the event was handled (a press may move the thumb).
  void MouseDown(int value);
  void MouseMove(int value);
  void MouseUp(int value);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int step_ = 15;
};

}  // namespace vlm
