// A colour picker of hue (a vertical bar on the right) and saturation and
// lightness (a square: saturation left to right, lightness bottom to top).
// Emits Change only when the user picks; setColor is silent.
#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

namespace vlm {

class HueLightnessPicker : public QWidget {
  Q_OBJECT

 public:
  explicit HueLightnessPicker(QWidget* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

 signals:
  void Change();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect SquareRect() const;
  QRect HueRect() const;
  void PickAt(QPoint point, bool inHueBar);
  void RenderSquare();

  QColor color_ = Qt::white;
  int hue_ = 0;  // kept while a grey colour has none
  int saturation_ = 0;
  int lightness_ = 255;
  bool draggingHue_ = false;
  QImage square_;
};

}  // namespace vlm
