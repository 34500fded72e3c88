#include "properties/gui/panels/font_group.h"

#include <QLabel>

#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/number_text.h"
#include "foundation/core/web/css_value.h"
#include "foundation/gui/colours/color_edit.h"
#include "properties/core/panels/font_rules.h"
#include "properties/core/panels/panel_rules.h"
#include "properties/gui/panels/panel_font.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm::props {
namespace {


}  // namespace

TFontGroup::TFontGroup(QWidget* parent) : TSettingsGroup("FONT", 143, parent) {
  // The first fold records the height to open to.
  SetRestoreHeight(0);
  BuildControls();
  WireControls();
  SetCssSource([this] { return GetCss(true); });
}

void TFontGroup::BuildControls() {
  auto combo = [this](int left, int top, int width) {
    auto* c = new ClosingCombo(this);
    c->setGeometry(left, top, width, 21);
    c->setFont(PanelFont());
    c->setEditable(true);
    return c;
  };
  auto labelled = [this, &combo](const char* caption, int left, int top) {
    auto* label = new QLabel(caption, this);
    label->setFont(PanelFont());
    label->setGeometry(left, top, 62, 13);
    return combo(left, top + 13, 60);
  };
  FontFamily = combo(4, 18, 130);
  FontSize = combo(138, 18, 54);
  FontSize->setToolTip("Font Size");
  FontBold = GlyphButton(3, "Bold", 196, 18);
  FontItalic = GlyphButton(4, "Italic", 218, 18);
  for (QToolButton* b : {FontBold, FontItalic}) b->setCheckable(true);
  FontBold->setText("B");  // shown while no image list gives the glyphs
  FontItalic->setText("I");
  FontColor = new QLineEdit(this);
  FontColor->setGeometry(4, 43, 60, 21);
  FontColor->setFont(PanelFont());
  FontColor->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  ClearColorEdit(FontColor);
  ColorButton = GlyphButton(kImagePickColor, "Select Color", 65, 43);
  LineHeight = labelled("Line-height", 4, 66);
  LetterSpacing = labelled("Spacing", 68, 66);
  TextIndent = labelled("Indent", 132, 66);
  TextDecoration = labelled("Decoration", 196, 66);
  FontVariant = labelled("Variant", 4, 102);
  TextTransform = labelled("Text-transform", 68, 102);
  TextAlign = labelled("Text-align", 132, 102);
  auto* weightLabel = new QLabel("Weight", this);
  weightLabel->setFont(PanelFont());
  weightLabel->setGeometry(196, 102, 62, 13);
  FontWeight = new QLineEdit(this);
  FontWeight->setGeometry(196, 115, 60, 21);
  FontWeight->setFont(PanelFont());
}

void TFontGroup::WireControls() {
  for (ClosingCombo* c : {FontFamily, FontSize, LineHeight, LetterSpacing, TextIndent, TextDecoration, FontVariant,
                          TextTransform, TextAlign}) {
    WatchControl(c, kCheckOnLeave);
    connect(c, &ClosingCombo::closed, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  }
  for (QToolButton* b : {FontBold, FontItalic})
    connect(b, &QToolButton::clicked, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  WatchColourEdit(FontColor, true);
  WatchControl(FontColor, kChangeOnPress);
  connect(FontColor, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (FontColor->hasFocus() && IsCompleteColourText(text.toStdString(), true)) CheckCssChanged();
  });
  connect(ColorButton, &QToolButton::clicked, this, [this] { PickInto(FontColor, FontAlpha); });
  WatchControl(FontWeight, kCheckOnLeave);
}

void TFontGroup::SetIl(const PanelImages* images) {
  TSettingsGroup::SetIl(images);
  if (!images) return;
  FontSize->FillItems(FontSizeItems());
  LineHeight->FillItems(LineHeightItems());
  LetterSpacing->FillItems(LetterSpacingItems());
  TextIndent->FillItems(TextIndentItems());
  TextDecoration->FillItems(TextDecorationItems());
  FontVariant->FillItems(FontVariantItems());
  TextTransform->FillItems(TextTransformItems());
  TextAlign->FillItems(TextAlignItems());
}

void TFontGroup::LoadFromCss(const std::string& css) {
  TCssFontStyle font;
  const bool found = ParseCssFont(css, font, false);
  FontAlpha = font.Alpha;
  // Family names are read lower-cased; the owner's item matches in any case.
  const int family = font.Family.empty() ? -1 : FontFamily->findText(Q(font.Family), Qt::MatchFixedString);
  if (family >= 0)
    FontFamily->setCurrentIndex(family);
  else
    FontFamily->ShowValue(Q(font.Family));
  FontSize->ShowValue(Q(font.Size));
  FontVariant->ShowValue(Q(font.Variant));
  TextDecoration->ShowValue(Q(font.Decoration));
  FontBold->setChecked(WeightIsBold(font.Weight));
  if (ParseInt(font.Weight, 0) > 0) FontWeight->setText(Q(font.Weight));
  LineHeight->ShowValue(Q(LineHeightShown(font.LineHeight)));
  FontItalic->setChecked(font.FontStyle == "italic");
  const std::string spacing = GetCssValue(css, "letter-spacing", true);
  LetterSpacing->ShowValue(spacing.empty() ? QString() : Q(AddPxUnit(spacing)));
  TextIndent->ShowValue(Q(GetCssValue(css, "text-indent", false)));
  TextAlign->ShowValue(Q(GetCssValue(css, "text-align", true)));
  TextTransform->ShowValue(Q(GetCssValue(css, "text-transform", true)));
  ShowColour(FontColor, font.Color);
  ApplyLoadFold(found);
}

std::string TFontGroup::GetCss(bool shorthand) const {
  const std::string css = BuildFontCss(FontItalic->isChecked() ? "italic" : "", S(FontVariant->currentText()),
                                       FontBold->isChecked() ? "bold" : "", S(FontSize->currentText()),
                                       S(LineHeight->currentText()), S(FontFamily->currentText()),
                                       EditColour(FontColor), FontAlpha, shorthand, false, 13, 0);
  return css + FontTextCss({S(LetterSpacing->currentText()), S(TextIndent->currentText()),
                            S(TextAlign->currentText()), S(TextTransform->currentText()),
                            S(TextDecoration->currentText())});
}

}  // namespace vlm::props
