#include "properties/gui/panels/shadow_groups.h"

#include <QLabel>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/gui/colours/color_edit.h"
#include "properties/gui/panels/panel_font.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm::props {
namespace {

constexpr int kLabelTop = 10, kEditTop = 23, kEditWidth = 34;


}  // namespace

ShadowGroup::ShadowGroup(const QString& caption, int height, QWidget* parent)
    : TSettingsGroup(caption, height, parent) {
  setAlignment(Qt::AlignTop);
  hor_ = LengthEdit("Hor", 4);
  ver_ = LengthEdit("Ver", 40);
  blur_ = LengthEdit("Blur", 76);
}

QLineEdit* ShadowGroup::LengthEdit(const char* label, int left) {
  auto* caption = new QLabel(label, this);
  caption->setFont(PanelFont());
  caption->setGeometry(left, kLabelTop, kEditWidth, 13);
  auto* edit = new QLineEdit(this);
  edit->setGeometry(left, kEditTop, kEditWidth, 21);
  edit->setFont(PanelFont());
  WatchControl(edit, kChangeOnPress | kCheckOnLeave);
  return edit;
}

void ShadowGroup::BuildColour(const char* label, int left) {
  if (label) {
    auto* caption = new QLabel(label, this);
    caption->setFont(PanelFont());
    caption->setGeometry(left, kLabelTop, 56, 13);
  }
  colour_ = new QLineEdit(this);
  colour_->setGeometry(left, kEditTop, 56, 21);
  colour_->setFont(PanelFont());
  ClearColorEdit(colour_);
  WatchColourEdit(colour_);
  KeepLowerCase(colour_);
  colourButton_ = GlyphButton(kImagePickColor, "Select Color", left + 57, kEditTop);
  connect(colourButton_, &QToolButton::clicked, this, [this] { PickInto(colour_, ShadowAlpha); });
}

TBoxShadowGroup::TBoxShadowGroup(QWidget* parent) : ShadowGroup("BOX SHADOW", 50, parent) {
  spread_ = LengthEdit("Spread", 112);
  BuildColour(nullptr, 150);
  auto* label = new QLabel("Inset", this);
  label->setFont(PanelFont());
  label->setGeometry(230, kLabelTop + 2, 28, 13);
  inset_ = new QCheckBox(this);
  inset_->setGeometry(236, kEditTop + 3, 16, 16);
  inset_->setToolTip("Changes the shadow from an outer shadow (outset) to an inner shadow");
  WatchControl(inset_, kCheckOnLeave);
  SetCssSource([this] { return GetCss(false); });
}

void TBoxShadowGroup::LoadFromCss(const std::string& css) {
  TCssBoxShadowStyle shadow;
  const bool found = ParseCssBoxShadow(css, shadow);
  ShadowAlpha = shadow.Alpha;
  hor_->setText(Q(shadow.HOffset));
  ver_->setText(Q(shadow.VOffset));
  blur_->setText(Q(shadow.Blur));
  spread_->setText(Q(shadow.Spread));
  inset_->setChecked(shadow.Inset != 0);
  ShowColour(colour_, shadow.Color);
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

TTextShadowGroup::TTextShadowGroup(QWidget* parent)
    : ShadowGroup("TEXT SHADOW (not supported by IE)", 48, parent) {
  BuildColour("Color", 114);
  SetCssSource([this] { return GetCss(); });
}

void TTextShadowGroup::LoadFromCss(const std::string& css) {
  TCssTextShadowStyle shadow;
  const bool found = ParseCssTextShadow(css, shadow);
  hor_->setText(Q(shadow.HOffset));
  ver_->setText(Q(shadow.VOffset));
  blur_->setText(Q(shadow.Blur));
  ShowColour(colour_, shadow.Color);
  ShadowAlpha = shadow.Alpha;
  LastCss = GetCss();
  ApplyLoadFold(found);
}

std::string TTextShadowGroup::GetCss() const {
  TCssTextShadowStyle shadow;
  shadow.HOffset = S(hor_);
  shadow.VOffset = S(ver_);
  shadow.Blur = S(blur_);
  shadow.Color = EditColour(colour_);
  shadow.Alpha = ShadowAlpha;
  return BuildCssTextShadow(shadow);
}

}  // namespace vlm::props
