#include "foundation/gui/dialogs/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/core/settings/form_placement.h"

namespace vlm {
namespace {

// Outer size minus inner size; zero until the window system has framed it.
QSize FrameExtra(const QWidget* window) { return window->frameGeometry().size() - window->geometry().size(); }

}  // namespace

bool RestoreFormPlacement(QWidget* window, int minHeight) {
  return RestoreFormPlacement(window, minHeight, window->minimumSize() != window->maximumSize());
}

bool RestoreFormPlacement(QWidget* window, int minHeight, bool resizable) {
  int screenWidth = 0, screenHeight = 0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    screenWidth = std::max(0, screen->geometry().width());
    screenHeight = std::max(0, screen->geometry().height());
  }
  FormPlacement stored;
  const bool found = ReadFormPlacement(stored, FormPlacementFile(), window->objectName().toStdString());
  // The store keeps the inner size: a window shown anew has no frame yet, so
  // an outer size could not be set before the window system frames it. The
  // decision weighs outer boxes, with the frame as far as it is known.
  const QSize frame = FrameExtra(window);
  stored.width += frame.width();
  stored.height += frame.height();
  const QRect outer = window->frameGeometry();
  const WindowBox current{outer.x(), outer.y(), outer.width(), outer.height()};
  const PlacementDecision d = DecidePlacement(current, found, stored, screenWidth, screenHeight, resizable, minHeight);
  if (d.box.left != current.left || d.box.top != current.top) window->move(d.box.left, d.box.top);
  if (d.box.width != current.width || d.box.height != current.height)
    window->resize(QSize(d.box.width, d.box.height) - frame);
  return d.maximised;
}

bool StoreFormPlacement(QWidget* window, const std::string& state) {
  const QPoint corner = window->frameGeometry().topLeft();
  const QSize inner = window->size();
  return SaveFormPlacement(corner.x(), corner.y(), inner.width(), inner.height(), FormPlacementFile(),
                           window->objectName().toStdString(), state);
}

}  // namespace vlm
