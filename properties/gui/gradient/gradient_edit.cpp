/*
 * Places four triangle labels under a gradient bar and handles their mouse events in one event
 * filter. The bar holds the colours and positions; the labels are placed from it, and while one is
 * dragged only the label moves. Letting go converts the label's place into a stop position, stores
 * it in the bar and then signals the change.
 */
#include "properties/gui/gradient/gradient_edit.h"

#include <QLabel>
#include <QMouseEvent>

#include "properties/core/gradient/gradient_markers.h"

namespace vlm::props {

TGradientEdit::TGradientEdit(QWidget* parent) : QWidget(parent) {
  setFixedWidth(206);
  resize(206, 24);
  bar_ = new TGradient(this);
  bar_->setGeometry(4, 0, 196, 18);
  bar_->SetStyle(GradientStyle::gsLinearH);
  bar_->SetShape(TShapeType::stRectangle);
  bar_->SetBorderColor(RGBToColor(228, 228, 228));
  bar_->SetBorderWidth(1);
  for (int k = 0; k < 4; ++k) {
    auto* marker = new QLabel(QStringLiteral("\u25B2"), this);
    QFont font = marker->font();
    font.setPointSize(7);
    marker->setFont(font);
    marker->setAlignment(Qt::AlignCenter);
    marker->setGeometry(0, 14, 8, 9);
    marker->setCursor(Qt::SizeHorCursor);
    marker->installEventFilter(this);
    markers_[k] = marker;
  }
  Select(1);
  PlaceMarkers();
}

void TGradientEdit::TakeColors(const std::array<const TCssGradientStep*, 4>& steps) {
  bar_->BeginUpdate();
  for (int k = 1; k <= 4; ++k) bar_->SetColor(k, StopColor(steps[k - 1]->Color));
  bar_->EndUpdate();
  // Only the two middle stops can be left out, so the first and last markers are never hidden.
  markers_[1]->setVisible(bar_->Color(2) != clNone);
  markers_[2]->setVisible(bar_->Color(3) != clNone);
}

void TGradientEdit::SetSteps(const TCssGradientStep& s1, const TCssGradientStep& s2, const TCssGradientStep& s3,
                             const TCssGradientStep& s4) {
  const std::array<const TCssGradientStep*, 4> steps{&s1, &s2, &s3, &s4};
  bar_->BeginUpdate();
  for (int k = 1; k <= 4; ++k) bar_->SetColorPos(k, EditorPosition(steps[k - 1]->Position));
  // TakeColors opens its own update inside this one; the count falls from 2 to 1 at its end, so
  // positions and colours reach the ramp together at the outer EndUpdate.
  TakeColors(steps);
  bar_->EndUpdate();
  PlaceMarkers();
  bar_->Refresh();
}

void TGradientEdit::SetColors(const TCssGradientStep& s1, const TCssGradientStep& s2, const TCssGradientStep& s3,
                              const TCssGradientStep& s4) {
  TakeColors({&s1, &s2, &s3, &s4});
  PlaceMarkers();
}

void TGradientEdit::PlaceMarkers() {
  for (int k = 1; k <= 4; ++k) markers_[k - 1]->move(MarkerLeft(bar_->x(), bar_->width(), bar_->ColorPos(k)), 14);
}

void TGradientEdit::Select(int stop) {
  selected_ = stop;
  for (int k = 1; k <= 4; ++k) markers_[k - 1]->setStyleSheet(k == stop ? "color: red;" : "color: black;");
}

// Returns 0 for an object that is not a marker, which is why stops count from 1; eventFilter
// passes such events on.
int TGradientEdit::StopOf(QObject* marker) const {
  for (int k = 0; k < 4; ++k)
    if (markers_[k] == marker) return k + 1;
  return 0;
}

bool TGradientEdit::eventFilter(QObject* watched, QEvent* event) {
  const int stop = StopOf(watched);
  if (stop == 0) return QWidget::eventFilter(watched, event);
  QLabel* marker = markers_[stop - 1];
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The marker's middle jumps under the mouse: with a marker 8 wide, grab_ is 4, and a press
      // at its pixel 6 moves it 2 to the right.
      grab_ = marker->width() / 2;
      marker->move(marker->x() + static_cast<int>(mouse->position().x()) - grab_, marker->y());
      dragging_ = true;
      Select(stop);
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) break;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The mouse position is relative to the marker, which itself moves, so the marker's x is
      // added to get a place in this widget.
      const int left = marker->x() + static_cast<int>(mouse->position().x()) - grab_;
      std::array<bool, 4> visible{};
      std::array<int, 4> lefts{};
      for (int k = 0; k < 4; ++k) {
        // isHidden tells only whether the marker itself was hidden; isVisible would also be false
        // while the parent is not shown.
        visible[k] = k == 0 || k == 3 || !markers_[k]->isHidden();
        lefts[k] = markers_[k]->x();
      }
      const auto [lower, upper] = MarkerDragLimits(stop, visible, lefts, bar_->x(), bar_->width());
      // Both limits are exclusive. A move beyond them is dropped, so the marker stays at its last
      // accepted place.
      if (left > lower && left < upper) marker->move(left, marker->y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!dragging_) break;
      dragging_ = false;
      // Stored before posChange is sent, so a listener already reads the new value from ColorPos.
      bar_->SetColorPos(stop, MarkerPosition(marker->x(), bar_->width()));
      emit posChange(this);
      bar_->Refresh();
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vlm::props
