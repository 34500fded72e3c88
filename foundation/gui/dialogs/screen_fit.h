// Keeps a window on its screen: a window taller or wider than the free area
// of the screen (a small laptop screen, a large desktop font) is shrunk to
// it, and one placed partly off it is moved back on.
#pragma once
#include <QRect>
#include <QSize>

class QWidget;

namespace vlm {

// The window's outer box as a desktop frames it: the frame the window system
// reports, or where it reports none (a window not framed yet, a platform
// that draws no title bar) room for a title bar above and a border below
// and at its sides.
// Pop-ups, tool tips and frameless windows have no title bar.
QRect FrameOnDesktop(const QWidget& window);

// Whether a frame the window system reports around a window with a title
// bar is the one the desktop draws: it holds the window, with the title bar
// above it. One read while the window manager is still framing the window
// is not, nor is a window's own box where it reports no frame.
bool IsDrawnFrame(const QRect& reported, const QRect& window);

// The largest size the window can take with its frame (FrameOnDesktop)
// inside the free area of its screen; an empty size when there is no screen.
QSize RoomOnScreen(const QWidget& window);

// Shrinks the window to RoomOnScreen where it is larger (as far as its
// minimum size lets it) and moves its frame into the screen's free area.
void KeepOnScreen(QWidget& window);

// Resizes the window to `wanted`, bounded as KeepOnScreen bounds it, with its
// frame moved into the screen's free area in the same step: a window that
// grows where it stands would reach past the screen until it is moved.
void ResizeOnScreen(QWidget& window, const QSize& wanted);

// As KeepOnScreen; when the window's controls need more room than the
// screen has, `content` (a widget of the window's layout) first moves into a
// scroll area in its place, so the window can shrink and its controls
// scroll instead of running off the screen.
void KeepOnScreen(QWidget& window, QWidget& content);

// Centres the window's frame (FrameOnDesktop) over Area, then keeps it on
// its screen.
void CentreOver(QWidget& window, const QRect& area);

// Puts the window just under Anchor (a button that opened it); above it when
// it would leave the screen at the bottom, moved onto the screen when it
// fits neither under nor above, and moved left by as much as it would reach
// past the screen's right edge.
void PlaceUnder(QWidget& window, const QWidget& anchor);

// For windows the program does not lay out itself (the file dialogs): keeps
// the window on its screen each time it shows and whenever it grows while
// shown.
void KeepOnScreenWhileShown(QWidget& window);

}  // namespace vlm
