/*
 * Presents font and text properties as editable lists, two toggle buttons, a colour with an alpha
 * and a weight edit. Loading takes the font values from one parser and the spacing, indent,
 * alignment and transform straight from their declarations. Writing does the reverse in two parts,
 * the font CSS followed by the text properties. List choices, button clicks and complete typed
 * colours lead to CheckCssChanged, and the controls must be built before they are wired.
 */
#include "properties/gui/panels/font_group.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/css_value.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/panels/font_rules.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {
TFontGroup::TFontGroup(QWidget* parent) : TSettingsGroup("FONT", parent) {
  BuildControls();
  WireControls();
  // The panel compares its CSS in the shorthand form; owners can ask GetCss for the other form
  // without affecting that.
  SetCssSource([this] { return GetCss(true); });
  FitHeight();
}

void TFontGroup::BuildControls() {
  FontFamily = NewCombo(true, 14);
  FontSize = NewCombo(true, 5);
  FontSize->setToolTip("Font Size");
  FontBold = GlyphButton(3, "Bold");
  FontItalic = GlyphButton(4, "Italic");
  for (QToolButton* b : {FontBold, FontItalic}) b->setCheckable(true);
  FontBold->setText("B");  // shown while no image list gives the glyphs
  FontItalic->setText("I");
  QHBoxLayout* familyRow = AddRow(0);
  familyRow->addWidget(FontFamily, 1);
  for (QWidget* w :
       {static_cast<QWidget*>(FontSize), static_cast<QWidget*>(FontBold), static_cast<QWidget*>(FontItalic)})
    familyRow->addWidget(w);

  FontColor = NewEdit(6);
  FontColor->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  ClearColorEdit(FontColor);
  ColorButton = GlyphButton(kImagePickColor, "Select Color");
  QHBoxLayout* colourRow = AddRow(1);
  colourRow->addWidget(FontColor);
  colourRow->addWidget(ColorButton);
  colourRow->addStretch();

  // Two rows of captioned lists in four columns.
  auto labelled = [this](const char* caption, int row, int column) {
    // The caption goes in the given row and its list in the row below: "Text-align" at row 4,
    // column 2 puts the list at row 5, column 2. Captioned blocks therefore have to start two rows
    // apart.
    AddLabel(caption, row, column);
    ClosingCombo* combo = NewCombo(true, 6);
    Grid()->addWidget(combo, row + 1, column);
    return combo;
  };
  LineHeight = labelled("Line-height", 2, 0);
  LetterSpacing = labelled("Spacing", 2, 1);
  TextIndent = labelled("Indent", 2, 2);
  TextDecoration = labelled("Decoration", 2, 3);
  FontVariant = labelled("Variant", 4, 0);
  TextTransform = labelled("Text-transform", 4, 1);
  TextAlign = labelled("Text-align", 4, 2);
  AddLabel("Weight", 4, 3);
  // Weight is a plain edit rather than a list, so it is placed by hand in the cell where the
  // helper would have put a list.
  FontWeight = NewEdit(6);
  Grid()->addWidget(FontWeight, 5, 3);
  Grid()->setColumnStretch(4, 1);
}

void TFontGroup::WireControls() {
  for (ClosingCombo* c : {FontFamily, FontSize, LineHeight, LetterSpacing, TextIndent, TextDecoration, FontVariant,
                          TextTransform, TextAlign}) {
    WatchControl(c, kCheckOnLeave);
    // One handler serves all nine lists. It runs when an open list closes; text typed without
    // opening the list is left to the check made on leaving the control.
    connect(c, &ClosingCombo::closed, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  }
  // clicked is used because setChecked does not emit it, so LoadFromCss can set both buttons
  // without reporting an edit.
  for (QToolButton* b : {FontBold, FontItalic})
    connect(b, &QToolButton::clicked, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  WatchColourEdit(FontColor, true);
  WatchControl(FontColor, kChangeOnPress);
  connect(FontColor, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Half-typed colours are passed over, and the focus test keeps out colours set by a load or by
    // the picker, which change the text without typing.
    if (FontColor->hasFocus() && IsCompleteColourText(text.toStdString(), true)) CheckCssChanged();
  });
  connect(ColorButton, &QToolButton::clicked, this, [this] { PickInto(FontColor, FontAlpha); });
  WatchControl(FontWeight, kCheckOnLeave);
}

void TFontGroup::SetIl(const PanelImages* images) {
  TSettingsGroup::SetIl(images);
  if (!images) return;
  // FontFamily is not filled here because its items come from the owner. The other lists keep the
  // text they show, so a value loaded earlier survives the filling.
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
  // A value missing from the list is still shown, since these lists are editable, and GetCss reads
  // the shown text. A size such as 13.5px therefore survives loading and writing without being an
  // item.
  FontSize->ShowValue(Q(font.Size));
  FontVariant->ShowValue(Q(font.Variant));
  TextDecoration->ShowValue(Q(font.Decoration));
  FontBold->setChecked(WeightIsBold(font.Weight));
  // The edit takes numeric weights only: "700" is shown here, while a word gives the fallback 0
  // and is not.
  if (ParseInt(font.Weight, 0) > 0) FontWeight->setText(Q(font.Weight));
  LineHeight->ShowValue(Q(LineHeightShown(font.LineHeight)));
  FontItalic->setChecked(font.FontStyle == "italic");
  const std::string spacing = GetCssValue(css, "letter-spacing", true);
  // The empty case is handled first, so that an absent letter-spacing clears the list instead of
  // being given a unit.
  LetterSpacing->ShowValue(spacing.empty() ? QString() : Q(AddPxUnit(spacing)));
  TextIndent->ShowValue(Q(GetCssValue(css, "text-indent", false)));
  TextAlign->ShowValue(Q(GetCssValue(css, "text-align", true)));
  TextTransform->ShowValue(Q(GetCssValue(css, "text-transform", true)));
  ShowColour(FontColor, font.Color);
  ApplyLoadFold(found);
}

std::string TFontGroup::GetCss(bool shorthand) const {
  // An unchecked button passes an empty text, not "normal", so the builder receives no value for
  // that property.
  const std::string css =
      BuildFontCss(FontItalic->isChecked() ? "italic" : "", S(FontVariant->currentText()),
                   FontBold->isChecked() ? "bold" : "", S(FontSize->currentText()), S(LineHeight->currentText()),
                   S(FontFamily->currentText()), EditColour(FontColor), FontAlpha, shorthand, false, 13, 0);
  // The five text properties are passed by position: spacing, indent, alignment, transform,
  // decoration. Decoration is among them although loading takes it from the font parser.
  return css + FontTextCss({S(LetterSpacing->currentText()), S(TextIndent->currentText()), S(TextAlign->currentText()),
                            S(TextTransform->currentText()), S(TextDecoration->currentText())});
}

}  // namespace vlm::props
