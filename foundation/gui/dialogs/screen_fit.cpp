#include "foundation/gui/dialogs/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace vlm {
namespace {

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

// Outer size minus inner size; zero until the window system has framed it.
QSize FrameExtraOf(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

bool FitsIn(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// Puts `content` into a frameless scroll area in its place in the window's
// layout; false when it is in one already or not in the layout.
bool MoveIntoScrollArea(QWidget& window, QWidget& content) {
  QLayout* layout = window.layout();
  QWidget* parent = content.parentWidget();
  if (layout == nullptr || parent == nullptr || qobject_cast<QScrollArea*>(parent->parentWidget()) != nullptr)
    return false;
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(content.objectName() + "_scroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  QLayoutItem* replaced = layout->replaceWidget(&content, scroll, Qt::FindChildrenRecursively);
  if (replaced == nullptr) {
    delete scroll;
    return false;
  }
  delete replaced;
  scroll->setWidget(&content);
  scroll->show();
  layout->activate();
  // The scroll bar that now shows takes its width from the content: the
  // window widens by as much, as far as the screen lets it.
  window.resize(window.width() + scroll->verticalScrollBar()->sizeHint().width(), window.height());
  return true;
}

class ScreenKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window != nullptr && window->isVisible() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Resize))
      KeepOnScreen(*window);
    return false;
  }
};

}  // namespace

QSize RoomOnScreen(const QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return {};
  return screen->availableGeometry().size() - FrameExtraOf(window);
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  const QSize room = RoomOnScreen(window);
  if (!FitsIn(window.size(), room)) window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
  const QRect area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  // A frame larger than the area keeps its top left corner on the screen.
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) window.move(x, y);
}

void KeepOnScreen(QWidget& window, QWidget& content) {
  // Controls filled in just before showing have not yet told the layout
  // what they need.
  if (window.layout() != nullptr) window.layout()->activate();
  const QSize room = RoomOnScreen(window);
  const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
  if (room.isValid() && !FitsIn(needed, room)) MoveIntoScrollArea(window, content);
  KeepOnScreen(window);
}

void KeepOnScreenWhileShown(QWidget& window) { window.installEventFilter(new ScreenKeeper(&window)); }

void PlaceUnder(QWidget& window, const QWidget& anchor) {
  window.adjustSize();
  const QSize size = window.frameGeometry().size();
  const QRect free = ScreenOf(anchor)->availableGeometry();
  QPoint at = anchor.mapToGlobal(QPoint(0, anchor.height()));
  if (at.y() + size.height() > free.bottom() + 1) at.setY(anchor.mapToGlobal(QPoint(0, 0)).y() - size.height());
  if (const int overhang = at.x() + size.width() - (free.right() + 1); overhang > 0) at.setX(at.x() - overhang);
  window.move(at);
}

}  // namespace vlm
