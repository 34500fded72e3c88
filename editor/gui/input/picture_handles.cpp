/*
 * Computes, finds and paints the resize handles of a picture and the box that a drag makes. The
 * functions keep no state and are tied together by the handle index: HandleRects, kEdges and
 * HandleCursor must agree on its clockwise order, or a handle would move the wrong edges or show
 * the wrong cursor.
 */
#include "editor/gui/input/picture_handles.h"

#include <QPainter>
#include <algorithm>

namespace vlm::editor {
namespace {

// Which edges each handle moves: left, top, right, bottom.
struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};
constexpr std::array<Edges, kHandleCount> kEdges = {{
    {.left = true, .top = true},      // top-left
    {.top = true},                    // top
    {.top = true, .right = true},     // top-right
    {.right = true},                  // right
    {.right = true, .bottom = true},  // bottom-right
    {.bottom = true},                 // bottom
    {.left = true, .bottom = true},   // bottom-left
    {.left = true},                   // left
}};

}  // namespace

std::array<QRect, kHandleCount> HandleRects(const QRect& box) {
  // QRect::right() and bottom() name the last pixel inside, so the outer edges are computed from
  // the size: left 10 and width 100 give 110, not 109.
  const int left = box.left(), right = box.left() + box.width(), top = box.top(), bottom = box.top() + box.height();
  const int midX = left + box.width() / 2, midY = top + box.height() / 2;
  const QPoint centres[kHandleCount] = {{left, top},     {midX, top},    {right, top},   {right, midY},
                                        {right, bottom}, {midX, bottom}, {left, bottom}, {left, midY}};
  std::array<QRect, kHandleCount> rects;
  for (int i = 0; i < kHandleCount; ++i)
    rects[static_cast<size_t>(i)] =
        QRect(centres[i] - QPoint(kHandleSize / 2, kHandleSize / 2), QSize(kHandleSize, kHandleSize));
  return rects;
}

int HandleAt(const QRect& box, QPoint point) {
  const std::array<QRect, kHandleCount> rects = HandleRects(box);
  // The target is one pixel larger on each side than the drawn square, 9 x 9. On a small box where
  // handles overlap, the lowest index wins.
  for (int i = 0; i < kHandleCount; ++i)
    if (rects[static_cast<size_t>(i)].adjusted(-1, -1, 1, 1).contains(point)) return i;
  return kNoHandle;
}

QRect DraggedBox(const QRect& box, int handle, QPoint delta) {
  if (handle < 0 || handle >= kHandleCount) return box;
  const Edges& moved = kEdges[static_cast<size_t>(handle)];
  int left = box.left(), top = box.top(), right = box.left() + box.width(), bottom = box.top() + box.height();
  // A moved edge stops one pixel short of the opposite one, so the box can't turn over. With left
  // 10 and right 110, dragging left by 150 gives min(160, 109) = 109 and a width of 1.
  if (moved.left) left = std::min(left + delta.x(), right - 1);
  if (moved.right) right = std::max(right + delta.x(), left + 1);
  if (moved.top) top = std::min(top + delta.y(), bottom - 1);
  if (moved.bottom) bottom = std::max(bottom + delta.y(), top + 1);
  return QRect(left, top, right - left, bottom - top);
}

Qt::CursorShape HandleCursor(int handle) {
  switch (handle) {
    case 0:
    case 4: return Qt::SizeFDiagCursor;
    case 2:
    case 6: return Qt::SizeBDiagCursor;
    case 1:
    case 5: return Qt::SizeVerCursor;
    case 3:
    case 7: return Qt::SizeHorCursor;
    default: return Qt::IBeamCursor;
  }
}

void PaintHandles(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  // A one pixel pen paints one pixel beyond the rectangle's size to the right and below; shrinking
  // it keeps the square at 7 x 7.
  for (const QRect& rect : HandleRects(box)) painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

void PaintResizeOutline(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace vlm::editor
