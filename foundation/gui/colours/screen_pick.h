// Picking a colour off the screen: Ctrl + press on a colour box, drag to any
// point of the screen and release; the box shows the colour under the
// cursor while the button is held and keeps the one where it was released.
// Where the platform gives no picture of the screen, the press opens the
// colour dialog on the box instead.
#pragma once
#include <QObject>
#include <QPoint>

#include "foundation/core/colours/colours.h"

class QLineEdit;

namespace vlm {

// The colour of the screen pixel at a global position; false where the
// platform gives no picture of the screen.
bool ScreenPixelColour(const QPoint& globalPosition, TColor& colour);

class ScreenColourPick : public QObject {
  Q_OBJECT

 public:
  explicit ScreenColourPick(QObject* parent = nullptr);

  // Ctrl + press on the box starts a pick for it.
  void Watch(QLineEdit* box);
  bool Running() const { return box_ != nullptr; }

 signals:
  // The box shows another colour (while dragging and at the release).
  void colourChanged(QLineEdit* box);
  // The button was released: the box keeps its colour.
  void pickEnded(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QPoint& globalPosition);
  void PickInDialog(QLineEdit* box);
  void Stop();

  QLineEdit* box_ = nullptr;
};

}  // namespace vlm
