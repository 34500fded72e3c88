// The border-radius panel: one radius for all corners or one per corner,
// with a second row of vertical radii for elliptical corners, and a menu of
// corner shapes that fills the edits in one step.
#pragma once
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "properties/core/panels/radius_shapes.h"
#include "properties/gui/panels/settings_group.h"

class QMenu;

namespace vlm::props {

class TBorderRadiusGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TBorderRadiusGroup(QWidget* parent = nullptr);

  void LoadFromCss(const std::string& css);
  std::string GetCss(bool flag = false) const;
  // Loads the shape of a menu item and reports it as a change.
  void ChooseShape(int shape);
  // Marks the menu item matching the current values.
  void MarkShape();

  QLineEdit *BorderRadius, *BorderRadiusTL, *BorderRadiusTR, *BorderRadiusBR, *BorderRadiusBL;
  QLineEdit *BorderRadiusV, *BorderRadiusTLV, *BorderRadiusTRV, *BorderRadiusBRV, *BorderRadiusBLV;
  QToolButton* ShapeButton;
  QMenu* ShapeMenu;

 private:
  RadiusTexts Texts() const;
  void ShowSecondRow(bool shown);
};

}  // namespace vlm::props
