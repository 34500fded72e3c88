// The transitions panel: one CSS transition (property, duration, easing,
// delay). With propertyEditor on it also edits the value the property takes
// on hover (an opacity, a colour with its alpha or a length), which the
// panel appends to the transition as its fifth word.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class TTransitionsGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TTransitionsGroup(QWidget* parent = nullptr);
  bool propertyEditor() const { return propertyEditor_; }
  void SetPropertyEditor(bool on) { propertyEditor_ = on; }
  void LoadFromCss(const std::string& css);
  std::string GetCss() const;
  void ResetAlpha() { TargetAlpha = 100; }
  // Shows the hover row that fits the chosen property and reports a change.
  void LayoutTarget();

  ClosingCombo* TransitionProperty;
  QLineEdit* TransitionDuration;  // whole seconds, "s" optional
  ClosingCombo* TransitionTiming;
  QLineEdit* TransitionDelay;
  QLabel* TargetCaption;
  QSpinBox* TargetOpacity;
  QLineEdit* TargetColor;
  QToolButton* TargetColorButton;
  QLineEdit* TargetValue;
  int TargetAlpha = 100;

 private:
  void FillLists();
  bool propertyEditor_ = false;
};

}  // namespace vlm::props
