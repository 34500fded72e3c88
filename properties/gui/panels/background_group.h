// The background panel: colour with an alpha, picture with repeat, position,
// attachment, origin and size, a linear or radial gradient of up to four
// stops edited on a stop bar, and, when the owner turns it on, a hover
// colour and position written as a second CSS text.
#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "properties/core/panels/background_rules.h"
#include "properties/gui/gradient/gradient_edit.h"
#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/settings_group.h"

class QMenu;

namespace vlm::props {

class TBackgroundGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TBackgroundGroup(QWidget *parent = nullptr);

  // Also fills the lists (a panel without images has empty lists).
  void SetIl(const PanelImages *images) override;
  void SetHover_on(bool value);

  void LoadFromCss(const std::string &css);
  // Longhand and Second as owners pass them (both false as a rule).
  std::string GetCss(bool longhand = false, bool second = false) const;
  void LoadHoverFromCss(const std::string &css);
  std::string GetHoverCss(bool longhand = false) const;
  void ResetAlpha();
  void ResetGradient();
  // Older separate repeat and position parameters.
  void SetRepeatText(const std::string &value);
  void SetPositionText(const std::string &value);

  QLineEdit *BgColor;
  QLineEdit *BgImage;
  ClosingCombo *bgRepeat;
  ClosingCombo *bgPosition;
  QCheckBox *BgFixed;
  ClosingCombo *BgOrigin;
  ClosingCombo *BgSize;
  ClosingCombo *BgGradient;
  TGradientEdit *GradientEditor;
  QMenu *GradientMenu;  // "2 stops", "4 steps"
  QToolButton *StopColorButton;
  QLineEdit *HoverColor;
  ClosingCombo *HoverPosition;
  QToolButton *ColorButton;
  QToolButton *HoverColorButton;
  QToolButton *ImageButton;
  QToolButton *RemoveImageButton;
  QToolButton *GeneratorButton;

  int BgAlpha = 100;
  int HoverAlpha = 100;
  GradientSteps Stops = DefaultGradientSteps();
  std::string LastHoverCss;
  std::string customcolors;  // kept for the owner

 signals:
  void bgImageClick(QObject *panel);
  void bGeneratorClick(QObject *panel);

 private:
  void BuildControls();
  void WireControls();
  void EnableGradient(bool on);
  void StopsToEditor();
  void OnStopMoved();
  void OnStopPreset(bool fourSteps);
  void OnStopColor();

  bool hoverOn_ = false;
  std::vector<QWidget *> hoverPart_;  // shown with hover_on
};

}  // namespace vlm::props
