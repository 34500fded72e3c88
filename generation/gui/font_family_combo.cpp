/*
 * Connects a QComboBox to the core font list: item texts, current index and typed text are passed
 * to the core functions, and their answer is put back into the combo. The count returned by the
 * filling is meant to be handed back when a name is asked for.
 */
#include "generation/gui/font_family_combo.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

#include "generation/core/styles/font_family_list.h"

namespace vlm {
namespace {

std::vector<std::string> ItemsOf(const QComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
  return items;
}

}  // namespace

int FillFontFamilyCombo(QComboBox& combo, bool withGoogleFonts, const std::string& googleFolder) {
  std::vector<std::string> items;
  const int count = FillFontFamilyList(items, withGoogleFonts, googleFolder);
  combo.clear();
  for (const std::string& item : items) combo.addItem(QString::fromStdString(item));
  return count;
}

std::string GetFontNameByIndex(const QComboBox& combo, int index, const std::string& googleFolder, int count) {
  // The argument order picks the core overload, which takes the index first and the combo's text
  // as a plain string.
  return vlm::GetFontNameByIndex(index, combo.currentText().toStdString(), googleFolder, count);
}

std::string GetComboFontName(const QComboBox& combo, const std::string& googleFolder, int count) {
  return GetFontNameByIndex(combo, combo.currentIndex(), googleFolder, count);
}

void SelectComboFont(QComboBox& combo, const std::string& fontName, const std::string& googleFolder) {
  const FontSelection selection = SelectFontItem(ItemsOf(combo), combo.currentIndex(), fontName, googleFolder);
  combo.setCurrentIndex(selection.index);
  // The text goes in after the index, since setting index -1 blanks the edit field.
  if (selection.index < 0 && combo.isEditable()) combo.setEditText(QString::fromStdString(selection.typedText));
}

}  // namespace vlm
