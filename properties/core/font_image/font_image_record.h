// The settings of a font image as the page object keeps them: one line of
// twenty "|"-separated fields (the picture, the text, the font, its colours,
// shadow, transparency, reflection, offsets, angle and fixed size), so the
// object can be made again from them. Colours are decimal values of the
// stored blue-green-red form.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vlm::props {

// The sizes the dialog offers, in points.
inline constexpr std::array<int, 19> kFontImageSizes = {5,  6,  7,  8,  9,  10, 11, 12, 14, 16,
                                                        18, 20, 22, 24, 26, 28, 36, 48, 72};

struct FontImageValues {
  std::string picture;   // the rendered file in the project's images/
  std::string text;      // UTF-8, lines joined by "\r\n"
  std::string fontName;  // lower case
  bool bold = false, italic = false, underline = false;
  int size = 72;
  int textColor = 0;
  int backColor = 0xFFFFFF;
  bool shadow = false, blur = false;
  int shadowColor = 0;
  int shadowOffset = 1;  // not kept in the record
  bool transparent = false, reflection = false;
  int reflectionHeight = 40, reflectionOffset = 0, reflectionOpacity = 60;
  int left = 6, top = 6;
  int angle = 0;           // quarter turns, 0..3
  std::string fixedWidth;  // "" for automatic size
  std::string fixedHeight;

  // Both boxes hold numbers above 0.
  bool FixedSize() const;
  bool operator==(const FontImageValues&) const = default;
};

// A missing or unreadable field takes its default; a size the dialog does
// not offer reads as 72 and a width or height of "0" as empty.
FontImageValues ReadFontImageRecord(std::string_view record);
// Ends with "|" and a blank, as the record has always been written.
std::string WriteFontImageRecord(const FontImageValues& values);

// The picture the page keeps: "xfi_" + the font name reduced to letters,
// digits and "_" (blanks become "_") + the size + "_" + the object number +
// the rendered picture's extension.
std::string FontImageFileName(const FontImageValues& values, int objectNumber);

}  // namespace vlm::props
