#include "foundation/gui/dialogs/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/core/settings/form_placement.h"

namespace vlm {
namespace {

// Outer size minus inner size; zero until the window system has framed it.
QSize FrameExtra(const QWidget* window) { return window->frameGeometry().size() - window->geometry().size(); }

// The store keeps outer sizes. A window the window system has not framed yet
// (made anew, never shown) takes the stored size as its inner size; once its
// frame is known, it gives the frame's share back, so that it shows at the
// stored outer size instead of growing by its frame at each new opening. A
// window resized meanwhile (by the user, or to fit the screen) is left as it is.
class FrameShareReturner : public QObject {
 public:
  FrameShareReturner(QWidget* window, QSize outer) : QObject(window), outer_(outer), given_(window->size()) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->size() == given_ && FrameExtra(window).isNull()) return false;  // not framed yet
    window->removeEventFilter(this);
    deleteLater();
    if (window->size() == given_ && !window->isMaximized()) window->resize(outer_ - FrameExtra(window));
    return false;
  }

 private:
  QSize outer_, given_;
};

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
  const QRect outer = window->frameGeometry();
  const WindowBox current{outer.x(), outer.y(), outer.width(), outer.height()};
  const PlacementDecision d = DecidePlacement(current, found, stored, screenWidth, screenHeight, resizable, minHeight);
  if (d.box.left != current.left || d.box.top != current.top) window->move(d.box.left, d.box.top);
  if (d.box.width != current.width || d.box.height != current.height) {
    const QSize outer(d.box.width, d.box.height);
    const bool framed = !FrameExtra(window).isNull();
    window->resize(outer - FrameExtra(window));
    if (!framed && !d.maximised) new FrameShareReturner(window, outer);
  }
  return d.maximised;
}

bool StoreFormPlacement(QWidget* window, const std::string& state) {
  const QRect outer = window->frameGeometry();
  return SaveFormPlacement(outer.x(), outer.y(), outer.width(), outer.height(), FormPlacementFile(),
                           window->objectName().toStdString(), state);
}

}  // namespace vlm
