// The border panel: one border for all sides, or separate borders for the
// top, right, bottom and left sides, each a width, a line style and a colour
// with an alpha. Checking "All" hides the side rows.
#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "properties/core/panels/border_rows.h"
#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class TBorderGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TBorderGroup(QWidget *parent = nullptr);

  // Also fills the style lists.
  void SetIl(const PanelImages *images) override;

  void LoadFromCss(const std::string &css);
  // ColorFirst writes colour, style, width (the live preview's order).
  std::string GetCss(bool colorFirst = false) const;
  void ResetAlpha();
  // "All" checked exactly when no side is; owners call it after setting the
  // side controls themselves.
  void UpdateAllSidesCheck();
  void ShowSides(bool show);

  QCheckBox *BorderAll, *BorderSideT, *BorderSideR, *BorderSideB, *BorderSideL;
  QLineEdit *BorderSize, *BorderSizeT, *BorderSizeR, *BorderSizeB, *BorderSizeL;
  ClosingCombo *BorderStyle, *BorderStyleT, *BorderStyleR, *BorderStyleB, *BorderStyleL;
  QLineEdit *BorderColor, *BorderColorT, *BorderColorR, *BorderColorB, *BorderColorL;
  int AlphaAll = 100, AlphaTop = 100, AlphaRight = 100, AlphaBottom = 100, AlphaLeft = 100;
  std::string customcolors;  // kept for the owner

 private:
  // The controls of one row, by BorderRowIndex.
  struct RowControls {
    QCheckBox *check;
    QLineEdit *width;
    ClosingCombo *style;
    QLineEdit *colour;
    QToolButton *colourButton;
    int *alpha;
  };
  void BuildRow(int index, const char *caption, int gridRow);
  void WireRow(int index);
  void OnWidthTyped(int index);
  BorderRows Rows() const;

  std::array<RowControls, 5> rows_{};
};

}  // namespace vlm::props
