/*
 * Keeps an edit and a slider in step for the rotation and for the scale; the sliders hold the
 * values the CSS is built from. Moving a slider rewrites its edit, while typing moves the slider
 * on key release, with typing_ set so that the slider does not write back. LoadFromCss sets both
 * sides and then takes LastCss from GetCss as the baseline for later changes.
 */
#include "properties/gui/panels/transform_group.h"

#include <QEvent>
#include <QGridLayout>
#include <cmath>

#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"

namespace vlm::props {
namespace {

// One value serves as tick spacing and as both step sizes: 15 degrees for the rotation, one tenth
// for the scale.
TTrackBarM* TransformSlider(int minimum, int maximum, int tick) {
  auto* bar = new TTrackBarM;
  bar->setRange(minimum, maximum);
  bar->setTickInterval(tick);
  bar->setSingleStep(tick);
  bar->setPageStep(tick);
  bar->SetStep(tick);
  bar->setValue(0);
  return bar;
}

// The 'g' format drops trailing zeros: position 15 gives "1.5" and 10 gives "1".
QString TransformScaleText(int position) { return QString::number(position / 10.0, 'g', 3); }

}  // namespace

TTransformGroup::TTransformGroup(QWidget* parent) : TSettingsGroup("TRANSFORM", parent) {
  AddLabel("Rotate", 0, 0);
  RotateEdit = NewEdit(4);
  RotateBar = TransformSlider(-180, 180, 15);
  AddLabel("Scale", 1, 0);
  ScaleEdit = NewEdit(4);
  ScaleBar = TransformSlider(-10, 30, 1);
  Grid()->addWidget(RotateEdit, 0, 1);
  Grid()->addWidget(RotateBar, 0, 2);
  Grid()->addWidget(ScaleEdit, 1, 1);
  Grid()->addWidget(ScaleBar, 1, 2);
  Grid()->setColumnStretch(2, 1);
  RotateEdit->setText("0");
  ScaleEdit->setText("0");

  // The base's filter watches the edits; this panel's override reads their key
  // releases.
  for (QLineEdit* edit : {RotateEdit, ScaleEdit}) WatchControl(edit, kCheckOnLeave);
  connect(RotateBar, &QSlider::valueChanged, this, [this](int value) {
    if (!typing_) RotateEdit->setText(QString::number(value));
  });
  connect(ScaleBar, &QSlider::valueChanged, this, [this](int value) {
    if (!typing_) ScaleEdit->setText(TransformScaleText(value));
  });
  // Checking on MouseUp instead of on valueChanged spares a check at each step of a drag.
  for (TTrackBarM* bar : {RotateBar, ScaleBar}) connect(bar, &TTrackBarM::MouseUp, this, [this] { CheckCssChanged(); });
  SetCssSource([this] { return GetCss(); });
  FitHeight();
}

// The edit changes its text on the key press, so by the release the text read here includes the
// typed key.
bool TTransformGroup::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = TSettingsGroup::eventFilter(watched, event);
  if (event->type() == QEvent::KeyRelease) {
    if (watched == RotateEdit) RotationTyped();
    if (watched == ScaleEdit) ScaleTyped();
  }
  return handled;
}

// A number outside the range, such as 200, leaves the slider and so the CSS at the last accepted
// angle. cssChange goes out on each key release, even then.
void TTransformGroup::RotationTyped() {
  const int degrees = ParseInt(RotateEdit->text().trimmed().toStdString(), 0);
  if (degrees >= -180 && degrees <= 180 && degrees != RotateBar->value()) {
    typing_ = true;
    RotateBar->setValue(degrees);
    typing_ = false;
    CheckCssChanged();
  }
  emit cssChange(this);
}

// The slider holds whole tenths: 1.26 becomes position 13, so the CSS uses 1.3 while the edit
// keeps 1.26.
void TTransformGroup::ScaleTyped() {
  const double factor = ParseFloat(ScaleEdit->text().trimmed().toStdString(), 0);
  if (factor >= -1 && factor <= 3) {
    typing_ = true;
    ScaleBar->setValue(static_cast<int>(RoundHalfEvenToInt(factor * 10)));
    typing_ = false;
    CheckCssChanged();
  }
  emit cssChange(this);
}

void TTransformGroup::LoadFromCss(const std::string& css) {
  TCssTransform transform;
  const bool found = ParseCssTransform(css, transform);
  RotateBar->setValue(transform.Rotate);
  // A slider already at the loaded value emits no valueChanged, so the edit is written here as
  // well to replace earlier typing.
  RotateEdit->setText(QString::number(transform.Rotate));
  ScaleBar->setValue(static_cast<int>(RoundHalfEvenToInt(transform.Scale * 10)));
  ScaleEdit->setText(TransformScaleText(ScaleBar->value()));
  LastCss = GetCss();
  ApplyLoadFold(found);
}

std::string TTransformGroup::GetCss() const {
  return BuildCssTransform(RotateBar->value(), 0, 0, ScaleBar->value() / 10.0);
}

}  // namespace vlm::props
