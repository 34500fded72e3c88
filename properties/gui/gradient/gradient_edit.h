// The stop editor: a gradient bar with a draggable marker under each of its
// four stops. SetSteps hands it a background's stops; after a marker was let
// go, posChange reports it, SelectedStop names it and the bar's ColorPos
// holds its new place on the 0..255 scale.
#pragma once
#include <QWidget>
#include <array>

#include "foundation/core/css/css_records.h"
#include "properties/gui/gradient/gradient_bar.h"

class QLabel;

namespace vlm::props {

class TGradientEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TGradientEdit(QWidget* parent = nullptr);

  void SetSteps(const TCssGradientStep& s1, const TCssGradientStep& s2, const TCssGradientStep& s3,
                const TCssGradientStep& s4);
  // Colours and marker visibility only; the positions stay.
  void SetColors(const TCssGradientStep& s1, const TCssGradientStep& s2, const TCssGradientStep& s3,
                 const TCssGradientStep& s4);

  int SelectedStop() const { return selected_; }
  TGradient* Bar() const { return bar_; }
  QLabel* Marker(int stop) const { return markers_[stop - 1]; }

 signals:
  void posChange(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeColors(const std::array<const TCssGradientStep*, 4>& steps);
  void PlaceMarkers();
  void Select(int stop);
  int StopOf(QObject* marker) const;

  TGradient* bar_;
  std::array<QLabel*, 4> markers_{};
  int selected_ = 1;
  bool dragging_ = false;
  int grab_ = 0;
};

}  // namespace vlm::props
