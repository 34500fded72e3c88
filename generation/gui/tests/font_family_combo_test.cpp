// The font-family drop-down over a real combo box.
#include <gtest/gtest.h>

#include <QComboBox>

#include "foundation/testing/gui/gui_app.h"
#include "generation/core/styles/font_family_list.h"
#include "generation/gui/font_family_combo.h"

namespace vlm {
namespace {

TEST(FontFamilyCombo, FillsSelectsAndNamesTheWebSafeFonts) {
  testing::GuiApplication();
  QComboBox combo;
  combo.setEditable(true);
  EXPECT_EQ(FillFontFamilyCombo(combo, false, ""), kWebSafeFontCount);
  EXPECT_EQ(combo.count(), kWebSafeFontCount);
  SelectComboFont(combo, "Lucida Sans", "");
  EXPECT_EQ(combo.currentIndex(), 6);
  EXPECT_EQ(GetComboFontName(combo, "", kWebSafeFontCount), WebSafeFontName(6));
  SelectComboFont(combo, "Calibri", "");
  EXPECT_EQ(combo.currentIndex(), 15);
  EXPECT_EQ(GetFontNameByIndex(combo, kVerdanaFontIndex, "", kWebSafeFontCount), WebSafeFontName(kVerdanaFontIndex));
  // A font the list cannot show: Verdana while an item is chosen, else the typed text.
  SelectComboFont(combo, "My Own Font", "");
  EXPECT_EQ(combo.currentIndex(), kVerdanaFontIndex);
  combo.setCurrentIndex(-1);
  SelectComboFont(combo, "My Own Font", "");
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(GetComboFontName(combo, "", kWebSafeFontCount), "My Own Font");
}

}  // namespace
}  // namespace vlm
