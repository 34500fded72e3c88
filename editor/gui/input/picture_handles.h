// The eight resize handles drawn around a selected picture, and the box a
// drag of one of them makes.
#pragma once
#include <QPoint>
#include <QRect>
#include <array>

class QPainter;

namespace vlm::editor {

// Clockwise from the top-left corner; kNoHandle when none.
inline constexpr int kNoHandle = -1;
inline constexpr int kHandleCount = 8;
inline constexpr int kHandleSize = 7;

std::array<QRect, kHandleCount> HandleRects(const QRect& box);
// The handle under Point, or kNoHandle.
int HandleAt(const QRect& box, QPoint point);
// Box after Handle was dragged by Delta: corners move two edges, the others
// one; never smaller than one pixel.
QRect DraggedBox(const QRect& box, int handle, QPoint delta);
Qt::CursorShape HandleCursor(int handle);
void PaintHandles(QPainter& painter, const QRect& box);
// The outline of the box while its size is dragged.
void PaintResizeOutline(QPainter& painter, const QRect& box);

}  // namespace vlm::editor
