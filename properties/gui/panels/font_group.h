// The font panel: family, size, line height, bold, italic, small capitals
// and colour with an alpha, and the text properties letter spacing, indent,
// alignment, transformation and decoration. The owner fills the family list.
//
// Unlike the other panels, a load leaves LastCss alone, so the first check
// after a load reports the panel's CSS unless it is the CSS reported last.
#pragma once
#include <QLineEdit>
#include <QToolButton>

#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class TFontGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TFontGroup(QWidget* parent = nullptr);

  // Also fills the lists other than the family list.
  void SetIl(const PanelImages* images) override;

  void LoadFromCss(const std::string& css);
  // Shorthand writes "font:" when family and size are both set.
  std::string GetCss(bool shorthand = false) const;
  void ResetAlpha() { FontAlpha = 100; }

  ClosingCombo* FontFamily;
  QLineEdit* FontColor;
  ClosingCombo* FontSize;
  QToolButton* FontBold;
  QToolButton* FontItalic;
  QToolButton* ColorButton;
  ClosingCombo *LineHeight, *LetterSpacing, *TextIndent, *TextDecoration, *FontVariant, *TextTransform, *TextAlign;
  QLineEdit* FontWeight;
  int FontAlpha = 100;
  std::string customcolors;  // kept for the owner

 private:
  void BuildControls();
  void WireControls();
};

}  // namespace vlm::props
