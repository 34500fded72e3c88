// Shows a colour at an opacity over a checkerboard, so that transparency
// can be seen.
#pragma once
#include <QColor>
#include <QWidget>

namespace vlm {

class OpacityPreview : public QWidget {
  Q_OBJECT

 public:
  explicit OpacityPreview(QWidget* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  int opacity() const { return opacity_; }
  void setOpacity(int percent);  // 0..100

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::white;
  int opacity_ = 100;
};

}  // namespace vlm
