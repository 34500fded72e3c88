// The style sheet a page document refers to by number: text styles,
// paragraph styles and list styles with their levels. What the numbers mean
// (groups of eight, heading blocks, custom styles) is the callers' business.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm::richdoc {

using Colour = TColor;
inline constexpr Colour kNoColour = clNone;

struct TextStyle {
  std::string styleName;
  bool standard = true;
  std::string extraSettings;  // "key=value&..." settings of the program
  std::string fontName = "Arial";
  int size = 10;   // points
  int height = 0;  // pixels; 0 = not set
  Colour color = 0;
  Colour backColor = kNoColour;
  Colour hoverColor = kNoColour;
  Colour hoverBackColor = kNoColour;
  Colour visitedColor = kNoColour;
  bool bold = false, italic = false, underline = false, strikeOut = false;
  bool overline = false, allCaps = false;
  int vShift = 0;       // percent, positive raises
  int charSpacing = 0;  // pixels
  int biDiMode = 0;     // 0 unspecified, 1 left to right, 2 right to left
  bool jump = false;    // a link style
  bool unicode = true;
  bool htmlCode = false;  // runs hold HTML written without escaping
  bool rtfCode = false;
  int mLineHeight = 100;  // 100 normal, positive percent, negative pixels
  std::string mFontStyle;
  int mVariant = 0;
  int mStyleId = 0;

  bool operator==(const TextStyle&) const = default;
};

enum class ParaAlignment { Left = 0, Center = 1, Right = 2, Justify = 3 };

struct ParaStyle {
  std::string styleName;
  bool standard = true;
  std::string extraSettings;
  ParaAlignment alignment = ParaAlignment::Left;
  int firstIndent = 0, leftIndent = 0, rightIndent = 0;
  int spaceBefore = 0, spaceAfter = 0;
  int lineSpacing = 100;
  int lineSpacingType = 0;  // 0 percent, 1 space between, 2 at least, 3 exactly
  bool noWrap = false, keepLinesTogether = false, keepWithNext = false;
  int outlineLevel = 0;  // 1 to 6 make a heading
  int biDiMode = 0;
  Colour backgroundColor = kNoColour;
  Colour borderColor = 0;
  int borderStyle = 0;  // 0 none, 1 single, 2 double, 3 triple, 4 thick inside, 5 thick outside
  int borderWidth = 1;
  int borderInternalWidth = 1;
  bool borderTop = true, borderRight = true, borderBottom = true, borderLeft = true;

  bool operator==(const ParaStyle&) const = default;
};

struct ListLevel {
  int id = 0;        // stable identifier; list item classes are named by it
  int listType = 0;  // 0 bullet, 1 picture, 2 image list, 3 decimal, 4 lower alpha,
                     // 5 upper alpha, 6 lower roman, 7 upper roman, 8 image list counter,
                     // 9 unicode bullet, 10 none, 11 square
  std::string imageList;
  int imageIndex = 0;
  std::string formatString;  // marker text, "%s." for numbered levels
  std::string fontName = "Arial";
  int fontSize = 10;
  Colour fontColor = kNoColour;  // none: the marker shows in the colour of normal text
  int leftIndent = 0, firstIndent = 0, markerIndent = 0;
  int markerAlignment = 0;
  int startFrom = 1;
  bool levelReset = false;

  bool operator==(const ListLevel&) const = default;
};

struct ListStyle {
  std::string styleName;
  bool standard = true;
  std::string extraSettings;
  std::vector<ListLevel> levels;

  bool operator==(const ListStyle&) const = default;
};

struct StyleSheet {
  std::vector<TextStyle> textStyles;
  std::vector<ParaStyle> paraStyles;
  std::vector<ListStyle> listStyles;
  Colour color = kNoColour;
  Colour hoverColor = kNoColour;
  int spacesPerTab = 0;  // a tab's width in blanks; 0 or less reads as 8

  bool operator==(const StyleSheet&) const = default;

  // Out-of-range numbers give a default style, never a failure.
  const TextStyle& Text(int index) const;
  const ParaStyle& Para(int index) const;
  const ListStyle& List(int index) const;

  // Index of the first text style equal in every property to `style`, or -1.
  int FindText(const TextStyle& style) const;
  int FindPara(const ParaStyle& style) const;

  // A level identifier not used by any level of the sheet yet.
  int NewLevelId() const;
};

using SharedStyleSheet = std::shared_ptr<StyleSheet>;

}  // namespace vlm::richdoc
