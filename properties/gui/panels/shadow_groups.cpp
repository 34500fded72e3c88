/*
 * Builds the box and text shadow panels on a common base that supplies the length edits and the
 * colour edit with its button. Loading parses the CSS into a record and fills the controls from
 * it, and collecting fills a fresh record from the controls and has it built into CSS. The alpha
 * has no control of its own here: it lives in ShadowAlpha, which loading sets, the colour pick
 * receives and collecting writes out.
 */
#include "properties/gui/panels/shadow_groups.h"

#include <QGridLayout>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm::props {
// Captions in row 0, controls in row 1, one column each.
ShadowGroup::ShadowGroup(const QString& caption, QWidget* parent) : TSettingsGroup(caption, parent) {
  hor_ = LengthEdit("Hor", 0);
  ver_ = LengthEdit("Ver", 1);
  blur_ = LengthEdit("Blur", 2);
}

QLineEdit* ShadowGroup::LengthEdit(const char* label, int column) {
  AddLabel(label, 0, column);
  QLineEdit* edit = NewEdit(4);
  Grid()->addWidget(edit, 1, column);
  // Pressing the mouse in the edit announces a change at once, but the CSS is compared only when
  // the edit is left.
  WatchControl(edit, kChangeOnPress | kCheckOnLeave);
  return edit;
}

void ShadowGroup::BuildColour(const char* label, int column) {
  if (label) AddLabel(label, 0, column);
  colour_ = NewEdit(6);
  Grid()->addWidget(colour_, 1, column);
  // Cleared before the handlers are connected, so this initial state triggers none of them.
  ClearColorEdit(colour_);
  WatchColourEdit(colour_);
  KeepLowerCase(colour_);
  colourButton_ = GlyphButton(kImagePickColor, "Select Color");
  Grid()->addWidget(colourButton_, 1, column + 1);
  // ShadowAlpha is passed as a reference at the moment of the click, so the pick works on the
  // panel's current value.
  connect(colourButton_, &QToolButton::clicked, this, [this] { PickInto(colour_, ShadowAlpha); });
}

TBoxShadowGroup::TBoxShadowGroup(QWidget* parent) : ShadowGroup("BOX SHADOW", parent) {
  spread_ = LengthEdit("Spread", 3);
  // The colour edit takes column 4 and its button column 5, which is why Inset follows in 6 and
  // the stretch in 7.
  BuildColour(nullptr, 4);
  AddLabel("Inset", 0, 6);
  inset_ = new QCheckBox;
  inset_->setToolTip("Changes the shadow from an outer shadow (outset) to an inner shadow");
  Grid()->addWidget(inset_, 1, 6);
  Grid()->setColumnStretch(7, 1);
  // Ticking the box sends no cssChange; the new value is reported when the box loses the focus.
  WatchControl(inset_, kCheckOnLeave);
  SetCssSource([this] { return GetCss(false); });
  // Comes last because it measures the finished rows.
  FitHeight();
}

void TBoxShadowGroup::LoadFromCss(const std::string& css) {
  TCssBoxShadowStyle shadow;
  // The result only steers the fold. The controls are filled either way, so values of a previously
  // loaded element do not linger.
  const bool found = ParseCssBoxShadow(css, shadow);
  ShadowAlpha = shadow.Alpha;
  hor_->setText(Q(shadow.HOffset));
  ver_->setText(Q(shadow.VOffset));
  blur_->setText(Q(shadow.Blur));
  spread_->setText(Q(shadow.Spread));
  inset_->setChecked(shadow.Inset != 0);
  ShowColour(colour_, shadow.Color);
  // Taken from the filled controls, not from the loaded text, so a mere difference in spelling or
  // order is not reported as an edit. It must follow the last control and the alpha.
  LastCss = GetCss(false);
  ApplyLoadFold(found);
}

std::string TBoxShadowGroup::GetCss(bool) const {
  TCssBoxShadowStyle shadow;
  shadow.HOffset = S(hor_);
  shadow.VOffset = S(ver_);
  shadow.Blur = S(blur_);
  shadow.Spread = S(spread_);
  shadow.Color = EditColour(colour_);
  shadow.Inset = inset_->isChecked() ? 1 : 0;
  shadow.Alpha = ShadowAlpha;
  return BuildCssBoxShadow(shadow);
}

TTextShadowGroup::TTextShadowGroup(QWidget* parent) : ShadowGroup("TEXT SHADOW (not supported by IE)", parent) {
  BuildColour("Color", 3);
  // Colour and button occupy columns 3 and 4; the empty column 5 takes the spare width and keeps
  // the edits to the left.
  Grid()->setColumnStretch(5, 1);
  SetCssSource([this] { return GetCss(); });
  FitHeight();
}

void TTextShadowGroup::LoadFromCss(const std::string& css) {
  TCssTextShadowStyle shadow;
  const bool found = ParseCssTextShadow(css, shadow);
  hor_->setText(Q(shadow.HOffset));
  ver_->setText(Q(shadow.VOffset));
  blur_->setText(Q(shadow.Blur));
  ShowColour(colour_, shadow.Color);
  ShadowAlpha = shadow.Alpha;
  // The alpha is already set here; taking the CSS earlier would store the old alpha and cause a
  // false report on the next check.
  LastCss = GetCss();
  ApplyLoadFold(found);
}

std::string TTextShadowGroup::GetCss() const {
  TCssTextShadowStyle shadow;
  shadow.HOffset = S(hor_);
  shadow.VOffset = S(ver_);
  shadow.Blur = S(blur_);
  shadow.Color = EditColour(colour_);
  // Comes from the field, so a typed colour keeps the alpha of the last load or pick.
  shadow.Alpha = ShadowAlpha;
  return BuildCssTextShadow(shadow);
}

}  // namespace vlm::props
