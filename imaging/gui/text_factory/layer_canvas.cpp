/*
 * Shows a picture with at most one layer over it and turns mouse drags into a new frame for that
 * layer. The widget is as large as the picture, so mouse positions, the frame and picture pixels
 * share one coordinate system. Painting on screen and flattening go through the same drawing
 * routine, so the result matches the view; the checkerboard and the dashed frame belong to the
 * screen alone. A press records the starting point and frame, and each move derives the frame from
 * those two.
 */
#include "imaging/gui/text_factory/layer_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vlm {
namespace {

constexpr int kCanvasGrip = 5;  // how near an edge a press resizes

QRectF CanvasRectF(const FrameRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

}  // namespace

LayerCanvas::LayerCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void LayerCanvas::SetPicture(const QImage& picture) {
  // The alpha channel lets the checkerboard show through, and QPainter can draw on this format
  // when the layer is flattened, which it cannot on an indexed image.
  picture_ = picture.convertToFormat(QImage::Format_ARGB32);
  setMinimumSize(picture_.size());
  resize(picture_.size());
  update();
}

// Opacity, smoothing and cropping carry over from the layer before, so a caller that needs other
// values sets them after this call.
void LayerCanvas::SetLayer(CanvasLayer kind, const FrameRect& rect, const QImage& image) {
  kind_ = kind;
  rect_ = rect;
  layerImage_ = image;
  selected_ = true;
  update();
}

void LayerCanvas::RemoveLayer() {
  kind_ = CanvasLayer::kNone;
  layerImage_ = QImage();
  selected_ = false;
  update();
}

void LayerCanvas::Select(bool selected) {
  selected_ = selected && kind_ != CanvasLayer::kNone;
  update();
}

void LayerCanvas::SetLayerRect(const FrameRect& rect) {
  rect_ = rect;
  update();
}

void LayerCanvas::SetOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, 255);
  update();
}

void LayerCanvas::SetSmooth(bool smooth) {
  smooth_ = smooth;
  update();
}

void LayerCanvas::SetCropped(bool cropped) {
  cropped_ = cropped;
  update();
}

void LayerCanvas::SetTextPainter(std::function<QImage(int, int)> painter) {
  textPainter_ = std::move(painter);
  update();
}

// A text is painted afresh at the frame's rounded size, so a larger frame gives it room without
// stretching it; a picture is scaled to fill the frame. A crop layer draws nothing here.
void LayerCanvas::DrawLayer(QPainter& painter) const {
  const QRectF target = CanvasRectF(rect_);
  painter.setOpacity(opacity_ / 255.0);
  if (kind_ == CanvasLayer::kText && textPainter_) {
    painter.drawImage(target.topLeft(), textPainter_(static_cast<int>(std::lround(rect_.width())),
                                                     static_cast<int>(std::lround(rect_.height()))));
  } else if (kind_ == CanvasLayer::kPicture && !layerImage_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    if (cropped_) painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(picture_.size())));
    painter.drawImage(target, layerImage_);
  }
  // The painter goes on to draw the selection frame, which must not take on the layer's opacity.
  painter.setOpacity(1);
}

QImage LayerCanvas::Flattened() const {
  QImage result = picture_;
  QPainter painter(&result);
  DrawLayer(painter);
  return result;
}

void LayerCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int square = 8;
  for (int y = 0; y < height(); y += square)
    for (int x = 0; x < width(); x += square)
      painter.fillRect(x, y, square, square, ((x + y) / square) % 2 ? QColor(176, 176, 176) : Qt::white);
  painter.drawImage(0, 0, picture_);
  DrawLayer(painter);
  if (selected_) {
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(CanvasRectF(rect_));
  }
}

// The reach extends 5 pixels beyond the frame, so a corner can be caught from outside. Horizontal
// and vertical edges are judged apart, so a corner yields two; on a tie left and top win, and
// opposite edges are not taken together.
FrameEdges LayerCanvas::EdgesAt(const QPointF& p) const {
  FrameEdges edges;
  const bool insideY = p.y() >= rect_.top - kCanvasGrip && p.y() <= rect_.bottom + kCanvasGrip;
  const bool insideX = p.x() >= rect_.left - kCanvasGrip && p.x() <= rect_.right + kCanvasGrip;
  // On a narrow frame both edges are in reach: the nearer one is taken.
  const double toLeft = std::abs(p.x() - rect_.left), toRight = std::abs(p.x() - rect_.right);
  const double toTop = std::abs(p.y() - rect_.top), toBottom = std::abs(p.y() - rect_.bottom);
  edges.left = insideY && toLeft <= kCanvasGrip && toLeft <= toRight;
  edges.right = insideY && !edges.left && toRight <= kCanvasGrip;
  edges.top = insideX && toTop <= kCanvasGrip && toTop <= toBottom;
  edges.bottom = insideX && !edges.top && toBottom <= kCanvasGrip;
  return edges;
}

FrameRect LayerCanvas::DraggedFrame(const FrameRect& old, const FrameRect& proposed, FrameEdges edges,
                                    Qt::KeyboardModifiers modifiers) {
  // Shift wins when both keys are held.
  if (modifiers & Qt::ShiftModifier) return ResizeKeepingAspect(old, proposed);
  if (modifiers & Qt::ControlModifier) return ResizeAboutCentre(old, proposed, edges);
  return proposed;
}

void LayerCanvas::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (kind_ == CanvasLayer::kNone) return;
  const FrameEdges edges = EdgesAt(p);
  const bool onEdge = edges.left || edges.right || edges.top || edges.bottom;
  // The edges are tested first because their grip reaches outside the frame. A press further out
  // drops the selection but keeps the layer, and a later press on the frame selects it again.
  if (!onEdge && !CanvasRectF(rect_).contains(p)) {
    Select(false);
    return;
  }
  Select(true);
  dragging_ = true;
  moving_ = !onEdge;
  edges_ = edges;
  start_ = p;
  startRect_ = rect_;
}

void LayerCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPointF delta = event->position() - start_;
  FrameRect proposed = startRect_;
  if (moving_) {
    proposed = {startRect_.left + delta.x(), startRect_.top + delta.y(), startRect_.right + delta.x(),
                startRect_.bottom + delta.y()};
  } else {
    if (edges_.left) proposed.left += delta.x();
    if (edges_.right) proposed.right += delta.x();
    if (edges_.top) proposed.top += delta.y();
    if (edges_.bottom) proposed.bottom += delta.y();
    // The modifiers are read at each move, so pressing or letting go of a key in mid-drag changes
    // the rule at once.
    proposed = DraggedFrame(startRect_, proposed, edges_, event->modifiers());
  }
  SetLayerRect(proposed);
}

void LayerCanvas::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

// Not passed to the base class, whose handler would treat the second click as another press and
// start a drag.
void LayerCanvas::mouseDoubleClickEvent(QMouseEvent*) { emit accepted(); }

}  // namespace vlm
