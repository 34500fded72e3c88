// The font-family drop-down of the style dialogs over a QComboBox: the item
// texts and the name rules come from the core list (font_family_list.h).
#pragma once
#include <string>

class QComboBox;

namespace vlm {

// Fills the combo with the family list; returns the count of the items
// before the site's own font faces.
int FillFontFamilyCombo(QComboBox& combo, bool withGoogleFonts, const std::string& googleFolder);
// The display font name of the combo's current item, or its typed text.
std::string GetComboFontName(const QComboBox& combo, const std::string& googleFolder, int count);
// The display font name of item Index.
std::string GetFontNameByIndex(const QComboBox& combo, int index, const std::string& googleFolder, int count);
// Selects the item that shows FontName, or puts the name in as typed text.
void SelectComboFont(QComboBox& combo, const std::string& fontName, const std::string& googleFolder);

}  // namespace vlm
