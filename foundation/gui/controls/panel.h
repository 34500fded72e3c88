// A plain panel: a flat area of its colour with an outer bevel, a border of
// that colour, an inner bevel and a centred caption. The base of the
// program's own panels (fold panel, tiled panels, paint panels).
#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

namespace vlm {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle { bsNone, bsSingle };

class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  void SetBorderWidth(int width);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The area inside the border and the bevels, where child content goes.
  QRect InnerRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Fills the whole panel before bevels and caption are drawn.
  virtual void PaintBackground(QPainter& painter);
  // Runs after any property that moves the inner area changed.
  virtual void BordersChanged() { update(); }

 private:
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsNone;
  QColor color_;
  QString caption_;
};

// Draws a 3-D frame of `width` pixels inside rect (raised: light at the top
// and left) and shrinks rect by it.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width);

}  // namespace vlm
