// A bar painted with a gradient through up to four colour stops, in one of
// the ramp's pattern styles, framed and clipped to a shape.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "properties/core/gradient/gradient_ramp.h"

namespace vlm::props {

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TGradient : public QWidget {
  Q_OBJECT

 public:
  explicit TGradient(QWidget* parent = nullptr);

  // Stop k (1..4): its colour (clNone leaves a middle stop out) and its
  // position on the 0..255 scale. Setting either turns UseSysColors off.
  TColor Color(int stop) const { return stops_.colors[stop - 1]; }
  void SetColor(int stop, TColor color);
  int ColorPos(int stop) const { return stops_.positions[stop - 1]; }
  void SetColorPos(int stop, int position);

  GradientStyle Style() const { return style_; }
  void SetStyle(GradientStyle style);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  int Shift() const { return options_.shift; }
  int Rotation() const { return options_.rotation; }
  void SetRotation(int rotation);  // clamped to -100..100
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color);
  void SetBorderWidth(int width);

  // Builds the pattern of gsCustom from the ramp.
  std::function<void(const GradientRamp& ramp, QImage& pattern)> OnCustom;

  void BeginUpdate() { ++updates_; }
  void EndUpdate();
  // Rebuilds the pattern and repaints.
  void Refresh();
  const QImage& Pattern() const { return pattern_; }

 signals:
  void mouseEntered();
  void mouseLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Invalidate();
  void Rebuild();
  void TakeSystemColors();

  GradientStops stops_;
  RampOptions options_;
  GradientStyle style_ = GradientStyle::gsRadialC;
  TShapeType shape_ = TShapeType::stRectangle;
  TColor borderColor_ = RGBToColor(228, 228, 228);
  int borderWidth_ = 1;
  bool useSysColors_ = false;
  int updates_ = 0;
  bool valid_ = false;
  GradientRamp ramp_{};
  QImage pattern_;
};

}  // namespace vlm::props
