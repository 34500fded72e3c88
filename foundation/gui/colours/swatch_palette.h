// A grid of colour swatches, each with a name; one may be selected. The
// tooltip of a swatch shows its RGB values and hex code.
#pragma once
#include <QString>
#include <QWidget>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct Swatch {
  TColor color;
  QString name;
};

class SwatchPalette : public QWidget {
  Q_OBJECT

 public:
  explicit SwatchPalette(QWidget* parent = nullptr);

  int count() const { return static_cast<int>(swatches_.size()); }
  const Swatch& swatch(int index) const { return swatches_.at(index); }
  void Add(const Swatch& swatch);
  void RemoveAt(int index);
  void Truncate(int count);

  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);  // silent; -1 selects none

  // Sizes the widget to hold every swatch at its current width.
  void FitHeight();

 signals:
  void SelColorChange();  // the user selected a swatch

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int Columns() const;
  int IndexAt(QPoint point) const;
  QRect CellRect(int index) const;

  std::vector<Swatch> swatches_;
  int selected_ = -1;
};

}  // namespace vlm
