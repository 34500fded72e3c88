/*
 * Turns mouse events on watched colour boxes into a screen colour pick. box_ is the whole state:
 * null when idle, otherwise the box whose press began the drag. A press sets it, moves and the
 * release read the pixel through Show, and Stop clears it. Events that belong to a pick are
 * consumed, so the line edit does not react to them as well.
 */
#include "foundation/gui/colours/screen_pick.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "foundation/core/colours/qt_color.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"

namespace vlm {

// On failure the caller's colour is left untouched.
bool ScreenPixelColour(const QPoint& globalPosition, TColor& colour) {
  QScreen* screen = QGuiApplication::screenAt(globalPosition);
  if (!screen) return false;
  // grabWindow counts from the screen's own corner: on a screen starting at x = 1920, global x
  // 2000 becomes 80.
  const QPoint local = globalPosition - screen->geometry().topLeft();
  const QPixmap shot = screen->grabWindow(0, local.x(), local.y(), 1, 1);
  if (shot.isNull()) return false;
  const QImage pixel = shot.toImage();
  if (pixel.isNull()) return false;
  colour = FromQColor(pixel.pixelColor(0, 0));
  return true;
}

ScreenColourPick::ScreenColourPick(QObject* parent) : QObject(parent) {}

void ScreenColourPick::Watch(QLineEdit* box) { box->installEventFilter(this); }

bool ScreenColourPick::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // While a pick runs, another press is left to the box, so box_ and the override cursor are
      // set once per pick.
      if (box_ || mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::ControlModifier)) return false;
      TColor unused = clNone;
      // A trial read decides between dragging and the dialog before any state changes.
      if (!ScreenPixelColour(mouse->globalPosition().toPoint(), unused)) {
        PickInDialog(box);
        return true;
      }
      box_ = box;  // the box keeps the mouse while the button is held
      QApplication::setOverrideCursor(Qt::PointingHandCursor);
      return true;
    }
    case QEvent::MouseMove:
      if (box != box_) return false;
      Show(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      if (box != box_) return false;
      Show(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      // Stopping comes before the signal so that Running() is already false in the slots; Stop
      // clears box_, hence the local pointer below.
      Stop();
      emit pickEnded(box);
      return true;
    case QEvent::Hide:
      // A hidden box may get no release, so the pick ends here without pickEnded and the cursor is
      // restored.
      if (box == box_) Stop();
      return false;
    default: return false;
  }
}

void ScreenColourPick::Show(const QPoint& globalPosition) {
  TColor colour = clNone;
  // Skipping an equal colour keeps colourChanged to real changes while the mouse moves.
  if (!ScreenPixelColour(globalPosition, colour) || colour == ColorEditColor(box_)) return;
  SetColorEdit(box_, colour, true);
  emit colourChanged(box_);
}

// Where the screen cannot be read the colour dialog offers the colour instead.
void ScreenColourPick::PickInDialog(QLineEdit* box) {
  int opacity = -1;
  const TColor chosen = PickColor(box, ColorEditColor(box), opacity);
  // clNone leaves the box as it is, but pickEnded still follows.
  if (chosen != clNone && chosen != ColorEditColor(box)) {
    SetColorEdit(box, chosen, true);
    emit colourChanged(box);
  }
  emit pickEnded(box);
}

void ScreenColourPick::Stop() {
  box_ = nullptr;
  // Override cursors form a stack, so this must match exactly one setOverrideCursor.
  QApplication::restoreOverrideCursor();
}

}  // namespace vlm
