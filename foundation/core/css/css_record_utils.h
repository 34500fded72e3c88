// Around the CSS records: emptying and filling them, setting a border from
// three values, measuring what margin, padding and border add to a box, and
// rewriting one box shorthand inside a CSS text.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// Empty the texts; the alphas stay (ClearCssBoxShadowStyle also sets Inset 0).
void ClearCssFontStyle(TCssFontStyle& font);
void ClearCssMarginStyle(TCssMarginStyle& margin);
void ClearCssTextShadowStyle(TCssTextShadowStyle& shadow);
void ClearCssBoxShadowStyle(TCssBoxShadowStyle& shadow);
// Every width, style and colour emptied, the side flags "false", alphas 100.
void ClearCssBorderStyle(TCssBorderStyle& border);
// Each empty side takes All.
void FillCssMarginSides(TCssMarginStyle& margin);
void FillCssPaddingSides(TCssPaddingStyle& padding);

// The all-sides border; an empty Color becomes "none". Width loses its "px".
void SetCssBorderAll(std::string_view width, std::string_view style, std::string_view color, TCssBorderStyle& border);
// All four sides on with these values; an empty Width turns all four off and
// changes nothing else.
void SetCssBorderAllSides(std::string_view width, std::string_view style, std::string_view color,
                          TCssBorderStyle& border);
struct BorderSides {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
};
// As SetCssBorderAllSides, for the sides whose flag is true only.
void SetCssBorderSides(std::string_view width, std::string_view style, std::string_view color, BorderSides sides,
                       TCssBorderStyle& border);

// Value plus (Subtract: minus) what the box adds across or down: twice All
// when set, else the two sides that are set. Lengths are read as whole
// pixels; another unit or a fraction counts as 0.
int AddMarginWidth(int value, const TCssMarginStyle& margin, bool subtract);
int AddMarginHeight(int value, const TCssMarginStyle& margin, bool subtract);
int AddPaddingWidth(int value, const TCssPaddingStyle& padding, bool subtract);
int AddPaddingHeight(int value, const TCssPaddingStyle& padding, bool subtract);
// Twice Width when set, else the side widths whether their flags are on or not.
int AddBorderWidth(int value, const TCssBorderStyle& border, bool subtract);
int AddBorderHeight(int value, const TCssBorderStyle& border, bool subtract);

// Replaces the declarations of Name ("margin", "padding" or "border-radius",
// its sides or corners, and for border-radius the -moz- and -webkit- forms)
// with one shorthand built from Values, a field list of four lengths (top,
// right, bottom, left; for border-radius top-left, top-right, bottom-right,
// bottom-left), and All. The shorthand takes the place of the first old
// declaration, or is appended.
void ReplaceCssBoxShorthand(std::string_view name, std::string_view values, std::string_view all, std::string& css);

}  // namespace vlm
