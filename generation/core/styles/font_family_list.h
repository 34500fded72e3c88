// The font-family drop-down of the style dialogs, as a list of item texts:
// sixteen web-safe stacks, then (optionally) the Google fonts after a
// separator, then the site's own "font_faces.ini" entries. The GUI adapters
// put these texts into a combo box; the translation between an item, a CSS
// family value and a display font name lives here.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

inline constexpr int kWebSafeFontCount = 16;
inline constexpr int kVerdanaFontIndex = 12;
inline constexpr const char* kGoogleFontsSeparator = "---------Google online fonts---------";

std::string WebSafeFontName(int index);
// The web-safe index a display name selects (exact case), -1 when none.
int WebSafeFontIndex(std::string_view name);

// Replaces Items with the family list and returns its count: the items
// before the "font_faces.ini" lines (16 without Google fonts).
int FillFontFamilyList(std::vector<std::string>& items, bool withGoogleFonts, const std::string& googleFolder);

// The display name of item Index of a list of Count items; TypedText (the
// drop-down's text) for the separator, an index no table or Google line
// names, and an empty Google name.
std::string GetFontNameByIndex(int index, std::string_view typedText, const std::string& googleFolder, int count);

// Which item a font name selects in Items, starting from CurrentIndex
// (-1: none). A name the list cannot show becomes the typed text (index -1).
struct FontSelection {
  int index = -1;
  std::string typedText;
};
FontSelection SelectFontItem(const std::vector<std::string>& items, int currentIndex, std::string_view fontName,
                             const std::string& googleFolder);

// The display font name of a CSS font-family value; with LookUpGoogle a
// quoted family of the loaded Google list gives that font's name.
std::string CssFamilyToFontName(std::string_view family, bool lookUpGoogle);

}  // namespace vlm
