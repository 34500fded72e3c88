// The shadow panels: a box shadow (offsets, blur, spread, colour with an
// alpha, inset) and a text shadow (offsets, blur, colour with an alpha),
// read from and written as one "box-shadow" or "text-shadow" declaration.
#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class ShadowGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  int ShadowAlpha = 100;
  std::string customcolors;  // kept for the owner

 protected:
  ShadowGroup(const QString &caption, QWidget *parent);
  QLineEdit *LengthEdit(const char *label, int column);
  // The colour edit and its button, from `column` on.
  void BuildColour(const char *label, int column);

  QLineEdit *hor_ = nullptr, *ver_ = nullptr, *blur_ = nullptr, *colour_ = nullptr;
  QToolButton *colourButton_ = nullptr;
};

class TBoxShadowGroup : public ShadowGroup {
  Q_OBJECT

 public:
  explicit TBoxShadowGroup(QWidget *parent = nullptr);

  void LoadFromCss(const std::string &css);
  // The flag has no effect; owners pass what they always passed.
  std::string GetCss(bool flag = false) const;
  void ResetAlpha() { ShadowAlpha = 100; }

  QLineEdit *BoxShadowHor() const { return hor_; }
  QLineEdit *BoxShadowVer() const { return ver_; }
  QLineEdit *BoxShadowBlur() const { return blur_; }
  QLineEdit *BoxShadowSpread() const { return spread_; }
  QLineEdit *BoxShadowColor() const { return colour_; }
  QCheckBox *BoxShadowInset() const { return inset_; }

 private:
  QLineEdit *spread_;
  QCheckBox *inset_;
};

class TTextShadowGroup : public ShadowGroup {
  Q_OBJECT

 public:
  explicit TTextShadowGroup(QWidget *parent = nullptr);

  void LoadFromCss(const std::string &css);
  std::string GetCss() const;

  QLineEdit *TextShadowHor() const { return hor_; }
  QLineEdit *TextShadowVer() const { return ver_; }
  QLineEdit *TextShadowBlur() const { return blur_; }
  QLineEdit *TextShadowColor() const { return colour_; }
};

}  // namespace vlm::props
