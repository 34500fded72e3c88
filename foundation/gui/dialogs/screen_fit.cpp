#include "foundation/gui/dialogs/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace vlm {
namespace {

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

bool HasTitleBar(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !window.windowFlags().testFlag(Qt::FramelessWindowHint) && !window.isMaximized() && !window.isFullScreen();
}

// What a window manager's title bar takes at least: about two lines of text;
// the border it draws below the window: a few pixels; and the borders at its
// sides, a pixel or a few each.
int TitleBarHeight(const QWidget& window) { return 2 * window.fontMetrics().height(); }
int BottomBorderHeight(const QWidget& window) { return window.fontMetrics().height() / 2; }
int SideBorderWidth(const QWidget& window) { return window.fontMetrics().height() / 4; }

// Outer size minus inner size, as a desktop frames the window.
QSize FrameExtraOf(const QWidget& window) { return FrameOnDesktop(window).size() - window.geometry().size(); }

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
    // A window taken into another window's layout is no longer one.
    if (window == nullptr || !window->isWindow() || !window->isVisible()) return false;
    if (event->type() == QEvent::Resize) KeepOnScreen(*window);
    // A dialog centres itself over its parent as it handles Show, unless it
    // was moved before: so it is kept on the screen once it has done so.
    if (event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          window, [window] { KeepOnScreen(*window); }, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

bool IsDrawnFrame(const QRect& reported, const QRect& window) {
  // Until the window manager has moved the window below the title bar it
  // draws, the window sits in the frame's top left corner: the frame read
  // then is as large as the drawn one but has no title bar above the window,
  // and the window system may keep that reading.
  return reported.contains(window) && reported.top() < window.top();
}

QRect FrameOnDesktop(const QWidget& window) {
  QRect frame = window.frameGeometry();
  // A window manager frames a window only after it shows, and tells no
  // window when it has: until then the frame is guessed. One it reports is
  // the one the desktop draws, whether its title bar is lower than the guess
  // or not; one read while it is still putting its frame around the window
  // is guessed too (see IsDrawnFrame).
  if (HasTitleBar(window) && !IsDrawnFrame(frame, window.geometry())) {
    frame = window.geometry();
    frame.setTop(frame.top() - TitleBarHeight(window));
    frame.setBottom(frame.bottom() + BottomBorderHeight(window));
    frame.setLeft(frame.left() - SideBorderWidth(window));
    frame.setRight(frame.right() + SideBorderWidth(window));
  }
  return frame;
}

QSize RoomOnScreen(const QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return {};
  return screen->availableGeometry().size() - FrameExtraOf(window);
}

void KeepOnScreen(QWidget& window) { ResizeOnScreen(window, window.size()); }

void ResizeOnScreen(QWidget& window, const QSize& wanted) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) {
    window.resize(wanted);
    return;
  }
  const QSize size =
      wanted.boundedTo(RoomOnScreen(window)).boundedTo(window.maximumSize()).expandedTo(window.minimumSize());
  const QRect area = screen->availableGeometry();
  const QRect frame = FrameOnDesktop(window);
  const QSize outer = size + frame.size() - window.size();
  // A frame larger than the area keeps its top left corner on the screen.
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - outer.height()));
  // The inner box is placed, not the frame: a window manager keeps it where
  // it is put whatever frame it draws around it, while a frame it is still
  // drawing may be reported wrong, and move() would place that one.
  const QRect placed(QPoint(x, y) + (window.geometry().topLeft() - frame.topLeft()), size);
  if (placed == window.geometry()) return;
  // One request for the size and the place: a window manager answers each
  // request in turn, and its answer to a resize asked for first would report
  // the window back at its old place, off the screen, until it answers the move.
  if (placed.topLeft() != window.geometry().topLeft()) {
    window.setGeometry(placed);
    return;
  }
  // A resize alone asks for the place the window system last heard of, and a
  // window manager's answer to an earlier request may have told it the old
  // place while a move is still on its way: the resize would undo the move.
  if (QWindow* handle = window.windowHandle();
      window.isVisible() && handle != nullptr && handle->position() != placed.topLeft())
    handle->setPosition(placed.topLeft());
  window.resize(size);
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

void CentreOver(QWidget& window, const QRect& area) {
  QRect outer = FrameOnDesktop(window);
  // move() places the frame the window system reports.
  const QPoint reported = window.frameGeometry().topLeft() - outer.topLeft();
  outer.moveCenter(area.center());
  window.move(outer.topLeft() + reported);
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
  // Room neither under nor above a button halfway down: moved onto the screen.
  at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - size.height())));
  at.setX(std::max(free.left(), at.x()));
  window.move(at);
}

}  // namespace vlm
