// The text factory's view: the picture at its own size over a checkerboard,
// one layer over it (a text, a second picture or a crop rectangle) and the
// selection frame that moves and resizes the layer. Shift keeps the
// frame's proportions while resizing, Ctrl resizes it about its centre.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "imaging/core/text_factory/text_factory_rules.h"

namespace vlm {

enum class CanvasLayer { kNone, kText, kPicture, kCrop };

class LayerCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit LayerCanvas(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // A new layer over the picture, selected.
  void SetLayer(CanvasLayer kind, const FrameRect& rect, const QImage& image = {});
  void RemoveLayer();
  CanvasLayer Layer() const { return kind_; }
  bool Selected() const { return selected_; }
  void Select(bool selected);
  const FrameRect& LayerRect() const { return rect_; }
  void SetLayerRect(const FrameRect& rect);
  const QImage& LayerImage() const { return layerImage_; }
  void SetOpacity(int opacity);  // 0..255
  void SetSmooth(bool smooth);
  void SetCropped(bool cropped);
  // The text layer's picture for a rectangle's size.
  void SetTextPainter(std::function<QImage(int width, int height)> painter);
  // The picture with the layer drawn on it at 1:1.
  QImage Flattened() const;

  // The frame after a drag of the given edges to `proposed`, by the rule the
  // modifiers choose.
  static FrameRect DraggedFrame(const FrameRect& old, const FrameRect& proposed, FrameEdges edges,
                                Qt::KeyboardModifiers modifiers);

 signals:
  void accepted();  // a double click

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void DrawLayer(QPainter& painter) const;
  FrameEdges EdgesAt(const QPointF& point) const;

  QImage picture_;
  QImage layerImage_;
  CanvasLayer kind_ = CanvasLayer::kNone;
  FrameRect rect_;
  bool selected_ = false;
  int opacity_ = 255;
  bool smooth_ = true;
  bool cropped_ = false;
  std::function<QImage(int, int)> textPainter_;
  // The drag in progress.
  bool dragging_ = false;
  bool moving_ = false;
  FrameEdges edges_;
  QPointF start_;
  FrameRect startRect_;
};

}  // namespace vlm
