/*
 * Carries one font's settings between the widgets of a font panel and a plain FontPanelFields
 * value, so the style dialogs can store and compare fonts without touching widgets. ReadFontPanel
 * and ShowFontPanel are mirror images: a setting added to one has to be added to the other, or it
 * is lost at the next store. The background colour sits in a line edit outside the panel, which is
 * why both take it as a separate argument.
 */
#include "templates/gui/styles/font_panel_values.h"

#include <QLineEdit>
#include <algorithm>

#include "foundation/core/colours/typed_colour.h"
#include "foundation/gui/colours/color_edit.h"
#include "generation/gui/font_family_combo.h"
#include "properties/core/preview_frame/colour_field.h"
#include "properties/gui/panels/font_group.h"

namespace vlm {

// Typed hex text is converted straight from its digits; for other text ColourFieldValue decides
// from the text and the colour the field holds.
TColor StyleDialogFieldColour(const QLineEdit* field) {
  const std::string text = field->text().toStdString();
  if (IsTypedHexColour(text)) return HtmlToColor(TypedColourDigits(text));
  return props::ColourFieldValue(text, ColorEditColor(field));
}

FontPanelFields ReadFontPanel(const props::TFontGroup& panel, const QLineEdit* background,
                              const std::string& googleFolder, int fontCount) {
  const auto text = [](const QComboBox* combo) { return combo->currentText().trimmed().toStdString(); };
  FontPanelFields font;
  font.fontName = GetComboFontName(*panel.FontFamily, googleFolder, fontCount);
  font.size = text(panel.FontSize);
  font.color = StyleDialogFieldColour(panel.FontColor);
  font.backColor = StyleDialogFieldColour(background);
  // A combo box with no selection reports -1; the stored index is lifted to 0, the first entry.
  font.decoration = std::max(0, panel.TextDecoration->currentIndex());
  font.bold = panel.FontBold->isChecked();
  font.italic = panel.FontItalic->isChecked();
  font.weight = panel.FontWeight->text().trimmed().toStdString();
  font.lineHeight = text(panel.LineHeight);
  font.textIndent = text(panel.TextIndent);
  font.textTransform = text(panel.TextTransform);
  font.variant = std::max(0, panel.FontVariant->currentIndex());
  font.letterSpacing = text(panel.LetterSpacing);
  return font;
}

void ShowFontPanel(props::TFontGroup& panel, QLineEdit* background, const FontPanelFields& font,
                   const std::string& googleFolder) {
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };
  panel.ResetAlpha();
  SelectComboFont(*panel.FontFamily, font.fontName, googleFolder);
  panel.FontSize->ShowValue(q(font.size));
  SetColorEdit(panel.FontColor, font.color, true);
  SetColorEdit(background, font.backColor, true);
  panel.TextDecoration->setCurrentIndex(font.decoration);
  panel.FontBold->setChecked(font.bold);
  panel.FontItalic->setChecked(font.italic);
  panel.FontWeight->setText(q(font.weight));
  panel.LineHeight->ShowValue(q(font.lineHeight));
  panel.TextIndent->ShowValue(q(font.textIndent));
  panel.TextTransform->ShowValue(q(font.textTransform));
  panel.FontVariant->setCurrentIndex(font.variant);
  panel.LetterSpacing->ShowValue(q(font.letterSpacing));
  // Taken last, when every control holds its new value; taken earlier, LastCss would still
  // describe parts of the font shown before.
  panel.LastCss = panel.GetCss();
}

}  // namespace vlm
