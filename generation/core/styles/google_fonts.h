// The Google fonts the program offers: the lines of "googlefonts.ini" in the
// shared template folder, one font a line as a field list
//   name with "+" for blanks | CSS font-family value | family-parameter suffix
// held once per run and looked up by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The stylesheet service the Google Fonts link points at (query key "family").
inline constexpr const char* kGoogleFontsCssUrl = "https://fonts.googleapis.com/css?family=";

// The loaded list text; empty until a look-up found "googlefonts.ini".
std::string& GoogleFontList();

// The line of a font ("+" or blanks in Name alike), looked up at line starts
// without regard to case; "" when the list has none.
std::string GoogleFontLine(std::string_view name);

// The display name (field 1, "+" as blanks) of list line LineIndex (from 0);
// "" past the end.
std::string GoogleFontName(int lineIndex, const std::string& googleFolder);
// The CSS family value of a Google font name; "" when the list has none.
std::string GoogleFontStack(std::string_view name, const std::string& googleFolder);
// Appends field 2 of every line; returns how many were appended.
int AddGoogleFontStacks(std::vector<std::string>& items, const std::string& googleFolder);

class TWEbFonts {
 public:
  TWEbFonts() = delete;

  // Loads <Folder>googlefonts.ini unless the list is already loaded; a
  // missing file leaves it empty, so it is sought again next time.
  static void LoadGoogleFonts(const std::string& folder);
  // Preset when not empty; else field 1 + "|" of every font whose family
  // occurs in Css (any case), or "none" when there is none.
  static std::string FindGoogleFontsInCss(std::string_view css, std::string_view preset,
                                          const std::string& googleFolder);
  // List ("none" reading as empty) with field 1 + "|" of every font whose
  // family occurs in Css appended.
  static std::string AddGoogleFontsInCss(std::string_view css, std::string_view list, const std::string& googleFolder);
  // The family values without single quotes (each + "|") of the fonts
  // FontText names, quoted or plain, once each.
  static std::string CollectGoogleFonts(std::string_view fontText, bool quoted);
  // Html with one Google Fonts stylesheet link for the fonts of Known and
  // Extra, after the title or before "</head>"; unchanged when there is no
  // font or the link is there already.
  static std::string InsertGoogleFontsLink(std::string_view html, std::string_view known, std::string_view extra,
                                           bool xhtml, bool afterTitle);
  // A font's family parameter: its name and the trimmed field 3 of its line.
  static std::string GoogleFontFamilyParam(std::string_view name);
  // The name (with "+" for blanks) of the font whose family value is Family; "".
  static std::string GoogleFontNameOfFamily(std::string_view family);
  // The online editor's style-name list for a list of text-style names.
  static std::string GetTextStyleNames(const std::vector<std::string>& textStyleNames);
};

}  // namespace vlm
