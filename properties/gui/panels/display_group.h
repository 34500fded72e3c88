// The display panel: overflow, display, writing direction and opacity of an
// element, read from and written as their declarations.
#pragma once
#include <QSpinBox>

#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class TAdditionalGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TAdditionalGroup(QWidget* parent = nullptr);
  void LoadFromCss(const std::string& css);
  std::string GetCss() const;

  ClosingCombo* display;
  ClosingCombo* overflow;
  ClosingCombo* direction;
  // The opacity in percent with its up-down arrows; 100 writes nothing.
  QSpinBox* opacity;
};

}  // namespace vlm::props
